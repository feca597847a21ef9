#include "repository/type_id_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <set>
#include <system_error>
#include <unordered_map>

#include "files/file_failures.h"
#include "interface/entry_guard.h"
#include "interface/session/session.h"
#include "platform/bstr.h"
#include "platform/codepage.h"
#include "platform/vcl.h"
#include "repository/file_dialogs.h"
#include "repository/file_names.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "repository/text_files.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

bool IsAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The full name in the system code page, each byte other than an ASCII letter or digit made
// "_" (so a character the code page lacks, which becomes "?", gives one "_" too).
std::string IdentifierPart(const MyNamedEntity& type) {
  std::string part = platform::wideToAnsi(type.FullName());
  for (char& c : part) {
    if (!IsAsciiLetterOrDigit(static_cast<unsigned char>(c))) c = '_';
  }
  return part;
}

bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::string Hex(uint32_t value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(value));
  return buffer;
}

// The name as the body of a u"..." literal that stays 7-bit: quotes and backslashes escaped,
// control characters as octal, other non-ASCII characters as universal character names. A
// lone surrogate has no universal name; it is a hex escape, and the literal is split after it
// when a hex digit follows, so that the digit is not taken into the escape.
std::string LiteralBody(std::u16string_view name) {
  std::string body;
  for (size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    if (high && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF) {
      const uint32_t code = 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) + (name[i + 1] - 0xDC00);
      body += "\\U" + Hex(code, 8);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      body += "\\x" + Hex(c, 4);
      if (i + 1 < name.size() && IsHexDigit(name[i + 1])) body += "\" u\"";
    } else if (c == u'"' || c == u'\\') {
      body += '\\';
      body += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
      body += octal;
    } else if (c < 0x80) {
      body += static_cast<char>(c);
    } else {
      body += "\\u" + Hex(c, 4);
    }
  }
  return body;
}

std::string Literal(const MyNamedEntity& type) { return "u\"" + LiteralBody(type.FullName()) + "\""; }

// Hands out variable names once each; a name asked for again gets "_2", "_3", ... and the
// clash is logged.
class VariableNames {
 public:
  std::string Claim(const std::string& wanted, const MyNamedEntity& type) {
    std::string name = wanted;
    for (int suffix = 2; used_.count(name) != 0; ++suffix) name = wanted + "_" + std::to_string(suffix);
    if (name != wanted) {
      PXXW(u"Type identifier file: \"%s\" of \"%s\" clashes with another type's; named \"%s\".",
           platform::fromUtf8(wanted), type.FullName(), platform::fromUtf8(name));
    }
    used_.insert(name);
    return name;
  }

 private:
  std::set<std::string> used_;
};

class TypeIdWriter {
 public:
  explicit TypeIdWriter(const MyModel& model) : model_(model) {}

  TypeIdTexts Make() {
    HeaderStart();
    SourceStart();
    for (const MyPropType* type : model_.propTypes()) AddPropertyType(*type);
    Blank();
    for (const MyObjType* type : model_.objTypes()) AddObjectType(*type);
    Blank();
    for (const MyLinkType* type : model_.linkTypes()) AddLinkType(*type);
    Blank();
    Header("#endif");
    for (const char* line : {"TypeIdMessages = 0;", "}", "#undef _TYPE_IDS_UNIT"}) Source(line);
    return texts_;
  }

 private:
  void Header(const std::string& line) { texts_.header += line + kLineEnd; }
  void Source(const std::string& line) { texts_.source += line + kLineEnd; }
  void Blank() {
    Header(" ");
    Source(" ");
  }

  void HeaderStart() {
    for (const char* line : {"#ifndef type_idsH", "#define type_idsH", "#include <cstdint>", "#ifndef _TYPE_IDS_UNIT",
                             "#define ex extern", "#else", "#define ex", "#endif", " ", "void GetTypeIdentifiers();",
                             " "}) {
      Header(line);
    }
  }

  void SourceStart() {
    for (const char* line :
         {"#include <cstdint>", "#define _TYPE_IDS_UNIT", " ", "#include \"repository/oxu_rep.h\"",
          "#include \"type_ids.h\"", " ", "char TypeIdMessages = 0;", " ", "void GetTypeIdentifiers()", "{",
          "TypeIdMessages = 1;", " "}) {
      Source(line);
    }
  }

