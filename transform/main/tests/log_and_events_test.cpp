// The transformation log and the event utilities.
#include <fstream>

#include "support/main_project.h"

using main_test_kit::createObject;
using main_test_kit::objectsOf;
using t7::T7_Var_2;

namespace {

class LogAndEvents : public main_testing::OpenedProjectTest {
 protected:
  // Reads the log from the current directory. getline removes only the line feed, so the text is
  // cut at the carriage return; a line without one is kept whole, since find then gives npos. A
  // missing file yields an empty list.
  static std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    std::ifstream file("t7_log");
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
  }
};

// The exact comparison needs a log that starts empty and a switch that is on once the project is
// open. After the switch in main.so is cleared, "third" adds no line.
TEST_F(LogAndEvents, LogWritesOnlyWhileTheSwitchIsOn) {
  const auto log = procedure<void (*)(std::string)>("log");
  log("first");
  log("second");
  EXPECT_EQ(logLines(), (std::vector<std::string>{"first", "second"}));
  *platform::moduleFunction<bool*>(platform::loadedModule("main.so"), "elemVar__is_logging_on_") = false;
  log("third");
  EXPECT_EQ(logLines().size(), 2u);
}

// The events are of class RClickEvent but are found as Event. The third call runs with none left
// and must simply return.
TEST_F(LogAndEvents, DeleteEventTakesTheFirstOnly) {
  const int32_t first = createObject("RClickEvent");
  const int32_t second = createObject("RClickEvent");
  procedure<void (*)()>("delete_event")();
  EXPECT_EQ(objectsOf("Event"), std::vector<int32_t>{second}) << first;
  procedure<void (*)()>("delete_event")();
  procedure<void (*)()>("delete_event")();
  EXPECT_TRUE(objectsOf("Event").empty());
}

// The info line appears only once the attribute has a value. Each call shows one box and so needs
// its own queued answer.
TEST_F(LogAndEvents, DisplayEventShowsClassAndInfo) {
  const int32_t event = createObject("RClickEvent");
  ui().answerMessage(platform::ButtonOk);
  procedure<void (*)(T7_Var_2)>("display_event")(cursorOn("Event", event));
  main_test_kit::setAttr(event, "info", "menu");
  ui().answerMessage(platform::ButtonOk);
  procedure<void (*)(T7_Var_2)>("display_event")(cursorOn("Event", event));
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Zedovira : events RClickEvent", "Zedovira : events RClickEvent\ninfo = menu"}));
}

}  // namespace
