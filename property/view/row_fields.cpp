/*
 * Wraps three Qt controls, a line edit, a wrapping memo and an editable combo box, behind the same
 * value, width and control operations. Text is converted between UTF-16 strings and QString at
 * this boundary, and the memo also translates line breaks. For preferred widths, the code measures
 * text in the given font and leaves the sizing rules to the layout functions.
 */
#include "view/row_fields.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
#include <vector>

#include "layout/row_layout.h"
#include "platform/qt_ui.h"
#include "rules/row_rules.h"

namespace property {
namespace {

// Qt puts this character between the paragraphs of a document's raw text.
constexpr char16_t kParagraphSeparator = u'\x2029';

layout::TextWidth textWidthOf(const QFont& font) {
  // The metrics are captured by value, so the returned function doesn't depend on the font
  // reference.
  return [metrics = QFontMetrics(font)](std::u16string_view text) {
    return metrics.horizontalAdvance(platform::toQString(text));
  };
}

// Sized as the toolkit proposes; the layout only sets the width later.
template <typename Control>
Control* defaultSized(Control* control) {
  control->resize(control->sizeHint());
  return control;
}

// The widths of the lines the memo shows, wrapped at the width of its text area.
std::vector<int> displayedLineWidths(const QPlainTextEdit& memo, const QFont& font) {
  // Frame and document margin lie on both sides: a memo 256 wide with frame 1 and margin 4 wraps
  // at 256 - 2 - 8 = 246.
  const qreal wrapWidth = memo.width() - 2 * memo.frameWidth() - 2 * memo.document()->documentMargin();
  std::vector<int> widths;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    // Lays the text out separately, so the memo need not have been shown yet.
    QTextLayout lines(block.text(), font);
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
      // The width decides where this line ends, so it must be set before the next createLine.
      line.setLineWidth(wrapWidth);
      // Rounded up, so a fraction of a pixel doesn't cut the line short.
      widths.push_back(qCeil(line.naturalTextWidth()));
    }
    lines.endLayout();
  }
  return widths;
}

}  // namespace

SingleInputField::SingleInputField(QWidget* parent) : edit_(defaultSized(new QLineEdit(parent))) {}

WideString SingleInputField::value() const { return platform::fromQString(edit_->text()); }

void SingleInputField::setValue(std::u16string_view text) { edit_->setText(platform::toQString(text)); }

int SingleInputField::preferredWidth(const QFont& font) const {
  return layout::editPreferredWidth(textWidthOf(font), value());
}

QWidget* SingleInputField::control() const { return edit_; }

NonSingleInputField::NonSingleInputField(QWidget* parent) : memo_(defaultSized(new QPlainTextEdit(parent))) {
  // Long lines wrap, so the memo never scrolls sideways.
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The raw text keeps every character as it was typed; only its paragraph ends become CR LF.
WideString NonSingleInputField::value() const {
  // toPlainText would turn non-breaking spaces into ordinary ones.
  WideString text = platform::fromQString(memo_->document()->toRawText());
  for (char16_t& c : text) {
    // First to LF, then to CR LF below: two paragraphs a and b are returned as u"a\r\nb".
    if (c == kParagraphSeparator) c = u'\n';
  }
  return withLineBreaks(text, u"\r\n");
}

// Reduces breaks to LF, so u"a\r\nb" shows as two paragraphs without a blank one between.
void NonSingleInputField::setValue(std::u16string_view text) {
  memo_->setPlainText(platform::toQString(withLineBreaks(text, u"\n")));
}

// The result depends on the memo's current width, because that is where the lines wrap.
int NonSingleInputField::preferredWidth(const QFont& font) const {
  return layout::memoPreferredWidth(displayedLineWidths(*memo_, font));
}

QWidget* NonSingleInputField::control() const { return memo_; }

MenuField::MenuField(QWidget* parent) : combo_(new QComboBox(parent)) {
  // Must be editable for setEditText to work, so a value outside the choices can be shown.
  combo_->setEditable(true);
  // Pressing Enter must not add the typed text to the choices.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  // Sized last, since being editable affects the size hint.
  defaultSized(combo_);
}

WideString MenuField::value() const { return platform::fromQString(combo_->currentText()); }

void MenuField::setValue(std::u16string_view text) { combo_->setEditText(platform::toQString(text)); }

void MenuField::addChoice(std::u16string_view text) {
  // Adding the first choice would otherwise replace the text already shown.
  const QString shown = combo_->currentText();
  combo_->addItem(platform::toQString(text));
  // Also restores an empty text, so a menu without a value doesn't take on its first choice.
  combo_->setEditText(shown);
}

// The shown text is measured along with the choices, as it may be none of them.
int MenuField::preferredWidth(const QFont& font) const {
  std::vector<WideString> items;
  for (int i = 0; i < combo_->count(); ++i) items.push_back(platform::fromQString(combo_->itemText(i)));
  return layout::menuPreferredWidth(textWidthOf(font), value(), items, combo_->height());
}

QWidget* MenuField::control() const { return combo_; }

}  // namespace property
