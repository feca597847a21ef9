/*
 * Lets the user restyle a symbol's compartments on a copy held in a private preview diagram. The
 * base constructor builds the widgets and the empty preview; a derived constructor then adds the
 * symbol copy, calls FinishPreview, and calls EndConstruction last. A press or keyboard move in
 * the grid goes through OpenCellEditor, which records the edited cell and shows a drop-down or a
 * button over it. The handlers of those two editors write to the recorded compartment, refill its
 * grid row from it and lay the preview out again. Grid rows are counted from 1 in these methods
 * and from 0 in the table widget.
 */
#include "dialogs/symbol_style_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "dialogs/diagram_preview.h"
#include "pictures/picture_reading.h"
#include "platform/qt_ui.h"
#include "platform/ui_services.h"
#include "plano/diagram.h"
#include "plano/graphical.h"
#include "plano/session.h"

namespace {

enum GridColumn : int32_t {
  kNameColumn = 0,
  kVisibleColumn = 1,
  kAdjustmentColumn = 2,
  kAlignmentColumn = 3,
  kAdornmentColumn = 4,
  kFontColumn = 5,
  kSelectColumn = 6,
  kRemoveColumn = 7,
  kPictureAlignColumn = 8,
};
constexpr int32_t kGridColumns = 9;
constexpr int32_t kShownDataRows = 10;
constexpr int32_t kRowHeight = 18;
// Shares of the first eight columns, 91 percent in total; the ninth column takes what is left.
constexpr std::array<int32_t, 8> kColumnPercents{20, 6, 10, 8, 18, 15, 7, 7};
constexpr int32_t kPreviewHeight = 190;
constexpr int32_t kHeaderPadding = 12;

// Shared by both style dialogs for as long as the module is loaded.
std::vector<uint32_t>& CustomColors() {
  static std::vector<uint32_t> colors;
  return colors;
}

// Relies on the font, select and remove columns being neighbours in GridColumn.
bool IsButtonColumn(int32_t column) { return column >= kFontColumn && column <= kRemoveColumn; }

// White data cells, button-like font and picture cells; text 2 pixels from the top left.
class GridCellPainter final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const QString text = index.data().toString();
    // A button column without text, such as "Remove" for a compartment without a picture, is drawn
    // as a plain white cell.
    const bool button = IsButtonColumn(index.column()) && !text.isEmpty();
    painter->save();
    painter->fillRect(r, button ? option.palette.color(QPalette::Button) : QColor(Qt::white));
    if (button) {
      // Light top and left edges with black bottom and right ones make the cell look raised.
      painter->setPen(option.palette.color(QPalette::Light));
      painter->drawLine(r.topLeft(), r.topRight());
      painter->drawLine(r.topLeft(), r.bottomLeft());
      painter->setPen(Qt::black);
      painter->drawLine(r.bottomLeft(), r.bottomRight());
      painter->drawLine(r.topRight(), r.bottomRight());
    }
    painter->setPen(Qt::black);
    painter->drawText(r.adjusted(2, 2, -1, -1), Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
  }
};

WideString NumberText(int32_t number) {
  // The digits and the minus sign are ASCII, so widening char by char gives the right text.
  const std::string digits = std::to_string(number);
  return WideString(digits.begin(), digits.end());
}

}  // namespace

// Leaves previewSymbol_ null and the compartment count 0 until FinishPreview runs; the row checks
// in CellText and EditedCompartment keep the null symbol from being used meanwhile.
TSymbolStyleDialog::TSymbolStyleDialog(QWidget* owner, GEDiagram& diagram, GESession& session, StyledKind kind,
                                     const char* caption, int32_t width, int32_t height)
    : QDialog(owner), session_(session), tables_(TablesFor(kind)) {
  setWindowTitle(caption);
  setWindowIcon(session.AlignIcon());
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  shapeTab_ = new QWidget(tabs_);
  tabs_->addTab(shapeTab_, "Shape");
  auto* compartmentTab = new QWidget(tabs_);
  tabs_->addTab(compartmentTab, "Compartment Style");
  BuildGrid(*compartmentTab);
  layout->addWidget(tabs_);
  paintBox_ = new DiagramPreview(session, this);
  paintBox_->setObjectName("PaintBox1");
  paintBox_->setMinimumHeight(kPreviewHeight);
  layout->addWidget(paintBox_, 1);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&OK", QDialogButtonBox::AcceptRole)->setObjectName("OKButton");
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  designedSize_ = QSize(width, height);
  resize(designedSize_);
  // The grid is laid out while its tab is hidden; its columns take their widths when it shows.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { LayOutGridColumns(); });

  diagramColor_ = diagram.GetBkgColor();
  preview_ = session.CreateDiagram(nullptr);
  // FontText falls back to this font for a compartment without one of its own, so the preview must
  // have the same default as the edited diagram.
  preview_->SetDefaultFont(diagram.DefaultFont());
  paintBox_->SetColor(diagramColor_);
  paintBox_->SetDiagram(preview_);
}

