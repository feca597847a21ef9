#include "window/key_names.h"

namespace host {
namespace {

struct NamedKey {
  int32_t virtualKey;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"}, {9, "Tab"},        {13, "Enter"},    {19, "Pause"},   {20, "Caps Lock"}, {27, "Esc"},
    {32, "Space"},    {33, "Page Up"},   {34, "Page Down"}, {35, "End"},    {36, "Home"},      {37, "Left"},
    {38, "Up"},       {39, "Right"},     {40, "Down"},     {44, "Prnt Scrn"}, {45, "Insert"},  {46, "Delete"},
    {106, "Num *"},   {107, "Num +"},    {109, "Num -"},   {110, "Num Del"}, {111, "Num /"},   {144, "Num Lock"},
    {145, "Scroll Lock"}, {186, ";"},    {187, "="},       {188, ","},      {189, "-"},        {190, "."},
    {191, "/"},       {192, "`"},        {219, "["},       {220, "\\"},     {221, "]"},        {222, "'"},
};

constexpr int32_t kFirstFunctionKey = 112;
constexpr int32_t kLastFunctionKey = 135;
constexpr int32_t kFirstNumPad = 96;

}  // namespace

std::string KeyName(int32_t virtualKey) {
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
    return std::string(1, static_cast<char>(virtualKey));
  }
  if (virtualKey >= kFirstFunctionKey && virtualKey <= kLastFunctionKey) {
    return "F" + std::to_string(virtualKey - kFirstFunctionKey + 1);
  }
  if (virtualKey >= kFirstNumPad && virtualKey < kFirstNumPad + 10) return "Num " + std::to_string(virtualKey - kFirstNumPad);
  for (const NamedKey& key : kNamedKeys) {
    if (key.virtualKey == virtualKey) return key.name;
  }
  return {};
}

}  // namespace host
