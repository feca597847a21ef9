/*
 * Keeps a vector of line objects in step, index for index, with the lines the editor shows.
 * Loading fills it from the box's links; after that a text change is compared with previousLines_,
 * and the difference is applied as removals, insertions and edits. Removed lines leave the vector
 * but stay linked to the box with their deleted flag. The caret's line is followed separately
 * through caretLine_, because the caret can stand on an empty last line that does not count as
 * shown and still needs a line object.
 */
#include "multi_line_text_box.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextBlock>
#include <string>

#include "line_diff.h"
#include "link_sets.h"
#include "platform/qt_ui.h"
#include "state/debug_log.h"

namespace formara {
namespace {

using metamodel::TextLine;

std::string number(int value) { return std::to_string(value); }

// A stored line shows as one line whatever breaks it holds, so that the mirror stays one to one.
QString asOneLine(const WideString& text) {
  // The pair comes first in the pattern so that CR LF turns into one space, not two.
  static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  return platform::toQString(text).replace(breaks, QStringLiteral(" "));
}

// A flag that was never set counts as false.
bool flagSet(bool has, bool value) { return has && value; }

std::u16string dumpLine(const TextLine& line) {
  std::u16string text = line.getText() + u"\\";
  text += flagSet(line.hasInserted(), line.getInserted()) ? u" inserted " : u" ";
  text += flagSet(line.hasDeleted(), line.getDeleted()) ? u" deleted " : u" ";
  text += flagSet(line.hasEdited(), line.getEdited()) ? u" edited " : u" ";
  return text;
}

TextLine newLine(const QString& text) {
  const TextLine line = TextLine::create();
  line.setText(platform::fromQString(text));
  line.setInserted(true);
  line.setDeleted(false);
  line.setEdited(false);
  return line;
}

}  // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const metamodel::MultiLineTextBox& box)
    : QPlainTextEdit(parent), box_(box) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  loadLines();
  connect(this, &QPlainTextEdit::textChanged, this, [this] { processTextChange(false); });
}

// A box retired by a refresh is hidden first: its successor already shows those lines.
MultiLineTextBox::~MultiLineTextBox() {
  if (!isHidden()) dropCaretLines();
}

// This also catches the constructor's lambda, because it was connected with this box as its
// context object. Handlers connected with another receiver stay.
void MultiLineTextBox::leaveChangesToWindow() { disconnect(this, &QPlainTextEdit::textChanged, this, nullptr); }

