// Procedures called by name. The runtime probe library, copied under the name of the main
// library and loaded by its path, is the "main.dll" already loaded in the process: by-name
// calls must reach it and its own runtime state, not load another copy.
#include <filesystem>
#include <string>

#include "platform/loader.h"
#include "runtime_fixture.h"
#include "t7/call_by_name.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

using CallVoid = void (*)(const std::string&, const std::string&);
using CallReturningString = std::string (*)(const std::string&, const std::string&, T7_Var_2&);

void* mainLibrary() {
  static void* const library = [] {
    const std::filesystem::path copy = std::filesystem::current_path() / "main.so";
    std::filesystem::copy_file(std::filesystem::path(T7_PROBE_DIR) / "t7_probe_a.so", copy);
    return platform::loadModule(copy.string());
  }();
  return library;
}

template <typename Function>
Function mainEntry(const char* name) {
  const auto entry = platform::moduleFunction<Function>(mainLibrary(), name);
  EXPECT_NE(entry, nullptr) << name;
  return entry;
}

class CallByName : public RuntimeFixture {
 protected:
  void SetUp() override { ASSERT_NE(mainLibrary(), nullptr); }
};

TEST_F(CallByName, MainLibraryCallsItsOwnProcedureOnItsOwnState) {
  const auto setTimeOfDay = mainEntry<void (*)(double)>("T7Probe_setTimeOfDay");
  setTimeOfDay(0.5);
  mainEntry<CallVoid>("T7_Func_executeVoidFunction")("main.dll", "T7_Func_startTimer");
  setTimeOfDay(0.75);
  T7_Func_executeVoidFunction("main.dll", "T7_Func_stopTimer");
  EXPECT_EQ(mainEntry<std::string (*)()>("T7_Func_elapsedTimeString")(), " 06:00 0 0");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(CallByName, ProcedureReadsTheCallersCursorInItsLibrarysSession) {
  T7_Var_2 cursor("C");
  cursor.addObj("C");
  const std::string id = std::to_string(cursor.getCurrentObjID());
  const auto callReturningString = mainEntry<CallReturningString>("T7_Func_executePointerProcedureReturningString");
  EXPECT_EQ(callReturningString("main.dll", "T7_Func_getObjectID", cursor), id);

  const auto startSessionOfMain = mainEntry<void (*)()>("T7_StartSession");
  for (int32_t session = 0; session <= T7_Var_2::currentSession(); ++session) startSessionOfMain();
  EXPECT_EQ(callReturningString("main.dll", "T7_Func_getObjectID", cursor), "0") << "stale in main's session";
  EXPECT_EQ(cursor.getCurrentObjID(), std::stoi(id)) << "still current in this library";
}

// What is missing, or may not be called, is reported and gives false or the empty text.
TEST_F(CallByName, MissingLibraryOrProcedureIsReported) {
  const struct {
    const char* library;
    const char* entry;
    std::u16string message;
  } cases[] = {
      {"nowhere.dll", "T7_Func_getObjectID", u"Probably, Dll not found \"\nnowhere.dll\"."},
      {"/tmp/main.so", "T7_Func_getObjectID", u"Probably, Dll not found \"\n/tmp/main.so\"."},
      {"..\\main.dll", "T7_Func_getObjectID", u"Probably, Dll not found \"\n..\\main.dll\"."},
      {"main.dll", "T7_Func_nothing", u"Probably, Function not found \n\"T7_Func_nothing\"."},
      {"main.dll", "getObjectID", u"Probably, Function not found \n\"getObjectID\"."},
      {"main.dll", "T7_StartSession", u"Probably, Function not found \n\"T7_StartSession\"."},
  };
  T7_Var_2 cursor("C");
  for (const auto& test : cases) {
    ui().clear();
    for (int box = 0; box < 3; ++box) ui().answerMessage(platform::ButtonOk, test.message);
    EXPECT_FALSE(T7_Func_executePointerProcedure(test.library, test.entry, cursor));
    EXPECT_FALSE(T7_Func_executeValidationPointerProcedure(test.library, test.entry, cursor));
    EXPECT_EQ(T7_Func_executePointerProcedureReturningString(test.library, test.entry, cursor), "");
    ASSERT_EQ(ui().messages().size(), 3u) << test.entry;
    EXPECT_EQ(ui().messages()[0].caption, u"");
    EXPECT_EQ(ui().messages()[0].buttons, platform::ButtonOk);
  }
}

// Run without arguments, a library that does not load is also reported with the system's text,
// first; a missing entry only with the message that names it.
TEST_F(CallByName, VoidFunctionShowsTheSystemsTextOfALibraryFirst) {
  const struct {
    const char* library;
    const char* entry;
    std::u16string systemText;  // none when no box with it comes first
    std::u16string message;
  } cases[] = {
      {"nowhere.dll", "T7_Func_startTimer", u"nowhere.so", u"Probably, Dll not found \"\nnowhere.dll\"."},
      {"main.dll", "T7_Func_nothing", u"", u"Probably, Function not found \n\"T7_Func_nothing\"."},
  };
  for (const auto& test : cases) {
    ui().clear();
    const bool systemTextShown = !test.systemText.empty();
    if (systemTextShown) ui().answerMessage(platform::ButtonOk, test.systemText);
    ui().answerMessage(platform::ButtonOk, test.message);
    T7_Func_executeVoidFunction(test.library, test.entry);
    ASSERT_EQ(ui().messages().size(), systemTextShown ? 2u : 1u) << test.entry;
    EXPECT_EQ(ui().messages()[0].caption, systemTextShown ? u"Error" : u"");
    if (systemTextShown) EXPECT_EQ(ui().messages()[0].icon, platform::MessageIcon::Information);
  }
}

TEST_F(CallByName, RefusedNameHasNoSystemText) {
  ui().answerMessage(platform::ButtonOk, u"Probably, Function not found \n\"T7_LibMain\".");
  T7_Func_executeVoidFunction("main.dll", "T7_LibMain");
  EXPECT_EQ(ui().messages().size(), 1u);
}

}  // namespace
