// A form of 200 labelled rows on four tabs: opened offscreen (goal: under 200 ms) and refreshed
// as a whole (goal: under 100 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "empty_metamodel.h"
#include "form_factory.h"
#include "forms/dialog_form.h"
#include "metamodel/registry.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace {

// The offscreen toolkit and a project with the tool metamodel in a fresh temporary folder.
class Session {
 public:
  Session() : folder_(std::filesystem::temp_directory_path() / "formara_controls_bench") {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "formara_controls_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) application_ = std::make_unique<QApplication>(argc, argv);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Project");
    std::ofstream(folder_ / "Project" / "metamodel.xml", std::ios::binary) << toolmm::kEmptyMetamodel;
    SetSoftwareRootForTesting(platform::fromUtf8(folder_.string()));
    ready_ = ConnectRepository4(platform::fromUtf8((folder_ / "Project").string()).c_str()) == 1 &&
             toolmm::buildInRepository(toolmm::toolMetamodel()).refused.empty();
    if (ready_) metamodel::initialize(false);
  }
  ~Session() {
    SaveRequest(12);  // no question about the unsaved project
    DisconnectRepository4();
    std::filesystem::remove_all(folder_);
  }
  bool ready() const { return ready_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<QApplication> application_;
  bool ready_ = false;
};

template <typename T>
T added(const metamodel::Class& container, T component) {
  container.asContainer().component().add(component.asComponent());
  return component;
}

metamodel::Form rowsOnFourTabs() {
  const metamodel::Form form = metamodel::Form::create();
  const auto tabs = added(form, metamodel::TabContainer::create());
  for (int t = 0; t < 4; ++t) {
    const auto tab = added(tabs, metamodel::Tab::create());
    tab.setCaption(u"Page");
    for (int r = 0; r < 50; ++r) {
      const auto row = added(tab, metamodel::HorizontalBox::create());
      added(row, metamodel::Label::create()).setCaption(u"Attribute name");
      added(row, metamodel::InputField::create()).asTextBox().setText(u"value");
    }
  }
  return form;
}

bool skippedWithoutProject(const Session& session, benchmark::State& state) {
  if (!session.ready()) state.SkipWithError("no project with the tool metamodel");
  return !session.ready();
}

void BM_OpenForm(benchmark::State& state) {
  Session session;
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = rowsOnFourTabs();
  for (auto _ : state) {
    formara::DialogForm window(nullptr, form);
    window.show();
    benchmark::DoNotOptimize(window.contentSize());
  }
}
BENCHMARK(BM_OpenForm)->Unit(benchmark::kMillisecond);

void BM_RefreshWholeForm(benchmark::State& state) {
  Session session;
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = rowsOnFourTabs();
  formara::DialogForm window(nullptr, form);
  window.show();
  for (auto _ : state) {
    formara::refreshFormControls(form.asComponent(), window);
    // Replaced controls go once the refresh is over, as after a command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_RefreshWholeForm)->Unit(benchmark::kMillisecond);

}  // namespace
