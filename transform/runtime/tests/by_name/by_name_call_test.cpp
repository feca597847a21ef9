// Procedures called by name in a main library of test procedures, loaded by its path as the
// head library loads main. "main.dll" must reach that copy and its runtime state, whichever
// copy of the runtime makes the call; this program and the probe library are two others.
// The runtime's session counter tells which copy ran a procedure.
#include <cstdint>
#include <string>

#include "platform/loader.h"
#include "runtime_fixture.h"
#include "t7/call_by_name.h"
#include "t7/runtime_errors.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

using CallVoid = void (*)(const std::string&, const std::string&);
using CallPointer = bool (*)(const std::string&, const std::string&, T7_Var_2&);
using CallReturningString = std::string (*)(const std::string&, const std::string&, T7_Var_2&);
using Procedure = void (*)();
using SetTimeOfDay = void (*)(double);
using Elapsed = std::string (*)();

// Loaded once for the whole program, as the libraries stay loaded in the program.
void* mainLibrary() {
  static void* const library = platform::loadModule(std::string(T7_BY_NAME_DIR) + "/main.so");
  return library;
}

void* probeLibrary() {
  static void* const library = platform::loadModule(std::string(T7_PROBE_DIR) + "/t7_probe_a.so");
  return library;
}

template <typename Function>
Function entryOf(void* library, const char* name) {
  const auto entry = platform::moduleFunction<Function>(library, name);
  EXPECT_NE(entry, nullptr) << name;
  return entry;
}

class ByNameCall : public RuntimeFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(mainLibrary(), nullptr) << platform::lastLoaderError();
    ASSERT_NE(probeLibrary(), nullptr) << platform::lastLoaderError();
  }

  static int32_t mainSession() { return entryOf<int32_t (*)()>(mainLibrary(), "T7Main_currentSession")(); }

  // Makes the session numbers of main and of this program differ, so that a session number
  // tells which of them ran a procedure.
  static void putMainSessionAhead() {
    const auto startSession = entryOf<Procedure>(mainLibrary(), "T7_StartSession");
    while (mainSession() <= T7_Var_2::currentSession()) startSession();
  }
  // A cursor of this program stays current in main only while main's session is not newer.
  static void putOwnSessionAhead() {
    while (T7_Var_2::currentSession() <= mainSession()) T7_Var_2::beginSession();
  }

  static std::string sessionAndObject(int32_t session, int32_t objID) {
    return std::to_string(session) + ":" + std::to_string(objID);
  }
};

