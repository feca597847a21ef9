#pragma once
// The control of a D#MultiLineTextBox: a plain-text editor whose lines are mirrored one to one
// by D#TextLine objects. Each change of the text is compared with the lines as they stood before,
// and the lines' inserted, edited and deleted flags, the box's line order and its `current` link
// to the caret's line are kept in step, so that a transformation can react to single lines.
#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "metamodel/accessors.h"

namespace formara {

class MultiLineTextBox final : public QPlainTextEdit {
  Q_OBJECT

 public:
  // Loads the box's lines; until someone else routes the changes, each change is recorded
  // without an event.
  MultiLineTextBox(QWidget* parent, const metamodel::MultiLineTextBox& box);
  ~MultiLineTextBox() override;

  const metamodel::MultiLineTextBox& box() const { return box_; }
  // The whole text as a project stores it: CR LF between lines.
  std::u16string storedText() const;
  // Brings the D#TextLine objects in step with the text; with an event asked for, the changed
  // lines are also linked to a new D#MultiLineTextBoxChangeEvent when anything changed.
  void processTextChange(bool createEvent);
  // Stops recording changes on its own: the window's change handler takes over.
  void leaveChangesToWindow();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void loadLines();
  void syncCurrentLine();
  void checkCaretLine(std::string_view label);
  void dropCaretLines();
  void removeLines(const QStringList& previous, int start, int count, const metamodel::MultiLineTextBoxChangeEvent& event);
  void insertLines(const QStringList& lines, int start, int count, const metamodel::MultiLineTextBoxChangeEvent& event);
  void relinkInLineOrder(int start, int count);
  void dumpLines() const;
  int caretLine() const;
  int shownLineCount() const;
  QStringList shownLines() const;

  QStringList previousLines_;
  int caretLine_ = 0;
  metamodel::MultiLineTextBox box_;
  std::vector<metamodel::TextLine> textLines_;
};

}  // namespace formara
