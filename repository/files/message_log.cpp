/*
 * Keeps the message log file and decides whether a warning is shown in a box or written to the
 * log. The settings, the log window and the routing switch sit in one MessageLayer shared by all
 * functions. SetUpMessageLog fills it and turns routing off, so it has to come before
 * OpenLogWindow, which turns routing on until EndLogWindowMode. While routing is on,
 * ShowWarningBox goes through WriteLogEntry to AppendToMessageLog, which writes the file first and
 * then the window.
 */
#include "repository/message_log.h"

#include <QPointer>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/form_log.h"
#include "platform/codepage.h"
#include "platform/format.h"
#include "platform/path.h"
#include "platform/ui_services.h"
#include "repository/time_stamps.h"

namespace {

constexpr std::u16string_view kResetSystemName = u"Message";
constexpr size_t kBannerArgumentLength = 800;

struct MessageLayer {
  WideString systemName{kResetSystemName};
  WideString softwareRoot;
  WideString logFolder;
  QPointer<QWidget> owner;
  // A QPointer becomes null by itself when Qt destroys the widget, for instance together with its
  // owner, so the layer does not keep a dangling pointer.
  QPointer<TFormLog> window;
  bool routing = false;
  bool toldNotWritten = false;
};

// Built at the first call, so code running during static initialization elsewhere can already use
// it.
MessageLayer& Layer() {
  static MessageLayer layer;
  return layer;
}

WideString& HostFolder() {
  static WideString folder = platform::fromUtf8(platform::runtimeFolder());
  return folder;
}

MessageLogClock& Clock() {
  static MessageLogClock clock = &platform::Now;
  return clock;
}

// The first one set wins: log folder, software root, host program folder. This also gives messages
// a place before set-up and after a reset.
WideString EffectiveLogFolder() {
  const MessageLayer& layer = Layer();
  if (!layer.logFolder.empty()) return layer.logFolder;
  return layer.softwareRoot.empty() ? HostFolder() : layer.softwareRoot;
}

// Once per log folder set up, so a folder that cannot be written does not stop every message
// with a box.
void TellLogNotWritten(std::u16string_view folder, int errorNumber) {
  if (Layer().toldNotWritten) return;
  Layer().toldNotWritten = true;
  platform::showMessage(u"Message log",
                        u"The message log cannot be written in the folder \"" + WideString(folder) + u"\": " +
                            platform::fromUtf8(std::strerror(errorNumber)) + u". Messages are not kept in a file.",
                        platform::MessageIcon::Warning);
}

// Leaves a window the layer no longer holds on the screen when it shows something.
void DropLogWindow(bool closeShown) {
  TFormLog* window = Layer().window;
  // Forgotten before it is closed, so the LogWindowClosed call made during closing finds nothing
  // left to clear.
  Layer().window = nullptr;
  if (window && (closeShown || !window->isVisible())) window->close();
}

}  // namespace

void LogWindowClosed(TFormLog* window) {
  // A window left on the screen by DropLogWindow may close after a new one has taken its place;
  // the comparison keeps that new one.
  if (Layer().window == window) Layer().window = nullptr;
}

TFormLog* CurrentLogWindow() { return Layer().window; }

void SetUpMessageLog(QWidget* ownerWindow, std::u16string_view softwareRoot, std::u16string_view logFolder,
                     std::u16string_view systemName) {
  MessageLayer& layer = Layer();
  layer.routing = false;
  layer.systemName = WideString(systemName);
  layer.owner = ownerWindow ? ownerWindow : HostMainWindow();
  layer.softwareRoot = softwareRoot.empty() ? HostFolder() : WideString(softwareRoot);
  // Must follow the line above, whose result it falls back on: with both folders empty, both
  // become the host program's folder.
  layer.logFolder = logFolder.empty() ? layer.softwareRoot : WideString(logFolder);
  layer.toldNotWritten = false;
  DropLogWindow(false);
}

void ResetMessageLog() {
  MessageLayer& layer = Layer();
  layer.logFolder.clear();
  layer.softwareRoot.clear();
  layer.systemName = WideString(kResetSystemName);
  layer.owner = nullptr;
  layer.routing = false;
  DropLogWindow(true);
}

const WideString& MessageSystemName() { return Layer().systemName; }

const WideString& SoftwareRoot() { return Layer().softwareRoot; }