TEST_F(ByNameCall, MainCallsItsOwnProceduresByNameOnItsOwnState) {
  const int32_t first = newObject(classC);
  const int32_t second = newObject(classC);
  putMainSessionAhead();
  const int32_t mainBefore = mainSession();
  const int32_t ownBefore = T7_Var_2::currentSession();

  T7_Var_2 cursor("C");
  EXPECT_EQ(T7_Func_executePointerProcedureReturningString("main.dll", "T7_Func_stepThroughOwnProcedures", cursor),
            sessionAndObject(mainBefore + 1, first) + " " + std::to_string(second));
  EXPECT_EQ(mainSession(), mainBefore + 1) << "the session was started in main";
  EXPECT_EQ(T7_Var_2::currentSession(), ownBefore);
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ByNameCall, EveryShapeReachesMainFromAnotherCopy) {
  const int32_t first = newObject(classC);
  const int32_t second = newObject(classC);

  const int32_t mainBefore = mainSession();
  const int32_t ownBefore = T7_Var_2::currentSession();
  T7_Func_executeVoidFunction("main.dll", "T7_Func_beginSession");
  EXPECT_EQ(mainSession(), mainBefore + 1);
  EXPECT_EQ(T7_Var_2::currentSession(), ownBefore);

  putOwnSessionAhead();
  T7_Var_2 cursor("C");
  EXPECT_FALSE(T7_Func_executeValidationPointerProcedure("main.dll", "T7_Func_standsOnObject", cursor));
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  ASSERT_EQ(cursor.getCurrentObjID(), first);
  EXPECT_TRUE(T7_Func_executeValidationPointerProcedure("main.dll", "T7_Func_standsOnObject", cursor));
  EXPECT_EQ(T7_Func_executePointerProcedureReturningString("main.dll", "T7_Func_sessionAndObject", cursor),
            sessionAndObject(mainSession(), first));

  EXPECT_TRUE(T7_Func_executePointerProcedure("main.dll", "T7_Func_moveToNext", cursor));
  EXPECT_EQ(cursor.getCurrentObjID(), second) << "the caller's own cursor was moved";
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ByNameCall, SecondCopyOfTheRuntimeKeepsItsOwnState) {
  const auto setTimeOfDay = [](double timeOfDay) {
    for (void* library : {mainLibrary(), probeLibrary()}) {
      entryOf<SetTimeOfDay>(library, "T7Probe_setTimeOfDay")(timeOfDay);
    }
  };
  const auto probeCallVoid = entryOf<CallVoid>(probeLibrary(), "T7_Func_executeVoidFunction");
  setTimeOfDay(0.5);
  probeCallVoid("main.dll", "T7_Func_startTimer");
  setTimeOfDay(0.75);
  probeCallVoid("main.dll", "T7_Func_stopTimer");
  entryOf<Procedure>(probeLibrary(), "T7_Func_stopTimer")();
  EXPECT_EQ(entryOf<Elapsed>(mainLibrary(), "T7_Func_elapsedTimeString")(), " 06:00 0 0");
  EXPECT_EQ(entryOf<Elapsed>(probeLibrary(), "T7_Func_elapsedTimeString")(), " 18:00 0 0") << "never started";

  putMainSessionAhead();
  T7_Var_2 cursor("C");
  const auto probeCallReturningString =
      entryOf<CallReturningString>(probeLibrary(), "T7_Func_executePointerProcedureReturningString");
  EXPECT_EQ(probeCallReturningString("main.dll", "T7_Func_sessionAndObject", cursor),
            sessionAndObject(mainSession(), 0));
  EXPECT_TRUE(boxTexts().empty());
}

// Main's own natives report what is missing or may not be called: the three cursor shapes with
// the plain box, the shape without arguments with the loader's text first when it was asked for a
// library that did not load.
TEST_F(ByNameCall, MissingOrRefusedNamesAreReportedByMain) {
  const struct {
    const char* library;
    const char* entry;
    std::u16string loaderText;  // part of the loader's text; none for a refused name or a missing entry
    std::u16string message;
  } cases[] = {
      {"nowhere.dll", "T7_Func_beginSession", u"nowhere.so", u"Probably, Dll not found \"\nnowhere.dll\"."},
      {"main.dll", "T7_Func_nothing", u"", u"Probably, Function not found \n\"T7_Func_nothing\"."},
      {"./main.dll", "T7_Func_beginSession", u"", u"Probably, Dll not found \"\n./main.dll\"."},
      {"..\\main.dll", "T7_Func_beginSession", u"", u"Probably, Dll not found \"\n..\\main.dll\"."},
      {"main.dll", "T7Main_currentSession", u"", u"Probably, Function not found \n\"T7Main_currentSession\"."},
      {"main.dll", "T7_StartSession", u"", u"Probably, Function not found \n\"T7_StartSession\"."},
  };
  const auto callPointer = entryOf<CallPointer>(mainLibrary(), "T7_Func_executePointerProcedure");
  const auto callValidation = entryOf<CallPointer>(mainLibrary(), "T7_Func_executeValidationPointerProcedure");
  const auto callReturningString =
      entryOf<CallReturningString>(mainLibrary(), "T7_Func_executePointerProcedureReturningString");
  const auto callVoid = entryOf<CallVoid>(mainLibrary(), "T7_Func_executeVoidFunction");
  T7_Var_2 cursor("C");
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.library) + " " + test.entry);
    ui().clear();
    const bool loaderAsked = !test.loaderText.empty();
    for (int box = 0; box < 3; ++box) ui().answerMessage(platform::ButtonOk, test.message);
    if (loaderAsked) ui().answerMessage(platform::ButtonOk, test.loaderText);
    ui().answerMessage(platform::ButtonOk, test.message);

    EXPECT_FALSE(callPointer(test.library, test.entry, cursor));
    EXPECT_FALSE(callValidation(test.library, test.entry, cursor));
    EXPECT_EQ(callReturningString(test.library, test.entry, cursor), "");
    callVoid(test.library, test.entry);

    const auto& boxes = ui().messages();
    ASSERT_EQ(boxes.size(), loaderAsked ? 5u : 4u);
    EXPECT_EQ(boxes[0].caption, u"");
    if (loaderAsked) {
      EXPECT_EQ(boxes[3].caption, u"Error");
      EXPECT_EQ(boxes[3].icon, platform::MessageIcon::Information);
    }
    EXPECT_EQ(boxes.back().text, test.message);
  }
}

