#pragma once
// Passes every box and chooser on to the services in force when it was made and counts the
// boxes, so that a program without a user can tell that something asked for one.
#include "platform/ui_services.h"

namespace toolmm {

class BoxCounter final : public platform::UiServices {
 public:
  explicit BoxCounter(platform::UiServices& next) : next_(next) {}

  int boxes() const { return boxes_; }

  platform::MessageButton messageBox(const platform::MessageRequest& request) override;
  std::optional<WideString> chooseOpenFile(const platform::FileDialogRequest& request) override;
  std::optional<WideString> chooseSaveFile(const platform::FileDialogRequest& request) override;
  std::optional<WideString> chooseFolder(const platform::FileDialogRequest& request) override;
  bool chooseFont(platform::FontChoice& font) override;
  bool chooseColor(uint32_t& color) override;
  bool choosePrint(platform::PrintChoice& print) override;
  bool choosePageSetup(platform::PageSetupChoice& page) override;
  void setWaitCursor(bool waiting) override { next_.setWaitCursor(waiting); }

 private:
  platform::UiServices& next_;
  int boxes_ = 0;
};

}  // namespace toolmm
