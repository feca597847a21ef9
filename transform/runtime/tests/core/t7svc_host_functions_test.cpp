// The host functions, over stand-ins for the head library's exports, and the session entries.
#include <cstring>
#include <string>
#include <vector>

#include "runtime_fixture.h"
#include "t7/host_functions.h"
#include "t7/session_entries.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

std::vector<std::string> gCalls;
const char* gProjectName = nullptr;

bool showMessage() noexcept {
  gCalls.emplace_back("VL_Mavo_ShowMessage");
  return true;
}
int32_t showPropertyDialog() noexcept {
  gCalls.emplace_back("VL_Mavo_ShowPropertyDialog");
  return 1;
}
void enqueueCmd() noexcept { gCalls.emplace_back("VL_Mavo_EnqueueCmd"); }
const char* projectName() noexcept {
  gCalls.emplace_back("VL_Mavo_GetProjectNameC");
  return gProjectName;
}

void* standIn(const char* name) {
  const struct {
    const char* name;
    void* entry;
  } entries[] = {
      {"VL_Mavo_ShowMessage", reinterpret_cast<void*>(&showMessage)},
      {"VL_Mavo_ShowPropertyDialog", reinterpret_cast<void*>(&showPropertyDialog)},
      {"VL_Mavo_EnqueueCmd", reinterpret_cast<void*>(&enqueueCmd)},
      {"VL_Mavo_GetProjectNameC", reinterpret_cast<void*>(&projectName)},
  };
  for (const auto& entry : entries) {
    if (std::strcmp(entry.name, name) == 0) return entry.entry;
  }
  return nullptr;
}

// Finds no entry at all, as when the head library is absent.
void* noHeadLibrary(const char*) { return nullptr; }

class HostFunctions : public RuntimeFixture {
 protected:
  // The globals outlive a single test, so they are reset first. The cursor gets its object last,
  // in the session whose restart the tests look for.
  void SetUp() override {
    gCalls.clear();
    gProjectName = nullptr;
    t7::setHeadEntryLookup(&standIn);
    cursor.addObj("C");
  }
  void TearDown() override { t7::setHeadEntryLookup(nullptr); }

  // An identifier of 0 means that the cursor is null, which here shows that a new session began
  // after addObj.
  bool cursorKeptItsObject() const { return cursor.getCurrentObjID() != 0; }

  T7_Var_2 cursor{"C"};
};

TEST_F(HostFunctions, MessageAndPropertyDialogAnswerAsTheHeadLibraryAndRestartTheSession) {
  EXPECT_TRUE(T7_Func_VL_Mavo_ShowMessage());
  EXPECT_FALSE(cursorKeptItsObject());

  // The first call already made the cursor null, so it needs a new object before the second
  // restart can be seen.
  cursor.addObj("C");
  EXPECT_EQ(T7_Func_VL_Mavo_ShowPropertyDialog(), 1);
  EXPECT_FALSE(cursorKeptItsObject());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"VL_Mavo_ShowMessage", "VL_Mavo_ShowPropertyDialog"}));
}

TEST_F(HostFunctions, ProjectNameIsCopiedAndRestartsTheSession) {
  std::string name = "Garden";
  gProjectName = name.c_str();
  const std::string copy = T7_Func_VL_Mavo_GetProjectNameC();
  name = "Orchard";
  EXPECT_EQ(copy, "Garden");
  EXPECT_FALSE(cursorKeptItsObject());

  // Building a std::string from a null pointer is not allowed, so the null has to be turned into
  // an empty text before the copy.
  gProjectName = nullptr;
  EXPECT_EQ(T7_Func_VL_Mavo_GetProjectNameC(), "") << "no open project";
}

// Unlike the other three host functions, this one starts no new session.
TEST_F(HostFunctions, QueuingACommandKeepsTheSession) {
  T7_Func_VL_Mavo_EnqueueCmd();
  EXPECT_EQ(gCalls, std::vector<std::string>{"VL_Mavo_EnqueueCmd"});
  EXPECT_TRUE(cursorKeptItsObject());
}

TEST_F(HostFunctions, MissingHeadLibraryCallsNothing) {
  // Replaces the lookup that SetUp installed. Without an entry the functions return false, 0 or an
  // empty text.
  t7::setHeadEntryLookup(&noHeadLibrary);
  EXPECT_FALSE(T7_Func_VL_Mavo_ShowMessage());
  EXPECT_EQ(T7_Func_VL_Mavo_ShowPropertyDialog(), 0);
  EXPECT_EQ(T7_Func_VL_Mavo_GetProjectNameC(), "");
  T7_Func_VL_Mavo_EnqueueCmd();
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(HostFunctions, SessionEntriesStartANewSessionAndEndNothing) {
  // The end entry comes first because the cursor is already null after the start entry, and
  // nothing could then be told about the end.
  T7_EndSession();
  EXPECT_TRUE(cursorKeptItsObject());
  T7_StartSession();
  EXPECT_FALSE(cursorKeptItsObject());
}

}  // namespace