// Calling a procedure with arguments of another shape would read what was never passed: an
// entry that main records with another shape is not found, one it does not record is called.
TEST_F(ByNameCall, AnEntryOfAnotherShapeIsNotFound) {
  const auto callPointer = entryOf<CallPointer>(mainLibrary(), "T7_Func_executePointerProcedure");
  const auto callValidation = entryOf<CallPointer>(mainLibrary(), "T7_Func_executeValidationPointerProcedure");
  const auto callReturningString =
      entryOf<CallReturningString>(mainLibrary(), "T7_Func_executePointerProcedureReturningString");
  const auto callVoid = entryOf<CallVoid>(mainLibrary(), "T7_Func_executeVoidFunction");
  T7_Var_2 cursor("C");
  const std::u16string notFound = u"Probably, Function not found \n\"T7_Func_standsOnObject\".";
  for (int box = 0; box < 3; ++box) ui().answerMessage(platform::ButtonOk, notFound);
  EXPECT_FALSE(callPointer("main.dll", "T7_Func_standsOnObject", cursor));
  EXPECT_EQ(callReturningString("main.dll", "T7_Func_standsOnObject", cursor), "");
  callVoid("main.dll", "T7_Func_standsOnObject");
  EXPECT_EQ(ui().messages().size(), 3u);
  for (const auto& box : ui().messages()) EXPECT_EQ(box.text, notFound);

  ui().clear();
  EXPECT_FALSE(callValidation("main.dll", "T7_Func_standsOnObject", cursor)) << "its own shape: a null cursor";
  callVoid("main.dll", "T7_Func_beginSession");
  EXPECT_TRUE(ui().messages().empty()) << "an unrecorded entry is called as before";
}

// An exception of the called procedure passes through the call unchanged, whichever copy of
// the runtime made it, and through main's own call by name too: it ends the whole call, and
// nothing reports it on the way.
TEST_F(ByNameCall, ExceptionOfAProcedureEndsTheWholeCall) {
  T7_Var_2 cursor("C");
  const auto mainCallPointer = entryOf<CallPointer>(mainLibrary(), "T7_Func_executePointerProcedure");
  auto passesThrough = [](const auto& call) {
    try {
      call();
    } catch (const t7::T7_Var_2_Exception* thrown) {
      const std::string text = thrown->message();
      delete thrown;
      return text;
    }
    return std::string("came back");
  };
  for (const CallPointer call : {&T7_Func_executePointerProcedure, mainCallPointer}) {
    EXPECT_EQ(passesThrough([&] { call("main.dll", "T7_Func_refuseCursor", cursor); }), "Incompatible types");
  }
  EXPECT_EQ(passesThrough([&] {
              T7_Func_executeValidationPointerProcedure("main.dll", "T7_Func_callRefusingProcedure", cursor);
            }),
            "Incompatible types");
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
