#pragma once
// The message layer's state: the caption of every box (the system name), the software root,
// the folder of the dated log file "Msg Log <short date>.txt", and the log window that collects
// the warnings of long operations while they are routed to it.
#include <string_view>

#include "platform/ui_services.h"
#include "platform/vcl.h"
#include "platform/wide_string.h"
#include "repository/export.h"

class QWidget;

// Log entry kinds.
constexpr char kLogLine = 0;     // a plain line, not counted
constexpr char kLogWarning = 1;  // a routed warning: counted, makes the log window visible

// Starts the connected state: routing off, the given system name and owner window (the host's
// main window when none), software root (the host program's folder when empty) and log folder
// (the software root when empty); any log window held is forgotten.
OXU_REP_API void SetUpMessageLog(QWidget* ownerWindow, std::u16string_view softwareRoot,
                                 std::u16string_view logFolder, std::u16string_view systemName);
// Back to the reset state: no folders, system name "Message", no owner, routing off; the log
// window closes.
OXU_REP_API void ResetMessageLog();

OXU_REP_API const WideString& MessageSystemName();
OXU_REP_API const WideString& SoftwareRoot();
OXU_REP_API bool WarningsRoutedToLog();

// Appends the text to today's log file (skipped silently when it cannot be opened) and, when
// the file took it, to the log window.
OXU_REP_API void AppendToMessageLog(char kind, std::u16string_view text);
OXU_REP_API void WriteLogText(std::u16string_view text);
// An empty line, the local time stamp, two blanks, the caption, a line break and the text.
OXU_REP_API void WriteLogEntry(char kind, std::u16string_view text, std::u16string_view caption);
// The format filled with the argument cut to 800 characters, as a kind-0 entry under header.
OXU_REP_API void WriteLogBanner(std::u16string_view header, std::u16string_view format,
                                std::u16string_view argument);

OXU_REP_API void ShowWarningBox(std::u16string_view text, std::u16string_view caption);
OXU_REP_API platform::MessageButton AskYesNoBox(std::u16string_view text, std::u16string_view caption);
// The format shown as it is (no arguments) in a warning box with the caption.
OXU_REP_API void ShowWarningWithCaption(std::u16string_view caption, std::u16string_view format);

// Routes warnings into the log window, made anew with `fresh` or when none exists; it stays
// hidden until a counted entry arrives.
OXU_REP_API void OpenLogWindow(bool fresh);
// Routing off; after a success a log window that counted no entry closes.
OXU_REP_API void EndLogWindowMode(char success);

// The log file of the day: folder, "/Msg Log ", the short date with "\", "/" and "." made
// blanks, ".txt".
OXU_REP_API WideString MessageLogFileName(std::u16string_view logFolder, const platform::DateTime& day,
                                          std::u16string_view shortDateFormat);

// Settings of the surroundings; tests put their own in place.
// The host program's folder (default: the runtime folder).
OXU_REP_API void SetHostProgramFolder(std::u16string_view folder);
OXU_REP_API const WideString& HostProgramFolder();
// The local clock of the log (default: platform::Now).
using MessageLogClock = platform::DateTime (*)();
OXU_REP_API void SetMessageLogClock(MessageLogClock clock);
