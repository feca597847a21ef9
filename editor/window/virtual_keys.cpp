#include "window/virtual_keys.h"

#include <algorithm>
#include <iterator>

namespace {

struct KeyCode {
  int qtKey;
  int32_t virtualKey;
};

// A shifted character comes as its own Qt key and is the key it is typed on (US layout).
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},          {Qt::Key_AltGr, 18},       {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},       {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},          {Qt::Key_Home, 36},        {Qt::Key_Left, 37},        {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},        {Qt::Key_Down, 40},        {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},       {Qt::Key_Help, 47},        {Qt::Key_Super_L, 91},     {Qt::Key_Meta, 91},
    {Qt::Key_Super_R, 92},      {Qt::Key_Menu, 93},        {Qt::Key_Sleep, 95},       {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},  {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},   {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// The browser, media and launch keys of a Windows keyboard.
constexpr KeyCode kMediaKeyCodes[] = {
    {Qt::Key_Back, 166},       {Qt::Key_Forward, 167},
    {Qt::Key_Refresh, 168},    {Qt::Key_Stop, 169},
    {Qt::Key_Search, 170},     {Qt::Key_Favorites, 171},
    {Qt::Key_HomePage, 172},   {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174}, {Qt::Key_VolumeUp, 175},
    {Qt::Key_MediaNext, 176},  {Qt::Key_MediaPrevious, 177},
    {Qt::Key_MediaStop, 178},  {Qt::Key_MediaPlay, 179},
    {Qt::Key_MediaPause, 179}, {Qt::Key_MediaTogglePlayPause, 179},
    {Qt::Key_LaunchMail, 180}, {Qt::Key_LaunchMedia, 181},
    {Qt::Key_Launch0, 182},    {Qt::Key_Launch1, 183},
    {Qt::Key_Calculator, 183},
};

// The keys of the numeric keypad that have codes of their own; with Num Lock off its digits come
// as the cursor keys and keep those keys' codes.
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},   {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

// The character keys by their places, as X and Wayland number the keys (the kernel's key number
// plus 8), each with the code of the US layout's key there: the row of digits, the three rows of
// letters and the key beside the left Shift of 102-key keyboards.
constexpr KeyCode kCharacterPlaces[] = {
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'}, {19, '0'},
    {20, 189}, {21, 187}, {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
    {32, 'O'}, {33, 'P'}, {34, 219}, {35, 221}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'},
    {44, 'J'}, {45, 'K'}, {46, 'L'}, {47, 186}, {48, 222}, {49, 192}, {51, 220}, {52, 'Z'}, {53, 'X'}, {54, 'C'},
    {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'}, {59, 188}, {60, 190}, {61, 191}, {94, 226},
};

constexpr int32_t kFirstKeypadDigit = 96;
constexpr int32_t kFirstFunctionKey = 112;

template <size_t N>
int32_t CodeIn(const KeyCode (&codes)[N], int qtKey) {
  const KeyCode* found =
      std::find_if(std::begin(codes), std::end(codes), [qtKey](const KeyCode& code) { return code.qtKey == qtKey; });
  return found == std::end(codes) ? 0 : found->virtualKey;
}

int32_t KeypadKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kFirstKeypadDigit + (qtKey - Qt::Key_0);
  return CodeIn(kKeypadCodes, qtKey);
}

int32_t NamedKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    if (const int32_t key = KeypadKeyOf(qtKey)) return key;
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kFirstFunctionKey + (qtKey - Qt::Key_F1);
  if (const int32_t key = CodeIn(kKeyCodes, qtKey)) return key;
  return CodeIn(kMediaKeyCodes, qtKey);
}

}  // namespace

int32_t VirtualKeyOf(const QKeyEvent& event) {
  if (const int32_t key = NamedKeyOf(event.key(), event.modifiers())) return key;
  // A character of another layout (ß, ü, é, a dead accent) has no key of its own in the US layout.
  return CodeIn(kCharacterPlaces, int(event.nativeScanCode()));
}
