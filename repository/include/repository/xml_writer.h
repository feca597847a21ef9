#pragma once
// The writer of the repository's XML files: every element the metamodel, data and exchange files
// hold is appended through one of these operations, which fix the exact characters of the file.
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"
#include "repository/my_string_buffer.h"

// Whether an element text has to stand in a CDATA section to read back unchanged.
OXU_REP_API bool NeedsCData(std::u16string_view text);

class OXU_REP_API MyExportProcess {
 public:
  // Mode 1 writes the project's own files, mode 2 package exports and scope exports.
  static constexpr uint8_t ProjectFileMode = 1;
  static constexpr uint8_t ExportFileMode = 2;
  static constexpr int32_t BufferCapacity = 65536;

  // A short text (one tag, say) takes a buffer of its own small capacity: a whole file's buffer
  // would be zeroed memory taken and given back for a few characters.
  MyExportProcess(WideString& target, uint8_t mode, int32_t capacity = BufferCapacity);
  // Flushes what is buffered into the target.
  ~MyExportProcess();
  MyExportProcess(const MyExportProcess&) = delete;
  MyExportProcess& operator=(const MyExportProcess&) = delete;

  uint8_t mode() const { return mode_; }
  MyStringBuffer& buffer() { return buffer_; }

  void WriteDeclaration(std::u16string_view version, std::u16string_view encoding);
  void WriteDefaultDeclaration();

  void StartElementNum(std::u16string_view element, std::u16string_view attribute, int32_t number);
  void StartElementText(std::u16string_view element, std::u16string_view attribute, std::u16string_view text);
  void StartElementNumNum(std::u16string_view element, std::u16string_view attribute1, int32_t number1,
                          std::u16string_view attribute2, int32_t number2);
  void StartElementNumText(std::u16string_view element, std::u16string_view attribute1, int32_t number,
                           std::u16string_view attribute2, std::u16string_view text);
  void StartElementNumNumText(std::u16string_view element, std::u16string_view attribute1, int32_t number1,
                              std::u16string_view attribute2, int32_t number2, std::u16string_view attribute3,
                              std::u16string_view text);
  void StartElementText3(std::u16string_view element, std::u16string_view attribute1, std::u16string_view text1,
                         std::u16string_view attribute2, std::u16string_view text2, std::u16string_view attribute3,
                         std::u16string_view text3);
  void RefElement2(std::u16string_view element, std::u16string_view attribute1, std::u16string_view text1,
                   std::u16string_view attribute2, std::u16string_view text2);
  void RefElement3(std::u16string_view element, std::u16string_view attribute1, std::u16string_view text1,
                   std::u16string_view attribute2, std::u16string_view text2, std::u16string_view attribute3,
                   std::u16string_view text3);
  void EndElement(std::u16string_view element);

  void NumberElement(std::u16string_view element, int32_t number);
  // Nothing at all for 0.
  void FlagElement(std::u16string_view element, int32_t number);
  // Nothing for an empty text; CDATA when the text needs it.
  void TextElement(std::u16string_view element, std::u16string_view text);
  void WriteText(std::u16string_view text);
  void WriteNumber(int32_t number);

 private:
  struct Attribute {
    Attribute(std::u16string_view name, std::u16string_view text) : name(name), text(text) {}
    Attribute(std::u16string_view name, int32_t number) : name(name), number(number), isNumber(true) {}
    std::u16string_view name;
    std::u16string_view text;
    int32_t number = 0;
    bool isNumber = false;
  };
  enum class TagEnd { Open, Reference };

  void writeTag(std::u16string_view element, std::initializer_list<Attribute> attributes, TagEnd end);
  void appendLineStart();
  void appendValueLineStart();
  void appendEndTag(std::u16string_view element);
  void appendProtectedText(std::u16string_view text);
  void appendAttributeValue(std::u16string_view value);
  void appendNumber(int32_t number);

  uint8_t mode_;
  MyStringBuffer buffer_;
};
