#pragma once
// How the lines of a text box changed between two looks at it. Not a general diff: the common
// head and tail are kept, the changed middle is taken as edits in place, position by position,
// followed by one block of inserted or removed lines at its end. Typing, pasting or deleting in
// one place is described exactly; changes in several places become edits over the whole middle.
#include <QStringList>

namespace formara {

struct LineDiff {
  int head = 0;  // lines equal at the start
  int tail = 0;  // lines equal at the end, never overlapping the head
  // Lines [head, editEnd) of both texts are compared and count as edited where they differ.
  int editEnd = 0;
  // The block at the end of the middle: lines [blockStart, blockStart + inserted) of the new
  // text are new, or lines [blockStart, blockStart + removed) of the old text are gone.
  int blockStart = 0;
  int inserted = 0;
  int removed = 0;
};

LineDiff diffLines(const QStringList& previous, const QStringList& current);

}  // namespace formara
