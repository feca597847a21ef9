#pragma once
// The UI responder of the tests: every box and chooser a test triggers must have been scripted
// by the test; it records what the user would have seen. An unscripted box fails the test
// with its text; answers left over at the end of a test fail the test program.
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "platform/ui_services.h"

namespace platform::testing {

class RecordingUi final : public UiServices {
 public:
  // The next box gets `reply`; when `textContains` is given, its text must contain it.
  void answerMessage(MessageButton reply, std::u16string_view textContains = {});
  // The next chooser of that kind gets the value; nothing means the user cancelled.
  void answerOpenFile(std::optional<WideString> path);
  void answerSaveFile(std::optional<WideString> path);
  void answerFolder(std::optional<WideString> path);
  void answerFont(std::optional<FontChoice> font);
  void answerColor(std::optional<uint32_t> color);
  void answerPrint(std::optional<PrintChoice> print);
  void answerPageSetup(std::optional<PageSetupChoice> page);

  // Every box shown so far, in order.
  const std::vector<MessageRequest>& messages() const { return messages_; }
  const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
  // The captions of the colour dialogs that offered custom colours.
  const std::vector<WideString>& colorTitles() const { return colorTitles_; }
  // Every address handed to the desktop, in order; none is opened.
  const std::vector<WideString>& openedLinks() const { return openedLinks_; }
  size_t pendingAnswers() const { return answers_.size(); }
  int waitCursorDepth() const { return waitDepth_; }
  void clear();

  MessageButton messageBox(const MessageRequest& request) override;
  std::optional<WideString> chooseOpenFile(const FileDialogRequest& request) override;
  std::optional<WideString> chooseSaveFile(const FileDialogRequest& request) override;
  std::optional<WideString> chooseFolder(const FileDialogRequest& request) override;
  bool chooseFont(FontChoice& font) override;
  bool chooseColor(uint32_t& color) override;
  bool chooseColorWithCustoms(ColorChoice& choice) override;
  bool choosePrint(PrintChoice& print) override;
  bool choosePageSetup(PageSetupChoice& page) override;
  void setWaitCursor(bool waiting) override { waitDepth_ += waiting ? 1 : -1; }
  bool openLink(const WideString& url) override {
    openedLinks_.push_back(url);
    return true;
  }

 private:
  struct MessageAnswer {
    MessageButton reply;
    WideString textContains;
  };
  enum class PathKind { Open, Save, Folder };
  struct PathAnswer {
    PathKind kind;
    std::optional<WideString> path;
  };
  using Answer = std::variant<MessageAnswer, PathAnswer, std::optional<FontChoice>, std::optional<uint32_t>,
                              std::optional<PrintChoice>, std::optional<PageSetupChoice>>;

  template <typename T>
  std::optional<T> take(const char* what, const WideString& detail);
  std::optional<WideString> choosePath(PathKind kind, const FileDialogRequest& request);
  // A dialog that edits a value: the scripted value, or false when the user cancelled.
  template <typename T>
  bool fill(const char* what, T& target);

  std::deque<Answer> answers_;
  std::vector<MessageRequest> messages_;
  std::vector<FileDialogRequest> fileRequests_;
  std::vector<WideString> colorTitles_;
  std::vector<WideString> openedLinks_;
  int waitDepth_ = 0;
};

// The responder installed for the running test.
RecordingUi& testUi();

}  // namespace platform::testing
