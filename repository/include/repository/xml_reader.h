#pragma once
// The reader of the repository's XML files. It is not a general XML parser: it splits one wide
// text into units (start tags, complete elements, end tags, comments) and tolerates what other
// writers produce (entities, apostrophe quotes, commas between attributes, comments and
// declarations anywhere). Problems are reported to the user and end the unit stream.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/wide_string.h"
#include "repository/export.h"

class MyHashTable;
class MyIdList;

struct OXU_REP_API MyTextUnit {
  enum Kind : uint8_t {
    StartTag = 1,         // an element whose content is further elements
    CompleteElement = 2,  // an empty element, or a start tag, its text and its end tag
    EndTag = 3,
    Comment = 4,
  };
  static constexpr int MaxAttributes = 6;
  using Attribute = std::pair<std::u16string_view, std::u16string_view>;

  // Names and texts are views: into the text being read where it holds them as they stand, else
  // into the unit's own room below (entities and CDATA sections decoded, a name broken by other
  // characters joined). They stay valid while both the unit and the text being read live; a
  // reader that keeps one longer takes a copy.
  uint8_t kind = 0;
  // The slots from the first that a read may have filled; the ones after are empty.
  uint8_t attributesFilled = 0;
  std::u16string_view name;
  std::u16string_view text;  // the text of a complete element or of a comment
  std::array<Attribute, MaxAttributes> attributes;

  struct Room {
    WideString text;
    std::array<std::pair<WideString, WideString>, MaxAttributes> attributes;
  };
  Room room;

  // Back to an empty unit, as a read expects it. The room keeps its strings' memory; whatever
  // uses it clears it first.
  void Clear() {
    kind = 0;
    name = {};
    text = {};
    for (size_t i = 0; i < attributesFilled; ++i) attributes[i] = {};
    attributesFilled = 0;
  }
};

// Units are handed out by the million while a data file is read; a freed unit goes back to a
// small store and serves again with its strings' room.
struct OXU_REP_API MyTextUnitRelease {
  void operator()(MyTextUnit* unit) const;
};
using MyTextUnitPtr = std::unique_ptr<MyTextUnit, MyTextUnitRelease>;
// An empty unit, taken from the store when it has one.
OXU_REP_API MyTextUnitPtr NewTextUnit();

class OXU_REP_API MyImportProcess {
 public:
  // Mode 1 keeps the identifiers of the file; mode 3 gives every created entity a new one and
  // records the pairing old -> new.
  static constexpr uint8_t KeepIdsMode = 1;
  static constexpr uint8_t NewIdsMode = 3;

  MyImportProcess(std::u16string_view text, uint8_t mode);
  ~MyImportProcess();
  MyImportProcess(const MyImportProcess&) = delete;
  MyImportProcess& operator=(const MyImportProcess&) = delete;

  uint8_t mode() const { return mode_; }
  int32_t position() const { return position_; }
  char16_t currentChar() const { return current_; }

