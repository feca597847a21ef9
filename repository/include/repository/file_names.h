#pragma once
// Names and paths of the repository's files. "/" separates folders.
#include <string>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

// The part before the last "/" (empty when there is none).
OXU_REP_API std::string ExtractFolder(std::string_view path);
// The part after the last "/" (the whole path when there is none).
OXU_REP_API WideString ExtractLastName(std::u16string_view path);
// The software root of the message log when it is set, else the host program's folder.
OXU_REP_API WideString GetApplicationFolder();
// An empty or absolute path unchanged; else root (or the application folder when root is
// empty), "/" and the path.
OXU_REP_API WideString MakeAbsolutePath(std::u16string_view root, std::u16string_view path);
// Every character other than a-z, A-Z and 0-9 becomes "_".
OXU_REP_API std::string MakeIdentifier(std::u16string_view text);
// Each of * / : < > ? \ | becomes "_".
OXU_REP_API std::string MakeFileName(std::u16string_view text);
OXU_REP_API std::string ReplaceCharacter(std::string_view text, char from, char to);
