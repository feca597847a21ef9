// A data file whose one object has a long value and then many more values of the same
// single-valued property, each refused with a line in the message log, read into a fresh model.
// Reading should grow with the file, not with the long value times the refused ones: the
// benchmark at a value of 500,000 characters and 20,000 refused values sits beside the one with
// both halved.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/wide_string.h"
#include "repository/data_xml.h"
#include "repository/message_log.h"
#include "repository/metamodel_xml.h"
#include "repository/my_model.h"

namespace {

constexpr std::u16string_view kMetamodel =
    u"<RUV_Metamodel>"
    u"<PropertyType Id=\"3\" Name=\"Text\"><Cardinality>1</Cardinality></PropertyType>"
    u"<ObjectType Id=\"1\" Name=\"Note\"><PropertyType Id=\"3\" Name=\"Text\"/></ObjectType>"
    u"</RUV_Metamodel>";

WideString dataFile(int64_t valueLength, int64_t refusedValues) {
  WideString text =
      u"<?xml version=\"1.0\"?>\n <RUV_Project_Data Time=\"2026.12.14 08:00:00 U\">\n <O O=\"2000000001\" T=\"1\">\n"
      u" <P T=\"3\">";
  text.append(static_cast<size_t>(valueLength), u'x');
  text += u"</P>";
  for (int64_t i = 0; i < refusedValues; ++i) text += u"\n <P T=\"3\">y</P>";
  return text + u"</O></RUV_Project_Data>\n";
}

// The refused values are logged as when a project is opened, into a folder of the benchmark's
// own, emptied before each read so that no read appends to the last one's log.
std::u16string_view freshLogFolder() {
  static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "repository_values_bench";
  static const WideString name = platform::fromUtf8(folder.string());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return name;
}

std::unique_ptr<MyModel> emptyProject() {
  const std::u16string_view logFolder = freshLogFolder();
  SetUpMessageLog(nullptr, logFolder, logFolder, u"OXU_REP");
  auto model = std::make_unique<MyModel>(u"RUV");
  GetMetamodelFromXMLString(*model, kMetamodel);
  model->dataLoaded = true;
  return model;
}

void BM_RefusedValuesAfterALongValue(benchmark::State& state) {
  const WideString text = dataFile(state.range(0), state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<MyModel> model = emptyProject();
    state.ResumeTiming();
    if (!GetDataFromXMLString1(*model, text)) state.SkipWithError("the data file was refused");
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_RefusedValuesAfterALongValue)
    ->Args({250000, 10000})
    ->Args({500000, 20000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