TSymbolStyleDialog::~TSymbolStyleDialog() {
  // The paint box is a child widget and is destroyed after this body, so it must let go of the
  // diagram before the session removes it.
  paintBox_->SetDiagram(nullptr);
  session_.RemoveDiagram(preview_);
}

void TSymbolStyleDialog::BuildGrid(QWidget& tab) {
  auto* layout = new QVBoxLayout(&tab);
  grid_ = new QTableWidget(kShownDataRows, kGridColumns, &tab);
  grid_->setObjectName("CompartmentGrid");
  grid_->setHorizontalHeaderLabels({"Compartment Name", "Visible", "Adjustment", "Text align.", "Adornment", "Font",
                                    "Picture", "Picture", "Pict.align."});
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // A view does not own its delegate; the grid as parent is what deletes it.
  grid_->setItemDelegate(new GridCellPainter(grid_));
  layout->addWidget(grid_);
  // The table counts rows from 0, the editor methods from 1.
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int column) { OpenCellEditor(column, row + 1); });
  // A press moves the current cell too; only keyboard moves open an editor from here.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    // The row is -1 when the grid loses its current cell.
    if (row >= 0 && QApplication::mouseButtons() == Qt::NoButton) OpenCellEditor(column, row + 1);
  });
  // Both editors are children of the viewport, so the cell rectangles from visualItemRect can be
  // used as their geometry directly.
  prompter_ = new QComboBox(grid_->viewport());
  prompter_->setObjectName("Prompter");
  prompter_->hide();
  prompter_->installEventFilter(this);
  connect(prompter_, &QComboBox::currentIndexChanged, this, &TSymbolStyleDialog::PrompterChange);
  fontButton_ = new QPushButton(grid_->viewport());
  fontButton_->setObjectName("FontButton");
  fontButton_->hide();
  fontButton_->installEventFilter(this);
  connect(fontButton_, &QPushButton::clicked, this, &TSymbolStyleDialog::FontButtonClick);
}

// Unnamed compartments are shown by their number; the preview's own names stay as they are, so
// that OK never renames a compartment.
void TSymbolStyleDialog::FinishPreview(GEGraphicalSymbol& previewSymbol, const GEGraphicalSymbol& edited) {
  previewSymbol_ = &previewSymbol;
  // The smaller count keeps an index valid in both symbols, as the loop reads one and writes the
  // other.
  compartmentCount_ = std::min(edited.GetCompartmentCount(), previewSymbol.GetCompartmentCount());
  for (int32_t i = 0; i < compartmentCount_; ++i) {
    const GECompartment& source = *edited.GetCompartment(i);
    const WideString label = source.GetName().empty() ? NumberText(i + 1) : source.GetName();
    // The preview shows label and text together: an unnamed second compartment with the text "abc"
    // appears as "2:abc".
    previewSymbol.GetCompartment(i)->SetText(label + u":" + source.GetText());
  }
  previewSymbol.ArrangeCompartments(*preview_);
  preview_->Refresh();
  // The rows must exist before FillGrid puts items into them.
  grid_->setRowCount(DataRows());
  FillGrid();
}

// Short symbols are padded with empty rows: 3 compartments give 10 rows, 14 give 14.
int32_t TSymbolStyleDialog::DataRows() const { return std::max(kShownDataRows, compartmentCount_); }

