// Working offline end to end: a copy of the project is loaded into another one, changed there
// and its objects returned; merging them back gives the project the copy's objects, values and
// link runs, and checking for conflicts first changes nothing.
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <sstream>

#include "exchange/form_export.h"
#include "exchange/form_import.h"
#include "exchange/radio_group.h"
#include "repository/my_heap.h"
#include "platform/vcl.h"
#include "tests/exchange_fixture.h"

namespace {

using namespace exchange_test;

// The fixture's metamodel has the ordered containment Box -has-> Part and the unordered
// many-to-many Box -next-> Circle; the road adds an ordered many-to-many Box -uses-> Circle and
// an unordered Part -marks-> Circle of at most one circle per part.
class OfflineRoad : public ExchangeFixture {
 protected:
  void SetUp() override {
    ExchangeFixture::SetUp();
    uses = CreateLinkType(u"uses", u"", u"usedBy", box, 2, 0, 0, circle, 2, 0, 1);
    marks = CreateLinkType(u"marks", u"", u"markedBy", part, 2, 0, 0, circle, 1, 0, 0);
    b1 = NewBox(u"b1");
    b2 = NewBox(u"b2");
    c1 = NewCircle(u"c1");
    c2 = NewCircle(u"c2");
    for (int32_t* each : {&p1, &p2, &p3, &p4}) *each = CreateObject(part);
    // Runs in an order of the user's, not the order the objects were made in.
    CreateLink(has, b1, p1);
    CreateLink1(has, b1, p2, 0);
    CreateLink1(has, b1, p3, 1);
    CreateLink(has, b2, p4);
    CreateLink(uses, b1, c1);
    CreateLink1(uses, b1, c2, 0);
    CreateLink(next, b1, c1);
    CreateLink(next, b2, c1);
    CreateLink(next, b2, c2);
    CreateLink(marks, p1, c1);
    CreateLink(marks, p4, c2);
  }

  int32_t NewCircle(std::u16string_view label) {
    const int32_t object = CreateObject(circle);
    AddProperty(object, name, WideString(label).c_str());
    return object;
  }

  // Every object by identifier with its type, its values and its link runs (both ends of
  // every link); a run of a link type that keeps no order is sorted.
  static std::string Dump() {
    const MyModel& model = *GetModel();
    std::map<int32_t, const MyObject*> objects;
    for (const MyObjType* type : model.objTypes()) {
      for (int32_t i = 0; i < type->GetInstanceNum(); ++i) objects[type->GetInstanceByIndex(i)->id()] = type->GetInstanceByIndex(i);
    }
    std::ostringstream out;
    for (const auto& [id, object] : objects) {
      out << id << " type " << object->type()->id() << " values";
      const MyIdList& values = object->values();
      for (int32_t i = 0; i < values.Count(); ++i) {
        out << ' ' << values.Id(i) << '=' << platform::toUtf8(model.heap().Text(values.Value(i)).value_or(u"?"));
      }
      std::map<int32_t, std::vector<int32_t>> runs;
      const MyIdList& links = object->links();
      for (int32_t i = 0; i < links.Count(); ++i) runs[links.Id(i)].push_back(links.Value(i));
      for (auto& [linkTypeId, partners] : runs) {
        const auto* linkType = static_cast<const MyLinkType*>(model.GetTypeById(myCat_LinkType, linkTypeId));
        if (!linkType->Ordered2) std::sort(partners.begin(), partners.end());
        out << " | " << linkTypeId << ':';
        for (int32_t partner : partners) out << ' ' << partner;
      }
      out << '\n';
    }
    return out.str();
  }

  // The home project's copy for working offline, loaded into the project "Offline", which is
  // then the one connected; answers the home folder.
  fs::path TakeOffline() {
    const fs::path home = project_;
    EXPECT_EQ(SaveRequest(11), 1);
    OnDialog<TFormExport>([](TFormExport& form) {
      form.RadioGroupPurpose[2]->setChecked(true);
      form.ButtonNext->click();
    });
    const fs::path copy = ExportFolder(1) / "copy.xml";
    EXPECT_EQ(ExportAs(copy), 1);
    SwitchTo(root_ / "Offline");
    ChooseMode(TFormImport::kLoadItem);
    ui().answerOpenFile(PathText(copy));
    ExpectBox(u"Import successful.");
    EXPECT_EQ(ImportXML(), 1);
    return home;
  }

  // The boxes and what they reach returned from the project connected now.
  fs::path ReturnBoxes() {
    const fs::path returned = ExportFolder(1) / "back.xml";
    EXPECT_EQ(ExportAs(returned, box), 1);
    return returned;
  }

  void Merge(const fs::path& returned) {
    ChooseMode(TFormImport::kMergeItem, kMergeData);
    ui().answerOpenFile(PathText(returned));
    ExpectBox(u"Import successful.");
    EXPECT_EQ(ImportXML(), 1);
  }

