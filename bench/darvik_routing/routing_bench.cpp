// Routing whole diagrams: nodes on a grid, some wider than the others so that routes must go
// around them, and random lines between them (Graphviz's orthogonal router fails on rows of
// mixed heights, so all nodes are equally high). ReroutePaths routes every line anew; the finish
// after a move routes only the lines of the moved node, and the rerouting without detours shows
// what they add. Graphviz routes the same fixed positions orthogonally (neato -n2
// -Gsplines=ortho) for comparison when it is installed.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/instruction_count.h"
#include "darvik/darvik.h"

extern char** environ;

namespace {

struct DiagramDeleter {
  void operator()(GDiagram* d) const { DelDiagram(d); }
};

struct Drawing {
  std::unique_ptr<GDiagram, DiagramDeleter> diagram;
  std::vector<GNode*> nodes;
  std::vector<std::pair<int32_t, int32_t>> lines;
};

Drawing gridDrawing(int32_t nodeCount, int32_t lineCount) {
  Drawing d{std::unique_ptr<GDiagram, DiagramDeleter>(CreDiagram(10, 100, 2)), {}, {}};
  d.diagram->SetLayoutStyle_noUpdate(layoutMode::manual);
  int32_t side = 1;
  while (side * side < nodeCount) ++side;
  for (int32_t i = 0; i < nodeCount; ++i) {
    const int32_t x = (i % side) * 120;
    const int32_t y = (i / side) * 100;
    const int32_t width = i % 7 == 3 ? 90 : 40;  // obstacles reaching into the next column gap
    d.nodes.push_back(d.diagram->AddNodeXY_D(x, y, x + width, y + 30));
  }
  std::mt19937 random(7);
  while (static_cast<int32_t>(d.lines.size()) < lineCount) {
    const auto a = static_cast<int32_t>(random() % static_cast<uint32_t>(nodeCount));
    const auto b = static_cast<int32_t>(random() % static_cast<uint32_t>(nodeCount));
    if (a == b) continue;
    d.diagram->addPath_D(d.nodes[static_cast<size_t>(a)], d.nodes[static_cast<size_t>(b)]);
    d.lines.emplace_back(a, b);
  }
  d.diagram->SetLayoutStyle_noUpdate(layoutMode::automatic);
  return d;
}

void BM_ReroutePaths(benchmark::State& state) {
  Drawing d = gridDrawing(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  for (auto _ : state) d.diagram->ReroutePaths();
}
BENCHMARK(BM_ReroutePaths)->Args({200, 300})->Args({1000, 1500})->Unit(benchmark::kMillisecond);

// The same routes without detours: what the detours add.
void BM_ReroutePathsWithoutDetours(benchmark::State& state) {
  Drawing d = gridDrawing(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  d.diagram->detourWork = 0;
  for (auto _ : state) d.diagram->ReroutePaths();
}
BENCHMARK(BM_ReroutePathsWithoutDetours)->Args({200, 300})->Unit(benchmark::kMillisecond);

void BM_FinishAfterOneNodeMoved(benchmark::State& state) {
  Drawing d = gridDrawing(1000, 1500);
  d.diagram->ReroutePaths();
  GNode* moved = d.nodes[500];
  int32_t step = 20;
  InstructionCount counted(state);
  for (auto _ : state) {
    const GRectangle r = moved->rect;
    d.diagram->MoveNode_D(moved, r.x + r.l / 2 + step, r.y + r.h / 2);
    d.diagram->FinishPath_i();
    step = -step;
  }
}
BENCHMARK(BM_FinishAfterOneNodeMoved)->Unit(benchmark::kMillisecond);

// The drawing in DOT with pinned positions in points (-n2 takes them as they are).
std::filesystem::path writeDot(const Drawing& d) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("darvik_bench_" + std::to_string(getpid()) + ".dot");
  std::ofstream out(file);
  out << "graph G {\n node [shape=box, fixedsize=true];\n";
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const GRectangle r = d.nodes[i]->rect;
    out << " n" << i << " [pos=\"" << r.x + r.l / 2.0 << "," << -(r.y + r.h / 2.0) << "!\", width=" << r.l / 72.0
        << ", height=" << r.h / 72.0 << "];\n";
  }
  for (const auto& [a, b] : d.lines) out << " n" << a << " -- n" << b << ";\n";
  out << "}\n";
  return file;
}

enum class Neato { ran, missing, failed };

Neato runNeato(const std::filesystem::path& dot) {
  const std::string input = dot.string();
  std::vector<std::string> arguments{"neato", "-n2", "-Gsplines=ortho", "-Tplain", "-o/dev/null", input};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "neato", nullptr, nullptr, argv.data(), environ) != 0) return Neato::missing;
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Neato::missing;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Neato::ran : Neato::failed;
}

void BM_GraphvizOrtho(benchmark::State& state) {
  Drawing d = gridDrawing(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  const std::filesystem::path dot = writeDot(d);
  for (auto _ : state) {
    const Neato result = runNeato(dot);
    if (result != Neato::ran) {
      state.SkipWithError(result == Neato::missing ? "neato is not installed" : "neato failed");
      break;
    }
  }
  std::filesystem::remove(dot);
}
BENCHMARK(BM_GraphvizOrtho)->Args({200, 300})->Args({1000, 1500})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