QString TSymbolStyleDialog::CellText(int32_t column, int32_t row) const {
  // Padding rows have no compartment behind them and show empty cells.
  if (row < 1 || row > compartmentCount_) return {};
  const GECompartment& c = *previewSymbol_->GetCompartment(row - 1);
  const bool hasPicture = !c.Picture.empty();
  switch (column) {
    case kNameColumn:
      return QString::fromStdU16String(c.GetName().empty() ? NumberText(row) : c.GetName());
    case kVisibleColumn: return c.IsVisible ? "Yes" : "No";
    case kAdjustmentColumn: return TextOfCode(tables_.adjustmentTexts, c.GetAdjustment());
    case kAlignmentColumn: return TextOfCode(AlignmentTable(), c.GetAlignment());
    case kAdornmentColumn: return TextOfCode(tables_.adornmentTexts, c.GetShape().GetAdornment());
    case kFontColumn: return FontText(row);
    case kSelectColumn: return "Select";
    case kRemoveColumn: return hasPicture ? "Remove" : QString();
    case kPictureAlignColumn: return hasPicture ? TextOfCode(PictureAlignTable(), c.PicPosition) : QString();
    default: return {};
  }
}

// Does not check the row, so callers must pass one from 1 to compartmentCount_.
QString TSymbolStyleDialog::FontText(int32_t row) const {
  const GEFont* font = previewSymbol_->GetCompartment(row - 1)->GetFont();
  return QString::fromStdU16String((font ? *font : preview_->DefaultFont()).GetDescription());
}

void TSymbolStyleDialog::FillGrid() {
  for (int32_t row = 1; row <= DataRows(); ++row) FillRow(row);
}

void TSymbolStyleDialog::FillRow(int32_t row) {
  for (int32_t column = 0; column < kGridColumns; ++column) {
    auto* item = grid_->item(row - 1, column);
    // Items are created at the first fill and reused later. Padding rows get them too, so a filled
    // grid has an item in every cell.
    if (!item) {
      item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      grid_->setItem(row - 1, column, item);
    }
    item->setText(CellText(column, row));
  }
}

// Every text and control whole at the font in use: the designed size grows to what the
// contents need, and the width stays at that.
void TSymbolStyleDialog::EndConstruction() {
  // From here on the pen fields write to the record. Values set earlier are ignored by their
  // handlers, so this call has to follow the filling of the fields.
  constructing_ = false;
  const QSize size = layout()->totalMinimumSize().expandedTo(designedSize_);
  setMinimumSize(size);
  setMaximumWidth(size.width());
  resize(size);
}

void TSymbolStyleDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOutGridColumns();
}

// A column gets its percentage of the viewport or the width of its caption plus padding, whichever
// is larger. At 800 pixels, with captions that fit, the first eight take 728 and the last gets 800
// - 728 - 8 = 64.
void TSymbolStyleDialog::LayOutGridColumns() {
  const int32_t width = grid_->viewport()->width();
  int32_t used = 0;
  const QFontMetrics header = grid_->horizontalHeader()->fontMetrics();
  for (size_t column = 0; column < kColumnPercents.size(); ++column) {
    const QString caption = grid_->horizontalHeaderItem(int(column))->text();
    const int32_t w = std::max(width * kColumnPercents[column] / 100, header.horizontalAdvance(caption) + kHeaderPadding);
    grid_->setColumnWidth(int(column), w);
    used += w;
  }
  const QString last = grid_->horizontalHeaderItem(kPictureAlignColumn)->text();
  grid_->setColumnWidth(kPictureAlignColumn, std::max(width - used - 8, header.horizontalAdvance(last) + kHeaderPadding));
}

// Null when the last cell chosen was a padding row, which sets editRow_ to 0; the editor handlers
// then do nothing.
GECompartment* TSymbolStyleDialog::EditedCompartment() const {
  if (editRow_ < 1 || editRow_ > compartmentCount_) return nullptr;
  return previewSymbol_->GetCompartment(editRow_ - 1);
}

// Records the cell before showing an editor, because PrompterChange and FontButtonClick find their
// target through editColumn_ and editRow_. Choosing the same cell again skips the bookkeeping and
// opens its editor anew.
void TSymbolStyleDialog::OpenCellEditor(int32_t column, int32_t row) {
  prompter_->hide();
  fontButton_->hide();
  if (column != editColumn_ || row != editRow_) {
    grid_->viewport()->update();
    if (row < 1 || row > compartmentCount_) {
      editRow_ = 0;
      return;
    }
    editColumn_ = column;
    editRow_ = row;
  }
  const GECompartment* c = EditedCompartment();
  if (!c || column == kNameColumn) return;
  // Without a picture there is nothing to remove or align, so these cells open no editor.
  if ((column == kRemoveColumn || column == kPictureAlignColumn) && c->Picture.empty()) return;
  if (IsButtonColumn(column)) return ShowFontButton(column, row);
  ShowPrompter(column, row);
}