bool WarningsRoutedToLog() { return Layer().routing; }

WideString MessageLogFileName(std::u16string_view logFolder, const platform::DateTime& day,
                              std::u16string_view shortDateFormat) {
  WideString date = platform::FormatDateTime(shortDateFormat, day);
  for (char16_t& c : date) {
    // Slashes would be read as folders within the path, so date separators become blanks: a date
    // formatted as "1.2.3" gives "Msg Log 1 2 3.txt".
    if (c == u'\\' || c == u'/' || c == u'.') c = u' ';
  }
  return platform::fromUtf8(platform::joinPath(platform::toUtf8(logFolder), "Msg Log " + platform::toUtf8(date) + ".txt"));
}

void AppendToMessageLog(char kind, std::u16string_view text) {
  const WideString fileName = MessageLogFileName(EffectiveLogFolder(), Clock()(), kShortDateFormat);
  // Appending keeps the file shareable with other writers of the same folder.
  std::FILE* file = std::fopen(platform::toUtf8(fileName).c_str(), "ab");
  if (!file) {
    TellLogNotWritten(EffectiveLogFolder(), errno);
    // A text that cannot be written to the file does not reach the log window either.
    return;
  }
  // UTF-8 throughout: the day's file is shared by several processes and must keep one form.
  const std::string bytes = platform::toUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  // Plain log lines are passed on uncounted, so they do not bring up a hidden window; other kinds
  // do.
  if (TFormLog* window = Layer().window) window->AddEntry(text, kind != kLogLine);
}

void WriteLogText(std::u16string_view text) { AppendToMessageLog(kLogLine, text); }

void WriteLogEntry(char kind, std::u16string_view text, std::u16string_view caption) {
  // Starts with the line breaks instead of ending with them, so each entry is set off from
  // whatever the file already holds: an empty line, then time stamp and caption, then the text.
  WideString entry = u"\r\n\r\n" + GetLocalTimeStamp(Clock()());
  entry.append(u"  ").append(caption).append(u"\r\n").append(text);
  AppendToMessageLog(kind, entry);
}

void WriteLogBanner(std::u16string_view header, std::u16string_view format, std::u16string_view argument) {
  WideString text;
  try {
    text = platform::Format(format, {argument.substr(0, kBannerArgumentLength)});
  } catch (const platform::EConvertError&) {
    // A format that does not fit its single argument is logged as written, so the banner is not
    // lost.
    text = WideString(format);
  }
  WriteLogEntry(kLogLine, text, header);
}

void ShowWarningBox(std::u16string_view text, std::u16string_view caption) {
  WarningBeep();
  if (Layer().routing) {
    WriteLogEntry(kLogWarning, text, caption);
    return;
  }
  platform::showMessage(caption, text, platform::MessageIcon::Warning, platform::ButtonOk);
}

// Shown as a box even while warnings are routed to the log, because the caller needs an answer.
platform::MessageButton AskYesNoBox(std::u16string_view text, std::u16string_view caption) {
  WarningBeep();
  return platform::showMessage(caption, text, platform::MessageIcon::Question,
                               platform::ButtonYes | platform::ButtonNo);
}

// The format is used as finished text; no arguments are filled in here.
void ShowWarningWithCaption(std::u16string_view caption, std::u16string_view format) {
  ShowWarningBox(format, caption);
}

void OpenLogWindow(bool fresh) {
  MessageLayer& layer = Layer();
  if (fresh) DropLogWindow(true);
  // Without `fresh` an existing window is kept along with its warning count. With no application
  // object there is no window, yet routing still starts and warnings go to the file alone.
  if (!layer.window) layer.window = CreateLogWindow(layer.owner, EffectiveLogFolder());
  layer.routing = true;
}

void EndLogWindowMode(char success) {
  MessageLayer& layer = Layer();
  layer.routing = false;
  // The window closes only after a success without counted warnings; otherwise it stays for the
  // user to read, still held by the layer.
  if (success != 0 && layer.window && layer.window->WarningCount() == 0) DropLogWindow(true);
}

void SetHostProgramFolder(std::u16string_view folder) { HostFolder() = WideString(folder); }

const WideString& HostProgramFolder() { return HostFolder(); }

void SetMessageLogClock(MessageLogClock clock) { Clock() = clock ? clock : &platform::Now; }
