// A transformation library for the tests, built as main.so, const.so and meta.so into tool
// and runtime folders of the tests' own. Every entry records its call with the library's place
// and name. The main library's T7_LibMain carries out the event's info as a script: words
// separated by blanks, each "Class" or "Class=info" queues a command of that class ("+" in
// the info stands for a blank); "throw" leaves the entry with an exception. The const library
// lacks T7_EndSession.
#include <stdexcept>
#include <string>

#include "platform/wide_string.h"
#include "support/call_log.h"
#include "support/tool_metamodel.h"

#define TEST_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

using head::testing::recordCall;

void record(const char* entry) { recordCall(std::string(LIBRARY_PLACE " " LIBRARY_NAME " ") + entry); }

void queue(std::u16string_view word) {
  const size_t equals = word.find(u'=');
  std::u16string info(equals == std::u16string_view::npos ? std::u16string_view() : word.substr(equals + 1));
  for (char16_t& c : info) {
    if (c == u'+') c = u' ';
  }
  head::testing::queueCommand(word.substr(0, equals), info);
}

void runScript(std::u16string_view script) {
  while (!script.empty()) {
    const size_t blank = script.find(u' ');
    const std::u16string_view word = script.substr(0, blank);
    if (word == u"throw") throw std::runtime_error("script failed");
    if (!word.empty()) queue(word);
    script = blank == std::u16string_view::npos ? std::u16string_view() : script.substr(blank + 1);
  }
}

}  // namespace

TEST_ENTRY void T7_LibMain() {
  record("T7_LibMain");
#ifdef BUILDS_TOOL_METAMODEL
  head::testing::buildToolMetamodel();
#endif
#ifdef RUNS_EVENT_SCRIPT
  runScript(head::testing::infoOf(head::testing::currentEvent()));
#endif
}

TEST_ENTRY void T7_StartSession() { record("T7_StartSession"); }
#ifndef LACKS_END_SESSION
TEST_ENTRY void T7_EndSession() { record("T7_EndSession"); }
#endif
TEST_ENTRY void T7_Func_Probe() { record("T7_Func_Probe"); }

TEST_ENTRY void T7_Func_QueueActiveDgrCmd() {
  record("T7_Func_QueueActiveDgrCmd");
  queue(u"ActiveDgrCmd");
}

// Reached only through a name cut to its first 64 characters.
TEST_ENTRY void T7_Func_CalledAtShutDownWithANameThatFillsAllSixtyFourCharacters() {
  record("T7_Func_CalledAtShutDownWithANameThatFillsAllSixtyFourCharacters");
}
