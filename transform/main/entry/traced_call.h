#pragma once
// The frame that a traced procedure writes to the statement trace: its header, one value line
// per parameter, its statement lines, the value lines of what a statement positioned or
// assigned, and the return note. Line numbers are those of the procedure's source text.
#include <cstdint>
#include <string>

namespace t7 {
class T7_Var_2;
}

namespace t7main {

class TracedCall {
 public:
  enum class Kind { Procedure, Function };

  // Enters the procedure: one level deeper, then its header line.
  TracedCall(Kind kind, std::string name, int32_t headerLine);

  void parameter(const std::string& name, const t7::T7_Var_2& value);
  void textParameter(const std::string& name, const std::string& text);
  void statement(int32_t line, const std::string& text);
  void value(const std::string& variable, const t7::T7_Var_2& cursor);
  // A "first <variable>:<class> from <w> by <role> else ..." statement: the walk and its value
  // line; true when there is a first partner.
  bool first(int32_t line, const std::string& text, t7::T7_Var_2& cursor, const std::string& variable,
             const t7::T7_Var_2& from, const std::string& role);
  // "setVar <variable> = "<text>"", the assignment, and its value line.
  void assignText(int32_t line, const std::string& variable, std::string& target, const std::string& text);
  // A "next <variable> else ..." statement with its value line; false at the end of the walk.
  bool next(int32_t line, t7::T7_Var_2& cursor, const std::string& variable, const std::string& label);
  void textValue(const std::string& variable, const std::string& text);
  void boolValue(const std::string& variable, bool flag);
  // A value line that shows the text as it is: a number, a flag, an object's identifier.
  void shownValue(const std::string& variable, const std::string& shown);
  // The check that follows a link creation: a missing link is marked, and the call goes on.
  void linkCheck(bool linked);
  // The statement that ends the call, the return note, and one level up again.
  void exit(int32_t line, const std::string& text);

 private:
  std::string name_;
};

// A line of the runtime's marks ("!!! Link was not created"), standing apart from the statements.
void traceMark(const std::string& text);

}  // namespace t7main