  int32_t uses = 0, marks = 0;
  int32_t b1 = 0, b2 = 0, c1 = 0, c2 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

TEST_F(OfflineRoad, ReturnedDataMergeBackWithTheirValuesAndLinkRuns) {
  const fs::path home = TakeOffline();
  ASSERT_EQ(GetLinkedObjectNum(b1, has), 3);
  AddProperty(b1, name, u"b1 offline");
  AddProperty(c2, name, u"c2 offline");
  ExchangeLinks(b1, has, 0, 2);
  ExchangeLinks(b1, uses, 0, 1);
  const int32_t p5 = CreateObject(part);
  CreateLink1(has, b2, p5, 0);
  DeleteLink(next, b2, c2);
  CreateLink(next, b1, c2);
  DeleteLink(marks, p1, c1);
  CreateLink(marks, p1, c2);
  const std::string offline = Dump();
  const fs::path returned = ReturnBoxes();

  SwitchTo(home);
  const std::string before = Dump();
  ASSERT_NE(before, offline);
  ChooseMode(TFormImport::kMergeItem, kMergeCheckConflicts);
  ui().answerOpenFile(PathText(returned));
  ExpectBox(u"No conflicts detected.");
  EXPECT_EQ(ImportXML(), 1);
  EXPECT_NE(Log().find("No conflicts detected: 1 objects to add, 4 objects to modify, 0 objects to delete."),
            std::string::npos)
      << Log();
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(DataChanges(), 0) << "a check changes nothing, so the next import does not ask to save";

  Merge(returned);
  EXPECT_EQ(Dump(), offline);
  EXPECT_NE(p5, 0);
}

// Every taken object gives up its links before any gets the returned ones: a box that takes a
// part over must not find it still held by the box it left.
struct PartMove {
  const char* label;
  int part;  // p1 to p4 counted from 0
  int from, to;  // b1 or b2 counted from 0
};

void PrintTo(const PartMove& move, std::ostream* out) { *out << move.label; }

class PartMovedOffline : public OfflineRoad, public ::testing::WithParamInterface<PartMove> {};

TEST_P(PartMovedOffline, EndsInTheBoxItWasMovedTo) {
  const int32_t parts[] = {p1, p2, p3, p4};
  const int32_t boxes[] = {b1, b2};
  const int32_t moved = parts[GetParam().part];
  const fs::path home = TakeOffline();
  ASSERT_EQ(DeleteLink(has, boxes[GetParam().from], moved), 1);
  ASSERT_EQ(CreateLink(has, boxes[GetParam().to], moved), 1);
  const std::string offline = Dump();
  const fs::path returned = ReturnBoxes();
  SwitchTo(home);
  Merge(returned);
  EXPECT_EQ(Dump(), offline) << "the part is in the box it was moved to, and in no other";
}

INSTANTIATE_TEST_SUITE_P(BothWays, PartMovedOffline,
                         ::testing::Values(PartMove{"FromTheFirstBoxToTheSecond", 2, 0, 1},
                                           PartMove{"FromTheSecondBoxToTheFirst", 3, 1, 0}),
                         [](const ::testing::TestParamInfo<PartMove>& info) { return std::string(info.param.label); });

// The identifier interval that a returned file names holds both its ends: an object changed
// offline at the interval's end is taken over without a conflict.
TEST_F(OfflineRoad, AnObjectAtTheIntervalsEndChangedOfflineIsNoConflict) {
  const fs::path home = TakeOffline();
  AddProperty(c2, name, u"c2 offline");
  const std::string offline = Dump();
  const fs::path returned = ReturnBoxes();
  WideString text = FileText(returned);
  const size_t rootEnd = text.find(u">", text.find(u"<RUV_Return_Data")) + 1;
  ASSERT_NE(rootEnd, 0u);
  text.insert(rootEnd, u"<Interval S=\"" + platform::IntToStr(b1) + u"\" E=\"" + platform::IntToStr(c2) + u"\"/>");
  ASSERT_TRUE(WriteTextFile(text, PathText(returned)));
  SwitchTo(home);
  ChooseMode(TFormImport::kMergeItem, kMergeCheckConflicts);
  ui().answerOpenFile(PathText(returned));
  ExpectBox(u"No conflicts detected.");
  EXPECT_EQ(ImportXML(), 1);
  Merge(returned);
  EXPECT_EQ(Dump(), offline);
}

// A type's objects returned straight away are unchanged, ordered runs and all.
TEST_F(OfflineRoad, UnchangedReturnedDataLeaveTheProjectAsItWas) {
  const std::string before = Dump();
  const fs::path returned = ExportFolder(1) / "back.xml";
  ASSERT_EQ(ExportAs(returned, box), 1);
  ChooseMode(TFormImport::kMergeItem, kMergeData);
  ui().answerOpenFile(PathText(returned));
  ExpectBox(u"Import successful.");
  ASSERT_EQ(SaveRequest(11), 1);
  EXPECT_EQ(ImportXML(), 1);
  EXPECT_NE(Log().find("Warning! Nothing to merge."), std::string::npos) << Log();
  EXPECT_EQ(Dump(), before);
}

}  // namespace
