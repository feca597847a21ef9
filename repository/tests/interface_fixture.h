#pragma once
// Tests of the exported C interface drive the library as other libraries do. The software
// root (and so the log folder) is the test's own folder, the log clock stands still, and the
// project folder "Project" starts with an empty metamodel file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "interface/session/session.h"
#include "messages_test_support.h"
#include "platform/bstr.h"
#include "platform/testing/recording_ui.h"
#include "platform/vcl.h"
#include "repository/message_log.h"
#include "repository/my_model.h"
#include "repository/my_link_type.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace interface_test {

namespace fs = std::filesystem;

using repository_test::FixedMoment;
using repository_test::ReadBytes;

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline WideString PathText(const fs::path& path) { return platform::fromUtf8(path.string()); }

inline WideString Decimal(int64_t number) { return platform::IntToStr(number); }

inline const char* kEmptyMetamodel =
    "<?xml version=\"1.0\"?>\r\n<RUV_Metamodel Time=\"2026.12.14 08:00:00 U\">\r\n</RUV_Metamodel>\r\n";

// The items of a list the repository handed out; the list is given back.
inline std::vector<int32_t> Items(OxuIdList* list) {
  if (list == nullptr) return {};
  std::vector<int32_t> items(list->Items(), list->Items() + list->Count());
  list->Destroy();
  return items;
}

// The text a wide-string entry stores in the caller's variable.
template <typename Call>
WideString Text(Call call) {
  platform::BstrHolder result;
  call(result.out());
  return result.text();
}

class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::current_path();
    project_ = root_ / "Project";
    fs::create_directories(project_);
    WriteBytes(project_ / "metamodel.xml", kEmptyMetamodel);
    SetSoftwareRootForTesting(PathText(root_));
    SetMessageLogClock(&FixedMoment);
  }

  void TearDown() override {
    if (GetModel() != nullptr) {
      SaveRequest(12);
      DisconnectRepository4();
    }
    SetSoftwareRootForTesting(u"");
    SetMessageLogClock(nullptr);
  }

  int32_t Connect() { return ConnectRepository4(PathText(project_).c_str()); }
  int32_t Reconnect() {
    EXPECT_EQ(DisconnectRepository4(), 1);
    return Connect();
  }

  int32_t MetamodelChanges() const { return GetModel()->metamodelChanges; }
  int32_t DataChanges() const { return GetModel()->dataChanges; }

  // Everything the connection wrote to the log of the fixed day.
  std::string Log() const { return ReadBytes(root_ / "Log" / "Msg Log 13 12 2026.txt"); }

  static platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }
  // The next box must contain the text; the user answers with the button.
  static void ExpectBox(std::u16string_view containing, platform::MessageButton reply = platform::ButtonOk) {
    ui().answerMessage(reply, containing);
  }
  static size_t BoxCount() { return ui().messages().size(); }

  fs::path root_;
  fs::path project_;
};

// A connected project with a small metamodel made through the interface:
//   Node (abstract) with property Name, subtypes Box and Circle; Box has Size (INTEGER, default
//   "1") and Kind (enumeration round=1, square=4); Part with a composition Box -has-> Part
//   (role 12 on side 2), and an association Box -next-> Circle.
class ConnectedFixture : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    ASSERT_EQ(Connect(), 1);
    node = CreateObjectType(0, u"Node", u"");
    box = CreateObjectType(node, u"Box", u"");
    circle = CreateObjectType(node, u"Circle", u"");
    part = CreateObjectType(0, u"Part", u"");
    name = CreatePropertyType1(u"Name", u"", 0, 1, u"");
    size = CreatePropertyType1(u"Size", u"", 1, 1, u"1");
    kind = CreatePropertyType1(u"Kind", u"", 7, 1, u"");
    SetEnum(kind, u"round", 1);
    SetEnum(kind, u"square", 4);
    AddPropertyType(node, name);
    AddPropertyType(box, size);
    AddPropertyType(box, kind);
    has = CreateLinkType(u"has", u"", u"partOf", box, 1, 2, 0, part, 2, 12, 1);
    next = CreateLinkType(u"next", u"", u"previous", box, 2, 0, 0, circle, 2, 0, 0);
    GetObjectTypeX(node)->AbstractType = true;
  }

  int32_t node = 0, box = 0, circle = 0, part = 0;
  int32_t name = 0, size = 0, kind = 0;
  int32_t has = 0, next = 0;
};

}  // namespace interface_test