void TSymbolStyleDialog::ShowPrompter(int32_t column, int32_t row) {
  // The visible column has no test of its own below; it keeps this default.
  const CodeTable* choices = &VisibleChoices();
  if (column == kAdjustmentColumn) choices = &tables_.adjustmentChoices;
  if (column == kAlignmentColumn) choices = &AlignmentTable();
  if (column == kAdornmentColumn) choices = &tables_.adornmentChoices;
  if (column == kPictureAlignColumn) choices = &PictureAlignTable();
  const QString text = CellText(column, row);
  {
    // Clearing and filling the box changes its current index. Unblocked, the first item added
    // would reach PrompterChange and overwrite the compartment: for the text alignment, "left"
    // would be stored just by opening the list.
    const QSignalBlocker quiet(prompter_);
    prompter_->clear();
    for (const CodeText& choice : *choices) prompter_->addItem(choice.text, choice.code);
    // With no text, or a text that is not among the choices, nothing is selected. Picking the
    // blank first item is then still a change of index, so its code 0 gets stored.
    prompter_->setCurrentIndex(text.isEmpty() ? -1 : prompter_->findText(text));
  }
  const QRect cell = grid_->visualItemRect(grid_->item(row - 1, column));
  prompter_->setGeometry(cell.left() + 1, cell.top() + 1, cell.width() + 3, cell.height());
  prompter_->show();
  prompter_->setFocus();
}

// The click on the cell completes as a click on the button.
void TSymbolStyleDialog::ShowFontButton(int32_t column, int32_t row) {
  const QRect cell = grid_->visualItemRect(grid_->item(row - 1, column));
  fontButton_->setGeometry(cell.left() + 2, cell.top() + 2, cell.width(), cell.height());
  fontButton_->setText(CellText(column, row));
  fontButton_->show();
  // The action runs at once, after the button is in place; the button stays over the cell, and a
  // further click on it repeats the action through its clicked signal.
  FontButtonClick();
}

void TSymbolStyleDialog::PrompterChange(int index) {
  GECompartment* c = EditedCompartment();
  // An index of -1 means that nothing is selected, so there is no code to store.
  if (index < 0 || !c) return;
  const int32_t code = prompter_->itemData(index).toInt();
  switch (editColumn_) {
    case kVisibleColumn: c->SetVisible(index == 0); break;
    case kAdjustmentColumn: c->SetAdjustment(code); break;
    case kAlignmentColumn: c->SetAlignment(code); break;
    case kAdornmentColumn: c->GetShape().SetAdornment(code); break;
    case kPictureAlignColumn:
      // Passes the current style, offsets and size back so that only the alignment changes.
      c->SetPictureStyle(c->PicStyle, code, c->PicPositX, c->PicPositY, c->PicWidth, c->PicHeight);
      break;
    default: return;
  }
  // The row is read back from the compartment, so the grid shows what was stored and not what was
  // picked.
  FillRow(editRow_);
  RearrangePreview();
}

void TSymbolStyleDialog::FontButtonClick() {
  GECompartment* c = EditedCompartment();
  if (!c) return;
  switch (editColumn_) {
    case kFontColumn:
      // Updates the button as well as the cell, since the button still covers it.
      if (session_.CompartmentFontDialog(*c, *preview_)) fontButton_->setText(FontText(editRow_));
      break;
    case kSelectColumn: ChooseCompartmentPicture(*c); break;
    case kRemoveColumn: c->SetPicture(u""); break;
    default: return;
  }
  // Reached after a cancelled dialog too; the row and preview are then rebuilt from unchanged
  // data.
  FillRow(editRow_);
  RearrangePreview();
}

void TSymbolStyleDialog::ChooseCompartmentPicture(GECompartment& compartment) {
  WideString file;
  int32_t width = 0, height = 0;
  if (!ChoosePicture(compartment.Picture, file, width, height)) return;
  session_.SetSymbolPicture(compartment, file);
  if (tables_.pictureLimit > 0) {
    // The sides are capped separately: with a limit of 128, a picture of 300 by 100 becomes 128 by
    // 100.
    width = std::min(width, tables_.pictureLimit);
    height = std::min(height, tables_.pictureLimit);
  }
  compartment.SetPictureStyle(2, 1, 0, 0, width, height);
}