  // Makes the next character the current one; at the end the current character becomes 0.
  bool ReadChar() {
    if (position_ >= length_) {
      current_ = 0;
      return false;
    }
    current_ = text_[position_++];
    return true;
  }
  // Reads up to the first character that is not a tab, line feed, carriage return or space.
  bool SkipWhitespace() {
    int32_t at = position_;  // kept apart from position_, which the compiler could not keep in a register
    char16_t c = 0;
    do {
      if (at >= length_) {
        position_ = at;
        current_ = 0;
        return false;
      }
      c = text_[at++];
    } while (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r');
    position_ = at;
    current_ = c;
    return true;
  }
  // The next unit, or none at the end of the text or after a reported error.
  MyTextUnitPtr ReadUnit();
  // The same into an empty unit the caller keeps; false where the other answers none.
  bool ReadUnit(MyTextUnit& unit);

  // 0 for 0; the identifier itself in mode 1; in mode 3 the one recorded for it, else 0.
  int32_t NewIdOf(int32_t oldId) const;
  // Records old -> new in mode 3; false when either is 0 or the old one is negative or known.
  bool MapId(int32_t oldId, int32_t newId);
  // Every new identifier recorded, in the order of recording (mode 3 only).
  const MyIdList* newIdList() const { return newIdList_.get(); }

 private:
  // The helpers below are the library's own: hidden, calls to them stay direct and can be inlined.

  // How a tag or one of its attributes ended.
  enum class TagResult { Slash, Greater, AttributeRead, BadCharacter, EndOfText };

  // The readers' call per unit reads through readUnit, which is kept inline there.
  friend bool NextXMLUnit(MyImportProcess& process, MyTextUnit& unit);
  [[gnu::visibility("hidden")]] bool readUnit(MyTextUnit& unit);

  // What the general reader found: a unit, a declaration passed over, or nothing more.
  enum class OtherUnit { Read, DeclarationSkipped, None };

  [[gnu::visibility("hidden")]] OtherUnit readOtherUnit(MyTextUnit& unit);
  [[gnu::visibility("hidden")]] bool readUnitAfterLess(MyTextUnit& unit);
  [[gnu::visibility("hidden")]] bool readUsualUnit(MyTextUnit& unit);
  [[gnu::visibility("hidden")]] bool finishUsualStartTag(MyTextUnit& unit, size_t afterTag);
  // Goes on after the character before `at`, which becomes the current one.
  void moveTo(size_t at) {
    position_ = static_cast<int32_t>(at);
    current_ = text_[at - 1];
  }
  [[gnu::visibility("hidden")]] bool readComment(MyTextUnit& unit);
  [[gnu::visibility("hidden")]] bool skipDeclaration();
  [[gnu::visibility("hidden")]] bool finishStartTag(MyTextUnit& unit);
  [[gnu::visibility("hidden")]] TagResult ReadTag(MyTextUnit& unit);
  [[gnu::visibility("hidden")]] TagResult ReadAttribute(MyTextUnit& unit, size_t index);
  [[gnu::visibility("hidden")]] TagResult readOtherAttributeName(std::u16string_view& name, WideString& room);
  [[gnu::visibility("hidden")]] bool readPlainAttributeName(std::u16string_view& name);
  [[gnu::visibility("hidden")]] TagResult skipRestOfTag();
  [[gnu::visibility("hidden")]] TagResult tagEnd() const;
  [[gnu::visibility("hidden")]] bool DecodeXMLText(char16_t stop, std::u16string_view& result, WideString& room);
  [[gnu::visibility("hidden")]] bool decodeInto(char16_t stop, WideString& result);
  [[gnu::visibility("hidden")]] int takeCDataRun(WideString& result, int closingBrackets);
  [[gnu::visibility("hidden")]] bool skipPastGreater();
  [[gnu::visibility("hidden")]] void stepBack();
  [[gnu::visibility("hidden")]] char16_t peek(int32_t ahead) const;
  [[gnu::visibility("hidden")]] std::u16string_view readNameRun();
  [[gnu::visibility("hidden")]] void reportUnexpectedCharacter() const;
  [[gnu::visibility("hidden")]] void reportUnexpectedEnd() const;
  [[gnu::visibility("hidden")]] void report(std::u16string_view format) const;

  uint8_t mode_;
  std::u16string_view text_;
  int32_t length_;
  int32_t position_ = 0;
  char16_t current_ = 0;
  std::unique_ptr<MyHashTable> newIdTable_;
  std::unique_ptr<MyIdList> newIdList_;
};

// The next unit that is not a comment.
OXU_REP_API MyTextUnitPtr NextXMLUnit(MyImportProcess& process);
// The same into a unit the caller keeps for its reads, one per level of elements it holds at a
// time (the unit is cleared first); false where the other answers none.
OXU_REP_API bool NextXMLUnit(MyImportProcess& process, MyTextUnit& unit);
// For a start tag (kind 1): consumes units up to and including the end tag of that element.
// Answers false when the text ended first (reported).
OXU_REP_API bool SkipInXMLString(MyImportProcess& process, uint8_t kind, std::u16string_view elementName);
// The value of the unit's first attribute of that name; empty when none.
OXU_REP_API WideString AttributeValue(const MyTextUnit& unit, std::u16string_view attributeName);
// How a unit is shown in messages.
OXU_REP_API WideString TextUnitAsString(const MyTextUnit& unit);
