#pragma once
// What copy, cut and paste share. The copy rules: a copy of a selection takes a node when it is
// selected or its container is taken; a port when its node is taken; an edge (selected, or an end
// of an edge being taken) when both of its ends are taken; nothing else. The copy asks them
// before it copies an element, and the cut before it deletes one, so that a cut never deletes
// what the clipboard did not receive.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "entry/tool_names.h"
#include "t7/var.h"

namespace t7main {

// The copy rules' answers for one selection. Each element is answered once and the answer kept:
// a copy asks for every selected element and again for the ends of each line it copies, and a
// chain of lines each ending on the one before would otherwise be walked again for each of its
// lines. The ends wait on a work list, so that a chain however long costs no call per line.
// False for elements whose chain of containers or ends runs in a circle (damaged data).
class CopyRules {
 public:
  explicit CopyRules(const t7::T7_Var_2& collection) : collection(collection) {}

  bool takes(const t7::T7_Var_2& element);

 private:
  enum class Answer { Asked, Taken, Skipped };

  // The answer kept for the element, none before it is asked. A null element is not taken, nor
  // is one whose answer waits on the question being answered: it leads round in a circle.
  std::optional<bool> known(const t7::T7_Var_2& element) const;
  bool takesEdge(const t7::T7_Var_2& edge);
  bool takesNode(const t7::T7_Var_2& node);
  bool keep(int32_t element, bool taken);

  const t7::T7_Var_2 collection;
  std::unordered_map<int32_t, Answer> answers;
};

// The diagram whose selection a deferred clipboard step works on: the one its command names, so
// that the copy and the cut's deletion read one selection; the current diagram when the step is
// run without a command.
t7::T7_Var_2 diagramOfClipboardStep();

// A new element of the class made from the original, which is linked to it by `copy`, and held by
// the clipboard or diagram along the role.
t7::T7_Var_2 newCopyOf(const toolmm::Name& className, t7::T7_Var_2& original, t7::T7_Var_2& holder,
                       const toolmm::Name& holderRole);

}  // namespace t7main
