// Path expressions as tool data and transformations hand them over: each line of the input is
// evaluated from the node of a small class diagram, as a KPath expression, as the class it
// reaches in the metamodel and as a plain role path. Value objects that come back are deleted,
// as their receivers do; each line is one transformation.
#include <sstream>
#include <string>

#include "default_answers.h"
#include "paths/kpath.h"
#include "reader_entries.h"
#include "tool_project.h"

namespace fuzzentry {

int FeedKPathExpressions(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  if (!ConnectToolProject()) return 0;
  const ClassDiagram& diagram = FreshClassDiagram();
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) {
    RunAsTransformation([&diagram, &line] {
      t7main::deleteIfValueObject(T7_Func_eval_expression(t7::T7_Var_2(diagram.node), line));
      T7_Func_get_KPath_range("Node", line);
      t7main::deleteIfValueObject(T7_Func_get_object_by_path(t7::T7_Var_2(diagram.node), line));
    });
  }
  ReleaseChangedClassDiagram();
  return 0;
}

}  // namespace fuzzentry
