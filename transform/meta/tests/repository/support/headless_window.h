#pragma once
// A main window without widgets whose tool and runtime folders are one folder of the test, for
// tests that drive the head library over a connected repository.
#include <filesystem>
#include <string>

#include "head/main_window.h"

namespace toolmm::testing {

class HeadlessWindow final : public head::MainWindowAccess {
 public:
  explicit HeadlessWindow(const std::filesystem::path& folder) : folder_(folder.string()) {}

  QWidget* ownerWindow() override { return nullptr; }
  QStatusBar* mainStatusBar() override { return nullptr; }
  QLabel* statusBarPanel(int32_t) override { return nullptr; }
  QWidget* toolControlBar() override { return nullptr; }
  QWidget* leftPanel() override { return nullptr; }
  const std::string& runtimePath() override { return folder_; }
  const std::string& repositoryPath() override { return folder_; }
  const std::string& toolPath() override { return folder_; }
  const std::string& projectName() override { return name_; }
  WideString projectFontName() override { return u"Arial"; }
  int32_t projectFontCharset() override { return 186; }

 private:
  std::string folder_;
  std::string name_ = "Demo";
};

}  // namespace toolmm::testing