// Writes file, width and height only on success, so a caller may keep its old values when this
// returns false. A cancelled dialog ends silently, an unreadable file with a message.
bool TSymbolStyleDialog::ChoosePicture(const WideString& current, WideString& file, int32_t& width, int32_t& height) {
  platform::FileDialogRequest request;
  request.caption = u"Select Picture";
  request.folder = session_.GetPicturePath();
  request.fileName = current;
  request.filter = u"Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.ico;*.wmf;*.emf|All files|*";
  const std::optional<WideString> chosen = platform::ui().chooseOpenFile(request);
  if (!chosen) return false;
  // Metafiles cannot be read as pictures here; they are refused like any broken file, and so is
  // a picture too large to draw.
  const QImage image = ReadPicture(*chosen);
  if (image.isNull()) {
    platform::showMessage(session_.GetCaptionText(), u"Invalid picture file", platform::MessageIcon::Error);
    return false;
  }
  file = *chosen;
  width = image.width();
  height = image.height();
  return true;
}

bool TSymbolStyleDialog::PickColor(const QString& caption, int32_t& color) {
  platform::ColorChoice choice;
  choice.color = uint32_t(color);
  choice.title = platform::fromQString(caption);
  // The custom colours go in as a copy and are stored again only after the user accepts;
  // cancelling leaves both them and the colour as they were.
  choice.customColors = CustomColors();
  if (!platform::ui().chooseColorWithCustoms(choice)) return false;
  color = int32_t(choice.color);
  CustomColors() = choice.customColors;
  return true;
}

QSpinBox* TSymbolStyleDialog::AddSpin(QFormLayout& form, const QString& label, const char* name, int32_t highest,
                                     int32_t value) {
  auto* spin = new QSpinBox(form.parentWidget());
  spin->setObjectName(name);
  // The range must come before the value, because a spin box clamps to its current range, 0 to 99
  // by default: a value of 150 would end up as 99.
  spin->setRange(0, highest);
  spin->setValue(value);
  form.addRow(label, spin);
  return spin;
}

// Dash and break drive each other through nested signals. If dash goes from 0 to 5 while break is
// 0, the dash handler stores 5 and sets break to 1; the break handler stores 1, finds the dash
// already non-zero and stops there. In that case apply runs twice, once for each handler. The
// handlers keep references to the spin boxes, so these must live as long as the connections.
void TSymbolStyleDialog::ConnectMainPen(QSpinBox& width, QSpinBox& dash, QSpinBox& brk,
                                        std::function<void()> apply) {
  connect(&width, &QSpinBox::valueChanged, this, [this, apply](int value) {
    if (constructing_) return;
    record_.lineWidth = value;
    apply();
  });
  connect(&dash, &QSpinBox::valueChanged, this, [this, &brk, apply](int value) {
    if (constructing_) return;
    // Must be stored before the partner is changed: the partner's handler reads it to decide
    // whether to set this field in turn.
    record_.dashLength = value;
    if (value == 0 && record_.breakLength != 0) brk.setValue(0);
    if (value != 0 && record_.breakLength == 0) brk.setValue(1);
    apply();
  });
  connect(&brk, &QSpinBox::valueChanged, this, [this, &dash, apply](int value) {
    if (constructing_) return;
    record_.breakLength = value;
    if (value == 0 && record_.dashLength != 0) dash.setValue(0);
    if (value != 0 && record_.dashLength == 0) dash.setValue(1);
    apply();
  });
}

// Only schedules a repaint, so several calls in one handler can merge into one.
void TSymbolStyleDialog::RepaintPreview() { paintBox_->update(); }

void TSymbolStyleDialog::RearrangePreview() {
  // The layout comes first, so that the refresh and the repaint work with the new positions.
  previewSymbol_->ArrangeCompartments(*preview_);
  preview_->Refresh();
  RepaintPreview();
}

bool TSymbolStyleDialog::eventFilter(QObject* watched, QEvent* event) {
  // Opening the drop-down list takes the focus from the box with PopupFocusReason; hiding the box
  // then would close the list before the user could choose.
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    if (watched == prompter_ || watched == fontButton_) static_cast<QWidget*>(watched)->hide();
  }
  // The event is passed on, so the editors still handle their own loss of focus.
  return QDialog::eventFilter(watched, event);
}