std::u16string MultiLineTextBox::storedText() const {
  return platform::fromQString(toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")));
}

int MultiLineTextBox::caretLine() const { return textCursor().blockNumber(); }

// The editor counts the empty line after a final break as a line; the mirror does not.
int MultiLineTextBox::shownLineCount() const {
  // A block's length includes its separator, so an empty block has length 1. The text "a" plus a
  // break has two blocks but counts as one line, and an empty document counts as none.
  const int blocks = document()->blockCount();
  return document()->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

QStringList MultiLineTextBox::shownLines() const {
  QStringList lines;
  const int count = shownLineCount();
  QTextBlock block = document()->firstBlock();
  for (int i = 0; i < count; ++i, block = block.next()) lines.append(block.text());
  return lines;
}

void MultiLineTextBox::loadLines() {
  // Filling the editor must not be recorded as a change by the user.
  const QSignalBlocker quiet(this);
  textLines_.clear();
  QStringList lines;
  int caretTarget = 0;
  const auto current = box_.current();
  const auto links = box_.textLine();
  for (int32_t i = 0; i < links.count(); ++i) {
    const TextLine line = links.at(i);
    if (flagSet(line.hasDeleted(), line.getDeleted())) continue;
    if (current.count() > 0 && current.at(0).id() == line.id()) caretTarget = static_cast<int>(lines.size());
    textLines_.push_back(line);
    lines.append(asOneLine(line.getText()));
    // From here on the flags describe changes made since this load.
    line.setInserted(false);
    line.setDeleted(false);
    line.setEdited(false);
  }
  setPlainText(lines.join(QChar('\n')));
  QTextCursor cursor(document()->findBlockByNumber(caretTarget));
  setTextCursor(cursor);
  caretLine_ = caretLine();
  syncCurrentLine();
  previousLines_ = shownLines();
}

void MultiLineTextBox::syncCurrentLine() {
  const auto current = box_.current();
  if (current.count() > 0) current.remove(current.at(0));
  while (shownLineCount() < static_cast<int>(textLines_.size())) {
    textLines_.back().destroy();
    textLines_.pop_back();
    debugLine("Deleting last empty");
  }
  while (caretLine() >= static_cast<int>(textLines_.size())) {
    const TextLine line = newLine(QString());
    textLines_.push_back(line);
    box_.textLine().add(line);
    debugLine("Inserting last empty");
  }
  current.add(textLines_[caretLine()]);
}

void MultiLineTextBox::processTextChange(bool createEvent) {
  debugLine("Lines: ");
  const QStringList lines = shownLines();
  const QStringList previous = previousLines_;
  const LineDiff diff = diffLines(previous, lines);
  // Keeps the id 0 when no event is wanted or nothing changed; the isNotId(0) tests below and in
  // the helpers rely on that.
  metamodel::MultiLineTextBoxChangeEvent event;
  // When the edit range is not empty, its first line is known to differ, since the common head
  // ended there. A positive sum therefore means a real change.
  if (createEvent && (diff.editEnd - diff.head) + diff.inserted + diff.removed > 0) {
    event = metamodel::MultiLineTextBoxChangeEvent::create();
    event.setInfo(u"MultiLineTextBoxChange");
    event.setEventName(u"MultiLineTextBoxChange");
    event.source().add(box_.asEventSource());
  }
  if (diff.removed > 0) removeLines(previous, diff.blockStart, diff.removed, event);
  if (diff.inserted > 0) insertLines(lines, diff.blockStart, diff.inserted, event);
  for (int s = diff.head; s < diff.editEnd; ++s) {
    if (lines[s] == previous[s]) continue;
    debugLine("edited (changed) " + number(s) + ": ",
              platform::fromQString(previous[s]) + u"->" + platform::fromQString(lines[s]));
    const TextLine& line = textLines_[s];
    line.setEdited(true);
    line.setText(platform::fromQString(lines[s]));
    if (event.isNotId(0)) event.edited().add(line);
  }
  previousLines_ = lines;
  const int caret = caretLine();
  const auto current = box_.current();
  // The caret's line number can stay the same while the object under it changes, as when the
  // caret's line is deleted and the next one moves up. The range test must come before the index
  // into textLines_.
  if (caret != caretLine_ || caret >= static_cast<int>(textLines_.size()) || current.count() == 0 ||
      current.at(0).id() != textLines_[caret].id()) {
    debugLine("Current Line: " + number(caret));
    syncCurrentLine();
    caretLine_ = caret;
  }
  dumpLines();
}

void MultiLineTextBox::removeLines(const QStringList& previous, int start, int count,
                                   const metamodel::MultiLineTextBoxChangeEvent& event) {
  for (int s = start; s < start + count; ++s) {
    debugLine("deleted " + number(s) + ": ", platform::fromQString(previous[s]));
    // The object is flagged, not destroyed, and keeps its link to the box, so the deletion can
    // still be seen there. Only the mirror forgets it.
    textLines_[s].setDeleted(true);
    if (event.isNotId(0)) event.deleted().add(textLines_[s]);
  }
  textLines_.erase(textLines_.begin() + start, textLines_.begin() + start + count);
}

void MultiLineTextBox::insertLines(const QStringList& lines, int start, int count,
                                   const metamodel::MultiLineTextBoxChangeEvent& event) {
  // Opens the gap with empty handles first; each must be filled before relinkInLineOrder reads
  // their ids.
  textLines_.insert(textLines_.begin() + start, static_cast<size_t>(count), TextLine());
  for (int s = start; s < start + count; ++s) {
    debugLine("inserted " + number(s) + ": ", platform::fromQString(lines[s]));
    textLines_[s] = newLine(lines[s]);
    if (event.isNotId(0)) event.inserted().add(textLines_[s]);
  }
  relinkInLineOrder(start, count);
}

// The new lines join the box's links right after the line before them, deleted lines included.
void MultiLineTextBox::relinkInLineOrder(int start, int count) {
  const auto links = box_.textLine();
  std::vector<TextLine> kept;
  for (int32_t i = 0; i < links.count(); ++i) kept.push_back(links.at(i));
  // The links are copied, cleared and added back in order. With links A, X (deleted), B and a new
  // line N at 1, A is added up to the match, then N, then X and B. At start 0 the new lines go to
  // the front.
  linkSetClear(links);
  size_t next = 0;
  if (start > 0) {
    const int32_t before = textLines_[start - 1].id();
    while (next < kept.size()) {
      links.add(kept[next]);
      if (kept[next++].id() == before) break;
    }
  }
  for (int s = start; s < start + count; ++s) links.add(textLines_[s]);
  for (; next < kept.size(); ++next) links.add(kept[next]);
}

void MultiLineTextBox::dumpLines() const {
  debugLine(" Repository: (caretpos=" + number(caretLine()) + ")");
  const auto links = box_.textLine();
  for (int32_t i = 0; i < links.count(); ++i) debugLine("", dumpLine(links.at(i)));
  debugLine(" Visible:");
  for (const TextLine& line : textLines_) debugLine("", dumpLine(line));
}

// Catches caret moves that change no text. The event handlers call it after the base class, when
// the caret has its final place.
void MultiLineTextBox::checkCaretLine(std::string_view label) {
  const int caret = caretLine();
  if (caret == caretLine_) return;
  debugLine(std::string(label) + number(caret));
  syncCurrentLine();
  caretLine_ = caret;
}

void MultiLineTextBox::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  checkCaretLine("Current Line(A): ");
}

void MultiLineTextBox::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  checkCaretLine("Current Line(B): ");
}

// Removes the empty line object that was made only for the caret. Unlike syncCurrentLine it stops
// at the first line that holds text.
void MultiLineTextBox::dropCaretLines() {
  while (shownLineCount() < static_cast<int>(textLines_.size()) && textLines_.back().getText().empty()) {
    textLines_.back().destroy();
    textLines_.pop_back();
    debugLine("Deleting last empty");
  }
}

}  // namespace formara
