// Writes a generated project of 1,000,000 objects (10,000 teams of 99 members; every object has
// two values, every member one ordered link) in the compact and the readable form, reads each
// back into a fresh model, and times pugixml's bare parse of the same text for comparison.
// Counter: "MB" is the text's size in millions of characters. The benchmark table sets each
// time beside pugixml's parse of the same round (goals: reading within 2, writing within 1.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <limits>
#include <malloc.h>
#include <memory>
#include <pugixml.hpp>

#include "platform/wide_string.h"
#include "repository/data_xml.h"
#include "repository/message_log.h"
#include "repository/metamodel_xml.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

namespace {

constexpr int kTeams = 10000;
constexpr int kMembersPerTeam = 99;

constexpr std::u16string_view kMetamodel =
    u"<RUV_Metamodel>"
    u"<PropertyType Id=\"3\" Name=\"Name\"><Cardinality>1</Cardinality></PropertyType>"
    u"<PropertyType Id=\"4\" Name=\"Note\"><Cardinality>1</Cardinality></PropertyType>"
    u"<ObjectType Id=\"1\" Name=\"Team\"><PropertyType Id=\"3\" Name=\"Name\"/><PropertyType Id=\"4\" Name=\"Note\"/>"
    u"</ObjectType>"
    u"<ObjectType Id=\"2\" Name=\"Person\"><PropertyType Id=\"3\" Name=\"Name\"/>"
    u"<PropertyType Id=\"4\" Name=\"Note\"/></ObjectType>"
    u"<LinkType Id=\"5\" Name=\"members\"><InverseLinkType Id=\"6\" Name=\"team\"/>"
    u"<SideObjectType1 Id=\"1\" Name=\"Team\"/><Cardinality1>1</Cardinality1>"
    u"<SideObjectType2 Id=\"2\" Name=\"Person\"/><Cardinality2>2</Cardinality2><Ordered2>1</Ordered2></LinkType>"
    u"<LinkType Id=\"6\" Name=\"team\"><InverseLinkType Id=\"5\" Name=\"members\"/>"
    u"<SideObjectType1 Id=\"2\" Name=\"Person\"/><SideObjectType2 Id=\"1\" Name=\"Team\"/></LinkType>"
    u"</RUV_Metamodel>";

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Freed memory stays with the process for every contender alike, so that no timing depends on
// whether the one before it gave its pages back to the system.
void keepFreedMemory() {
  static const bool kept = [] {
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
    return true;
  }();
  (void)kept;
}

std::unique_ptr<MyModel> emptyProject() {
  keepFreedMemory();
  // A clean read writes no log line; should one come, it goes to a folder that does not exist.
  SetUpMessageLog(nullptr, u"/nonexistent-veltra-bench", u"/nonexistent-veltra-bench", u"OXU_REP");
  auto model = std::make_unique<MyModel>(u"RUV");
  GetMetamodelFromXMLString(*model, kMetamodel);
  model->dataLoaded = true;
  return model;
}

std::unique_ptr<MyModel> generatedProject() {
  auto model = emptyProject();
  auto* teamType = static_cast<MyObjType*>(model->GetTypeById(myCat_ObjType, 1));
  auto* personType = static_cast<MyObjType*>(model->GetTypeById(myCat_ObjType, 2));
  auto* name = static_cast<MyPropType*>(model->GetTypeById(myCat_PropType, 3));
  auto* note = static_cast<MyPropType*>(model->GetTypeById(myCat_PropType, 4));
  auto* members = static_cast<MyLinkType*>(model->GetTypeById(myCat_LinkType, 5));
  auto addValues = [&](MyObject* object, int number) {
    WideString text = u"Object " + platform::fromUtf8(std::to_string(number));
    object->AddPropertyNX(name, text);
    // Every tenth note needs a CDATA section.
    WideString remark = number % 10 == 0 ? u"size < 10 & \"small\"" : u"an ordinary remark of some length";
    object->AddPropertyNX(note, remark);
  };
  int number = 0;
  for (int t = 0; t < kTeams; ++t) {
    auto* team = new MyObject(model.get(), 0, teamType, 0);
    addValues(team, ++number);
    for (int m = 0; m < kMembersPerTeam; ++m) {
      auto* person = new MyObject(model.get(), 0, personType, 0);
      addValues(person, ++number);
      team->AddLinkX(0, members, person, -1);
    }
  }
  return model;
}

MyModel& sourceProject() {
  static std::unique_ptr<MyModel> model = generatedProject();
  return *model;
}

WideString written(bool compact) {
  WideString text;
  if (compact)
    PutDataAsXMLString1(sourceProject(), kProjectDataMode, text);
  else
    PutDataAsXMLString(sourceProject(), 1, text);
  return text;
}

const WideString& fileText(bool compact) {
  static const WideString compactText = written(true);
  static const WideString readableText = written(false);
  return compact ? compactText : readableText;
}

// pugixml gets the bytes a project folder holds: the text as 8-bit characters, converted once per
// form rather than before every parse.
const std::string& fileBytes(bool compact) {
  static const std::string compactBytes = platform::toUtf8(fileText(true));
  static const std::string readableBytes = platform::toUtf8(fileText(false));
  return compact ? compactBytes : readableBytes;
}

void report(benchmark::State& state, const WideString& text, double seconds) {
  state.SetIterationTime(seconds);
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_Write(benchmark::State& state, bool compact) {
  MyModel& model = sourceProject();
  for (auto _ : state) {
    WideString text;
    const double seconds = secondsOf([&] {
      if (compact)
        PutDataAsXMLString1(model, kProjectDataMode, text);
      else
        PutDataAsXMLString(model, 1, text);
    });
    report(state, text, seconds);
  }
}

void BM_Read(benchmark::State& state, bool compact) {
  const WideString& text = fileText(compact);
  for (auto _ : state) {
    std::unique_ptr<MyModel> model = emptyProject();
    bool read = false;
    const double seconds = secondsOf([&] { read = GetDataFromXMLString1(*model, text); });
    if (!read) state.SkipWithError("the data file was refused");
    report(state, text, seconds);
  }
}

void BM_PugixmlParse(benchmark::State& state, bool compact) {
  const std::string& bytes = fileBytes(compact);
  for (auto _ : state) {
    pugi::xml_document document;
    const auto parse = [&] { benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size())); };
    state.SetIterationTime(secondsOf(parse));
  }
  state.counters["MB"] = static_cast<double>(fileText(compact).size()) / 1e6;
}

BENCHMARK_CAPTURE(BM_Write, compact, true)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, compact, true)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PugixmlParse, compact, true)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, readable, false)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, readable, false)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PugixmlParse, readable, false)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
