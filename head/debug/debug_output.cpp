/*
 * Turns numbers, texts and byte arrays into lines such as 50,25 "X" and appends them to a log
 * file. The exported functions lead through logDrawingAt, which adds the fixed left position, to
 * logDrawing, which adds the quotes, and on to appendLine. The building and writing run inside
 * guardedEntry, so that an exception is caught there instead of meeting the noexcept of the entry,
 * which would end the program.
 */
#include "head/debug_output.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "access/entry.h"
#include "platform/codepage.h"

namespace {

constexpr int32_t kLeft = 50;
constexpr int32_t kNumberTop = 25;
constexpr int32_t kTextTop = 40;
// The longest decimal value, "-2147483648", has exactly 11 characters; hexadecimal needs at most
// 8. The conversion therefore always fits.
constexpr size_t kNumberWidth = 11;
constexpr const char* kLogFileName = "debug_output.txt";

// Opened and closed for each line, so every line reaches the file at once.
void appendLine(const std::string& line) {
  // When the file cannot be opened, the line is dropped without a message.
  if (std::FILE* file = std::fopen(kLogFileName, "ab")) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fclose(file);
  }
}

void logDrawing(std::string_view place, std::string_view text) {
  std::string line(place);
  line += " \"";
  line += text;
  line += '"';
  appendLine(line);
}

void logDrawingAt(int32_t y, std::string_view text) {
  logDrawing(std::to_string(kLeft) + "," + std::to_string(y), text);
}

enum class Notation { Decimal, Hexadecimal };

// Blanks after the number cover the digits of a longer number drawn there before.
void logNumber(const char* entry, int32_t value, Notation notation, int32_t y) noexcept {
  head::detail::guardedEntry(entry, [&] {
    char digits[kNumberWidth];
    // Hexadecimal shows the 32 bits as they are, so -1 is "ffffffff".
    const std::to_chars_result converted =
        notation == Notation::Decimal
            ? std::to_chars(digits, digits + kNumberWidth, value)
            : std::to_chars(digits, digits + kNumberWidth, static_cast<uint32_t>(value), 16);
    // std::to_chars writes no terminating zero, so the end of the text comes from the returned
    // pointer. The value 42 gives "42", then nine blanks.
    std::string text(digits, converted.ptr);
    text.resize(kNumberWidth, ' ');
    logDrawingAt(y, text);
  });
}

void logText(const char* entry, std::string_view text) noexcept {
  head::detail::guardedEntry(entry, [&] { logDrawingAt(kTextTop, text); });
}

}  // namespace

extern "C" {

void DebugOutput(int32_t value) noexcept { logNumber(__func__, value, Notation::Decimal, kNumberTop); }
void DebugOutputY(int32_t value, int32_t y) noexcept { logNumber(__func__, value, Notation::Decimal, y); }
void DebugOutputX(int32_t value) noexcept { logNumber(__func__, value, Notation::Hexadecimal, kNumberTop); }
void DebugOutputXY(int32_t value, int32_t y) noexcept { logNumber(__func__, value, Notation::Hexadecimal, y); }

// A string_view must not be built from a null pointer, so null is logged as an empty text.
void DebugOutputC(const char* text) noexcept { logText(__func__, text ? text : ""); }
void DebugOutputA(const std::string& text) noexcept { logText(__func__, text); }

void DebugOutputW(const char16_t* text) noexcept {
  head::detail::guardedEntry(__func__,
                             [&] { logDrawingAt(kTextTop, platform::wideToAnsi(head::detail::wideArgument(text))); });
}

void DebugOutputCX(const unsigned char* bytes, int32_t count) noexcept {
  head::detail::guardedEntry(__func__, [&] {
    logDrawingAt(kNumberTop, "X");
    // Without bytes only the "X" line is written.
    if (!bytes || count <= 0) return;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (int32_t i = 0; i < count; ++i) {
      // The high half comes first, so the byte 0x3C gives "3C".
      hex += kDigits[bytes[i] >> 4];
      hex += kDigits[bytes[i] & 0x0F];
    }
    logDrawing("current position", hex);
  });
}

}  // extern "C"
