#pragma once
// The Qt side of the platform: string conversions, the Qt implementation of the UI services
// and the modal loop that tests can drive.
#include <QString>
#include <functional>

#include "platform/ui_services.h"

class QDialog;
class QWidget;

namespace platform {

VL_PLATFORM_API QString toQString(std::u16string_view text);
VL_PLATFORM_API WideString fromQString(const QString& text);

// Real Qt boxes and choosers, parented to the window `owner` answers (it may answer null).
class VL_PLATFORM_API QtUiServices final : public UiServices {
 public:
  explicit QtUiServices(std::function<QWidget*()> owner = {}) : owner_(std::move(owner)) {}

  MessageButton messageBox(const MessageRequest& request) override;
  std::optional<WideString> chooseOpenFile(const FileDialogRequest& request) override;
  std::optional<WideString> chooseSaveFile(const FileDialogRequest& request) override;
  std::optional<WideString> chooseFolder(const FileDialogRequest& request) override;
  bool chooseFont(FontChoice& font) override;
  bool chooseColor(uint32_t& color) override;
  bool chooseColorWithCustoms(ColorChoice& choice) override;
  bool choosePrint(PrintChoice& print) override;
  bool choosePageSetup(PageSetupChoice& page) override;
  void setWaitCursor(bool waiting) override;
  bool openLink(const WideString& url) override;

 private:
  QWidget* owner() const { return owner_ ? owner_() : nullptr; }
  std::function<QWidget*()> owner_;
};

// "XML files|*.xml;*.xm_|All|*" -> "XML files (*.xml *.xm_);;All (*)".
VL_PLATFORM_API QString qtFileFilter(std::u16string_view vclFilter);
// The one extension the filter at the index (counted from 1) names: "emf" for "*.emf"; empty
// when it names several, a pattern, or there is no such filter.
VL_PLATFORM_API WideString filterExtension(std::u16string_view vclFilter, int index);

// Runs a modal form. With a hook installed (tests), the hook gets the shown form, sets values
// and presses buttons; whatever result the form then has is answered without a modal loop.
using ModalHook = std::function<void(QDialog& form)>;
VL_PLATFORM_API void setModalHook(ModalHook hook);
VL_PLATFORM_API int showModal(QDialog& form);

}  // namespace platform
