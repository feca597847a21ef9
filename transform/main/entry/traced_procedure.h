#pragma once
// A procedure that traces itself while it runs: its header and arguments when it is entered,
// a numbered line for each step it takes, the "!!!" lines of the objects and links it failed
// to make, and its end and return note when it leaves. A step line is numbered by the step of
// the procedure it stands for; the header and end lines carry 0.
//
//   auto trace = TracedProcedure::function("fill_tree", {{"tree", tree}, {"element", element}});
//   trace.step(1, "create the root node");
#include <cstdint>
#include <initializer_list>
#include <string>

#include "entry/traced_call.h"

namespace t7 {
class T7_Var_2;
}

namespace t7main {

// One argument as its value line shows it.
struct TracedArgument {
  TracedArgument(std::string name, const t7::T7_Var_2& cursor);
  TracedArgument(std::string name, std::string text);
  TracedArgument(std::string name, const char* text);
  TracedArgument(std::string name, int32_t number);
  TracedArgument(std::string name, bool flag);

  std::string name;
  std::string shown;
  bool quoted = false;
};

class TracedProcedure {
 public:
  static TracedProcedure procedure(std::string name, std::initializer_list<TracedArgument> arguments = {});
  static TracedProcedure function(std::string name, std::initializer_list<TracedArgument> arguments = {});

  // The end line and the return note; a failure of the runtime that leaves the procedure
  // leaves no return note, as it leaves the call unfinished.
  ~TracedProcedure();
  TracedProcedure(const TracedProcedure&) = delete;
  TracedProcedure& operator=(const TracedProcedure&) = delete;

  void step(int32_t number, const std::string& text);
  // The step that shows the message to the user; its line quotes the message.
  void showStep(int32_t number, const std::string& message);

 private:
  TracedProcedure(TracedCall::Kind kind, std::string name, std::initializer_list<TracedArgument> arguments);

  TracedCall call_;
  int exceptionsAtEntry_;
};

// The object the cursor was to be made on; "!!! Object was not created" when it is null.
void traceCreation(const t7::T7_Var_2& created);
// The link from the first cursor along the role; "!!! Link was not created" when it is not there.
void traceLinking(const t7::T7_Var_2& from, const t7::T7_Var_2& to, const std::string& role);

// addObj and addLink with the checks above.
void addObjTraced(t7::T7_Var_2& cursor, const std::string& className);
void addLinkTraced(t7::T7_Var_2& from, const t7::T7_Var_2& to, const std::string& role);

}  // namespace t7main
