// Saving a diagram of 1,000 named boxes at zoom 2000 as a GIF, a bitmap and an enhanced
// metafile (goal: each under 0.5 s).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "platform/ui_services.h"
#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/pictures.h"
#include "plano/session.h"

namespace {

constexpr int kBoxes = 1000;
constexpr int kColumns = 40;

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "plano_pictures_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}

struct Diagram {
  Diagram() : engine(measurer, session.Settings()) {
    session.SetTextLayout(&engine);
    diagram = session.CreateDiagram(nullptr);
    diagram->SetScreenZoom(2000);
    diagram->SetBkgColor(0xFFFFFF);
    for (int i = 0; i < kBoxes; ++i) {
      GEBox* box = diagram->CreateBoxFrom(nullptr);
      box->SetSize(60, 25);
      box->SetPosition(10 + (i % kColumns) * 70, 10 + (i / kColumns) * 35);
      GECompartment* name = box->CreateCompartment(nullptr);
      name->SetText(u"Class " + platform::fromUtf8(std::to_string(i)));
      name->X = 4;
      name->Y = 4;
      engine.LayOut(*name, 52);
    }
  }
  GESession session;
  QtTextMeasurer measurer;
  CompartmentTextEngine engine;
  GEDiagram* diagram = nullptr;
};

void Save(benchmark::State& state, const char16_t* name) {
  App();
  static Diagram d;
  for (auto _ : state) benchmark::DoNotOptimize(SaveDiagramPicture(*d.diagram, name));
  std::filesystem::remove(std::u16string(name));
}

void BM_SaveGif(benchmark::State& state) { Save(state, u"bench.gif"); }
void BM_SaveBmp(benchmark::State& state) { Save(state, u"bench.bmp"); }
void BM_SaveEmf(benchmark::State& state) { Save(state, u"bench.emf"); }

BENCHMARK(BM_SaveGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEmf)->Unit(benchmark::kMillisecond);

}  // namespace
