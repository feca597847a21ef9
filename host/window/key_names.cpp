/*
 * Turns a Windows virtual-key code into an English key name. KeyName first tries the ranges whose
 * names can be computed or indexed, then searches the table of single keys. A code found in
 * neither gives an empty string.
 */
#include "window/key_names.h"

#include <iterator>

namespace host {
namespace {

struct NamedKey {
  int32_t virtualKey;
  const char* name;
};

// Codes outside the ranges that KeyName tests first. 220 and 226 share one name, so a name does
// not always lead back to a single code.
constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"}, {9, "Tab"},        {12, "Num 5"},    {13, "Enter"},   {19, "Pause"},     {20, "Caps Lock"},
    {27, "Esc"},      {32, "Space"},     {33, "Page Up"},  {34, "Page Down"}, {35, "End"},     {36, "Home"},
    {37, "Left"},     {38, "Up"},        {39, "Right"},    {40, "Down"},    {44, "Prnt Scrn"}, {45, "Insert"},
    {46, "Delete"},   {47, "Help"},      {91, "Left Windows"}, {92, "Right Windows"}, {93, "Application"},
    {95, "Sleep"},    {106, "Num *"},    {107, "Num +"},   {108, "Num ,"},  {109, "Num -"},    {110, "Num Del"},
    {111, "Num /"},   {144, "Num Lock"}, {145, "Scroll Lock"}, {186, ";"},  {187, "="},        {188, ","},
    {189, "-"},       {190, "."},        {191, "/"},       {192, "`"},      {219, "["},        {220, "\\"},
    {221, "]"},       {222, "'"},        {226, "\\"},
};

// The browser, media and launch keys, from 166 on.
constexpr const char* kMediaKeys[] = {
    "Browser Back", "Browser Forward", "Browser Refresh", "Browser Stop", "Browser Search", "Browser Favorites",
    "Browser Home", "Volume Mute",     "Volume Down",     "Volume Up",    "Next Track",     "Previous Track",
    "Stop Media",   "Play/Pause Media", "Start Mail",     "Select Media", "Start Application 1",
    "Start Application 2",
};
constexpr int32_t kFirstMediaKey = 166;

constexpr int32_t kFirstFunctionKey = 112;
constexpr int32_t kLastFunctionKey = 135;
constexpr int32_t kFirstNumPad = 96;

}  // namespace

std::string KeyName(int32_t virtualKey) {
  // For digits and capital letters the code equals the ASCII character, so 65 gives "A". Small
  // letters must not be added here: 97 is a number pad key and gives "Num 1".
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
    return std::string(1, static_cast<char>(virtualKey));
  }
  if (virtualKey >= kFirstFunctionKey && virtualKey <= kLastFunctionKey) {
    // 112 gives "F1" and 135 gives "F24".
    return "F" + std::to_string(virtualKey - kFirstFunctionKey + 1);
  }
  if (virtualKey >= kFirstNumPad && virtualKey < kFirstNumPad + 10) return "Num " + std::to_string(virtualKey - kFirstNumPad);
  // The position in the table is the mapping: 173 is entry 7, "Volume Mute". The table's length
  // sets the end of the range, so its 18 entries reach up to code 183, and an entry inserted in
  // the middle would rename all those after it.
  if (virtualKey >= kFirstMediaKey && virtualKey < kFirstMediaKey + int32_t(std::size(kMediaKeys))) {
    return kMediaKeys[virtualKey - kFirstMediaKey];
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.virtualKey == virtualKey) return key.name;
  }
  return {};
}

}  // namespace host
