#pragma once
// Every message box and common dialog of the system goes through these services. The program
// installs the Qt implementation at start-up; tests install a recording responder; a library
// used with neither answers each box with its default button and writes it to stderr.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/wide_string.h"

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };

// Buttons of a box, combinable; the answer is one of them.
enum MessageButton : uint32_t {
  ButtonNone = 0,
  ButtonOk = 1u << 0,
  ButtonCancel = 1u << 1,
  ButtonYes = 1u << 2,
  ButtonNo = 1u << 3,
  ButtonAbort = 1u << 4,
  ButtonRetry = 1u << 5,
  ButtonIgnore = 1u << 6,
  ButtonAll = 1u << 7,
  ButtonYesToAll = 1u << 8,
  ButtonNoToAll = 1u << 9,
};

struct MessageRequest {
  WideString caption;
  WideString text;
  MessageIcon icon = MessageIcon::None;
  uint32_t buttons = ButtonOk;
  MessageButton defaultButton = ButtonNone;  // none: the first of the buttons
};

struct FileDialogRequest {
  WideString caption;
  WideString folder;          // initial folder
  WideString fileName;        // proposed name
  WideString filter;          // "XML files (*.xml)|*.xml|All files (*)|*" as the VCL wrote it
  int filterIndex = 1;        // the filter shown first, counted from 1 as the VCL counts it
  // Added to a name typed without an extension when the filter shown names no single one; a
  // save dialog adds the extension of the filter it shows.
  WideString defaultExtension;
};

struct FontChoice {
  WideString family = u"Arial";
  int pointSize = 10;
  bool bold = false, italic = false, underline = false, strikeOut = false;
  uint32_t color = 0;  // COLORREF 0x00BBGGRR
  int charset = 1;
  WideString title;  // empty: the dialog's own title
};

// A colour dialog with a caption and the custom colours it offers, which come back as the user
// left them.
struct ColorChoice {
  uint32_t color = 0;  // COLORREF 0x00BBGGRR
  WideString title;    // empty: the dialog's own title
  std::vector<uint32_t> customColors;
};

struct PrintChoice {
  WideString printerName;  // empty: the default printer
  WideString outputFile;   // set when printing goes to a file
  int copies = 1;
  int fromPage = 0, toPage = 0;  // 0: all pages
  bool landscape = false;
};

struct PageSetupChoice {
  bool landscape = false;
  int paperWidthMm = 210, paperHeightMm = 297;
  int marginLeftMm = 10, marginTopMm = 10, marginRightMm = 10, marginBottomMm = 10;
};

class VL_PLATFORM_API UiServices {
 public:
  virtual ~UiServices() = default;

  virtual MessageButton messageBox(const MessageRequest& request) = 0;
  // Each chooser answers nothing when the user cancels.
  virtual std::optional<WideString> chooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<WideString> chooseSaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<WideString> chooseFolder(const FileDialogRequest& request) = 0;
  virtual bool chooseFont(FontChoice& font) = 0;
  virtual bool chooseColor(uint32_t& color) = 0;
  // Services without their own form answer through the plain colour dialog.
  virtual bool chooseColorWithCustoms(ColorChoice& choice) { return chooseColor(choice.color); }
  virtual bool choosePrint(PrintChoice& print) = 0;
  virtual bool choosePageSetup(PageSetupChoice& page) = 0;
  virtual void setWaitCursor(bool waiting) = 0;
  // Hands an address (a URL; a local file as a file URL) to the desktop's own program for it;
  // false when nothing opened it. Which addresses may go is the caller's decision.
  virtual bool openLink(const WideString&) { return false; }
};

// The button a box takes when nobody picks one: its default, else the first of its buttons.
VL_PLATFORM_API MessageButton defaultButtonOf(const MessageRequest& request);

// The services in force. Installing null restores the default answerer.
VL_PLATFORM_API UiServices& ui();
VL_PLATFORM_API void setUiServices(UiServices* services);

// Shorthand for a box; answers the button pressed.
VL_PLATFORM_API MessageButton showMessage(std::u16string_view caption, std::u16string_view text,
                                          MessageIcon icon = MessageIcon::None,
                                          uint32_t buttons = ButtonOk);

// Keeps the wait cursor for the lifetime of the object.
class VL_PLATFORM_API WaitCursor {
 public:
  WaitCursor() { ui().setWaitCursor(true); }
  ~WaitCursor() { ui().setWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
