/*
 * Takes paths apart, builds them, and turns free text into identifiers and file names. It is text
 * work throughout: nothing here asks the file system whether a path exists, and only "/" counts as
 * a separator. A relative path is completed from the software root held by the message log, or
 * from the host program's folder while that root is empty.
 */
#include "repository/file_names.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/wide_string.h"
#include "repository/message_log.h"

namespace {

bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsUnsafeInFileName(char16_t c) { return std::u16string_view(u"*/:<>?\\|").find(c) != std::u16string_view::npos; }

}  // namespace

// A path directly under the root, such as "/a", gives an empty folder, just as "a" does.
std::string ExtractFolder(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

WideString ExtractLastName(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return WideString(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

WideString GetApplicationFolder() { return SoftwareRoot().empty() ? HostProgramFolder() : SoftwareRoot(); }

// An empty path stays empty instead of becoming the root. With root "/srv", "a/b" gives
// "/srv/a/b".
WideString MakeAbsolutePath(std::u16string_view root, std::u16string_view path) {
  if (path.empty() || path.front() == u'/') return WideString(path);
  WideString absolute = root.empty() ? GetApplicationFolder() : WideString(root);
  return absolute.append(u"/").append(path);
}

// One byte per UTF-16 unit, so a surrogate pair gives two "_". Different texts can meet: "a-b" and
// "a b" both give "a_b".
std::string MakeIdentifier(std::u16string_view text) {
  std::string identifier(text.size(), '_');
  std::transform(text.begin(), text.end(), identifier.begin(),
                 [](char16_t c) { return IsAsciiLetterOrDigit(c) ? static_cast<char>(c) : '_'; });
  return identifier;
}

std::string MakeFileName(std::u16string_view text) {
  WideString safe(text);
  std::replace_if(safe.begin(), safe.end(), IsUnsafeInFileName, u'_');
  // File names are the platform's 8-bit (UTF-8) paths.
  return platform::toUtf8(safe);
}

std::string ReplaceCharacter(std::string_view text, char from, char to) {
  std::string replaced(text);
  std::replace(replaced.begin(), replaced.end(), from, to);
  return replaced;
}
