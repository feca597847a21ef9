/*
 * Stands in for the user in tests: answers are scripted beforehand in one queue, and each box or
 * dialog takes the front one. Requests for boxes and paths, and the titles of colour dialogs with
 * custom colours, are recorded before the answer is taken, so they are kept even when none fits.
 * The queue is shared by every kind of dialog, so the script must follow the order in which they
 * appear. A wrong or absent answer fails the running test but still returns a value, so the code
 * under test goes on.
 */
#include "platform/testing/recording_ui.h"

#include <gtest/gtest.h>

namespace platform::testing {

void RecordingUi::answerMessage(MessageButton reply, std::u16string_view textContains) {
  // An empty textContains accepts a box with any text.
  answers_.push_back(MessageAnswer{reply, WideString(textContains)});
}
void RecordingUi::answerOpenFile(std::optional<WideString> path) { answers_.push_back(PathAnswer{PathKind::Open, std::move(path)}); }
void RecordingUi::answerSaveFile(std::optional<WideString> path) { answers_.push_back(PathAnswer{PathKind::Save, std::move(path)}); }
void RecordingUi::answerFolder(std::optional<WideString> path) { answers_.push_back(PathAnswer{PathKind::Folder, std::move(path)}); }
void RecordingUi::answerFont(std::optional<FontChoice> font) { answers_.push_back(std::move(font)); }
void RecordingUi::answerColor(std::optional<uint32_t> color) { answers_.push_back(color); }
void RecordingUi::answerPrint(std::optional<PrintChoice> print) { answers_.push_back(std::move(print)); }
void RecordingUi::answerPageSetup(std::optional<PageSetupChoice> page) { answers_.push_back(std::move(page)); }

void RecordingUi::clear() {
  answers_.clear();
  messages_.clear();
  fileRequests_.clear();
  colorTitles_.clear();
  openedLinks_.clear();
  waitDepth_ = 0;
}

template <typename T>
std::optional<T> RecordingUi::take(const char* what, const WideString& detail) {
  // An answer of another type stays at the front, so later dialogs fail as well until one of its
  // type comes or the queue is cleared.
  if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
    ADD_FAILURE() << "Unexpected " << what << ": " << toUtf8(detail);
    return std::nullopt;
  }
  T answer = std::get<T>(answers_.front());
  answers_.pop_front();
  return answer;
}

MessageButton RecordingUi::messageBox(const MessageRequest& request) {
  messages_.push_back(request);
  const auto answer = take<MessageAnswer>("message box", request.caption + u": " + request.text);
  // Without a scripted answer the box takes its default button, as if nobody had picked one.
  if (!answer) return defaultButtonOf(request);
  if (!answer->textContains.empty() && request.text.find(answer->textContains) == WideString::npos) {
    ADD_FAILURE() << "Message box text \"" << toUtf8(request.text) << "\" does not contain \""
                  << toUtf8(answer->textContains) << "\"";
  }
  if (!(request.buttons & answer->reply)) {
    ADD_FAILURE() << "Scripted answer is not a button of the box \"" << toUtf8(request.text) << "\"";
  }
  // The scripted button is returned even after a failed check, so one mismatch does not change the
  // path the test meant to take.
  return answer->reply;
}

std::optional<WideString> RecordingUi::choosePath(PathKind kind, const FileDialogRequest& request) {
  fileRequests_.push_back(request);
  const auto answer = take<PathAnswer>("file chooser", request.caption);
  if (!answer) return std::nullopt;
  // Open, save and folder answers share one type, so take cannot tell them apart and the kind is
  // compared here. By then the answer has left the queue.
  if (answer->kind != kind) {
    ADD_FAILURE() << "A different kind of file chooser was shown: " << toUtf8(request.caption);
  }
  return answer->path;
}

std::optional<WideString> RecordingUi::chooseOpenFile(const FileDialogRequest& r) { return choosePath(PathKind::Open, r); }
std::optional<WideString> RecordingUi::chooseSaveFile(const FileDialogRequest& r) { return choosePath(PathKind::Save, r); }
std::optional<WideString> RecordingUi::chooseFolder(const FileDialogRequest& r) { return choosePath(PathKind::Folder, r); }

template <typename T>
bool RecordingUi::fill(const char* what, T& target) {
  const auto answer = take<std::optional<T>>(what, u"");
  // Two levels of optional: the outer is empty when nothing fitting was scripted, which has
  // already failed the test; the inner is empty when the script says the user cancels. Either way
  // the target keeps its value.
  if (!answer || !*answer) return false;
  target = **answer;
  return true;
}

bool RecordingUi::chooseFont(FontChoice& font) { return fill("font dialog", font); }
bool RecordingUi::chooseColor(uint32_t& color) { return fill("colour dialog", color); }

bool RecordingUi::chooseColorWithCustoms(ColorChoice& choice) {
  colorTitles_.push_back(choice.title);
  // Takes the same scripted answers as chooseColor; the custom colours stay as the caller passed
  // them.
  return fill("colour dialog", choice.color);
}
bool RecordingUi::choosePrint(PrintChoice& print) { return fill("print dialog", print); }
bool RecordingUi::choosePageSetup(PageSetupChoice& page) { return fill("page setup dialog", page); }

}  // namespace platform::testing