  void AddPropertyType(const MyPropType& type) {
    const std::string variable = names_.Claim("idPropT" + IdentifierPart(type), type);
    Header("ex int32_t " + variable + ";");
    Source(variable + " = GetPropertyTypeIdByName(0, " + Literal(type) + ");");
  }

  void AddObjectType(const MyObjType& type) {
    const std::string variable = names_.Claim("idObjT" + IdentifierPart(type), type);
    objectVariables_[&type] = variable;
    Header("ex int32_t " + variable + ";");
    Source(variable + " =");
    Source("   GetObjectTypeIdByName(" + Literal(type) + ");");
  }

  // Named after the side-1 type's variable; a link type without one is looked up in the whole
  // model.
  void AddLinkType(const MyLinkType& type) {
    const auto side = objectVariables_.find(type.SideObjectType1);
    const bool hasSide = side != objectVariables_.end();
    const std::string sidePart = hasSide ? side->second.substr(std::string("idObjT").size()) : "";
    const std::string variable = names_.Claim("idLinkT" + sidePart + "_" + IdentifierPart(type), type);
    Header("ex int32_t " + variable + ";");
    Source(variable + " =");
    Source("   GetLinkTypeIdByName(" + (hasSide ? side->second : std::string("0")) + ", " + Literal(type) + ");");
  }

  const MyModel& model_;
  TypeIdTexts texts_;
  VariableNames names_;
  std::unordered_map<const MyObjType*, std::string> objectVariables_;
};

namespace fs = std::filesystem;

// The two files go together: a header beside a unit of another metamodel would not build.
// The old header is kept in memory while the new files are written (each written whole or
// not at all), so that it can be put back when the unit cannot be written. False when it
// exists but cannot be read; the failure is shown.
bool KeepOldFile(const std::string& file, std::optional<std::string>& bytes) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return true;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  if (in.is_open()) read << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    ShowFileFailure(errno != 0 ? errno : EIO, u"Unable to open file %s.", platform::fromUtf8(file));
    return false;
  }
  bytes = read.str();
  return true;
}

void PutBack(const std::string& file, const std::optional<std::string>& bytes) {
  if (bytes) {
    WriteAnsiFile(*bytes, file);
    return;
  }
  std::error_code error;
  fs::remove(file, error);
}

std::optional<WideString> ChooseHeaderFile() {
  const WideString title = MessageText(12927);
  const WideString filter = MessageText(12926);
  const WideString folder = repif::LibraryFolder();
  BSTR proposed = platform::allocBstr(u"type_ids.h");
  const int chosen = mySaveFileDialogX(0, title.c_str(), filter.c_str(), u"h", folder.c_str(), &proposed);
  const platform::BstrHolder file(proposed);
  if (!chosen) return std::nullopt;
  return file.text();
}

void Generate() {
  const MyModel* model = repif::ConnectedModel();
  if (model == nullptr) return;
  const std::optional<WideString> file = ChooseHeaderFile();
  if (!file) return;
  WriteTypeIdFiles(*model, platform::fromUtf8(ExtractFolder(platform::toUtf8(*file))));
}

}  // namespace

TypeIdTexts MakeTypeIdTexts(const MyModel& model) { return TypeIdWriter(model).Make(); }

bool WriteTypeIdFiles(const MyModel& model, std::u16string_view folder) {
  const TypeIdTexts texts = MakeTypeIdTexts(model);
  const fs::path base = folder.empty() ? fs::path(".") : fs::path(platform::toUtf8(folder));
  const std::string header = (base / "type_ids.h").string(), source = (base / "type_ids.cpp").string();
  std::optional<std::string> oldHeader;
  if (!KeepOldFile(header, oldHeader)) return false;
  if (!WriteAnsiFile(texts.header, header)) return false;
  if (WriteAnsiFile(texts.source, source)) return true;
  PutBack(header, oldHeader);
  return false;
}

extern "C" void GenerateTypeIdFiles() {
  repif::GuardedVoid("GenerateTypeIdFiles", [] { Generate(); });
}
