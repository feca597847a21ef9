#pragma once
// A project connected through the repository's C interface in the test's own folder, with the
// metamodel the runtime tests walk:
//   class C with direct subclasses B (which has subclass A) and D, in that order;
//   attributes name (text), count (integer), flag (boolean), ratio (float) on C;
//   association C.partner (many) / C.partnerOf (many); composition C.part / C.whole.
// Each test starts a fresh runtime session, so nothing cached by an earlier test is current.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"

namespace t7 {
class T7_Var_2;
}

class RuntimeFixture : public ::testing::Test {
 protected:
  // Connected before the members of a derived fixture are made, so that they may be variables.
  RuntimeFixture();
  ~RuntimeFixture() override;

  // The objects the cursor visits from where it stands, itself included when positioned.
  static std::vector<int32_t> rest(t7::T7_Var_2& cursor, bool positioned);
  // Objects created directly in the repository, not through the runtime.
  int32_t newObject(int32_t classID);
  void link(int32_t linkTypeID, int32_t fromID, int32_t toID);
  // The texts of the boxes shown so far, in order.
  std::vector<std::u16string> boxTexts() const;
  // The statement trace as written so far; what was written since a mark taken from its size.
  static std::string traceText();
  static std::string traceSince(size_t mark) { return traceText().substr(mark); }

  static platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }

  int32_t classC = 0;
  int32_t classB = 0;
  int32_t classA = 0;
  int32_t classD = 0;
  int32_t attrName = 0;
  int32_t attrCount = 0;
  int32_t attrFlag = 0;
  int32_t attrRatio = 0;
  int32_t partner = 0;
  int32_t partnerOf = 0;
  int32_t part = 0;
};
