/*
 * Checks the debug output calls by reading back debug_output.txt, the file they write in the
 * working directory. Each case pairs one drawing function with the complete list of lines expected
 * in that file. Because the whole file is compared, a case passes only if no lines from an earlier
 * one are still there when it starts.
 */
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "head/debug_output.h"

namespace {

std::vector<std::string> debugLog() {
  std::vector<std::string> lines;
  // A file that cannot be opened fails the first getline, so the result is an empty list. Binary
  // mode keeps the bytes exactly as written, including a carriage return.
  std::ifstream log("debug_output.txt", std::ios::binary);
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

struct DrawingCase {
  const char* name;
  std::function<void()> draw;
  std::vector<std::string> lines;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

class DebugOutputTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(DebugOutputTest, WritesWhatWouldHaveBeenDrawn) {
  GetParam().draw();
  EXPECT_EQ(debugLog(), GetParam().lines);
}

// The zero in third place shows that the length, not a terminator, ends the input, and 0A shows
// that small values keep their leading zero.
const unsigned char kBytes[] = {0x0A, 0xFF, 0x00, 0x7B};

// Numbers are padded on the right to eleven characters: 42 is followed by nine spaces, while
// -2147483648 fills the field. Text is not padded, as the three-character string cases show.
INSTANTIATE_TEST_SUITE_P(
    Entries, DebugOutputTest,
    ::testing::Values(
        DrawingCase{"Decimal", [] { DebugOutput(42); }, {"50,25 \"42         \""}},
        DrawingCase{"DecimalOfTheSmallestValueFillsElevenCharacters", [] { DebugOutput(INT32_MIN); },
                    {"50,25 \"-2147483648\""}},
        DrawingCase{"DecimalAtY", [] { DebugOutputY(-7, 120); }, {"50,120 \"-7         \""}},
        DrawingCase{"Hexadecimal", [] { DebugOutputX(255); }, {"50,25 \"ff         \""}},
        DrawingCase{"HexadecimalOfNegativeIsThirtyTwoBits", [] { DebugOutputX(-1); }, {"50,25 \"ffffffff   \""}},
        DrawingCase{"HexadecimalAtY", [] { DebugOutputXY(0xABC, 60); }, {"50,60 \"abc        \""}},
        DrawingCase{"Text", [] { DebugOutputC("ShowMessage"); }, {"50,40 \"ShowMessage\""}},
        DrawingCase{"NullText", [] { DebugOutputC(nullptr); }, {"50,40 \"\""}},
        DrawingCase{"String", [] { DebugOutputA(std::string("a\xF0" "b")); }, {"50,40 \"a\xF0" "b\""}},
        DrawingCase{"WideStringInTheSystemCodePage", [] { DebugOutputW(u"ašb"); }, {"50,40 \"a\xF0" "b\""}},
        DrawingCase{"Bytes", [] { DebugOutputCX(kBytes, 4); }, {"50,25 \"X\"", "current position \"0AFF007B\""}},
        DrawingCase{"NoBytes", [] { DebugOutputCX(kBytes, 0); }, {"50,25 \"X\""}},
        DrawingCase{"LinesAreAppendedNeverCleared", [] {
                      DebugOutput(123456789);
                      DebugOutput(1);
                    }, {"50,25 \"123456789  \"", "50,25 \"1          \""}}),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

}  // namespace
