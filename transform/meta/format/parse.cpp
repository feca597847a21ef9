/*
 * Parses the table text line by line into lists of entries whose names are views into that text.
 * parseTable hands the text to the ParsedTable first, then cuts off comments, splits each line
 * into words and gives them to a LineParser, which picks the entry form by the first word and
 * appends to the table. The first malformed line ends the parse with a ParseError carrying its
 * number. Names are checked for their form only, not for whether the class they mention is
 * declared.
 */
#include "parse.h"

#include "vocabulary.h"

#include <utility>

namespace toolmm::format {
namespace {

using Tokens = std::vector<std::string_view>;

// The words are views into the line, not copies. "\r" counts as a blank, so lines ending in "\r\n"
// parse like those ending in "\n".
Tokens splitWords(std::string_view line) {
  Tokens tokens;
  size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(" \t\r", pos);
    if (pos == std::string_view::npos) return tokens;
    size_t end = line.find_first_of(" \t\r", pos);
    tokens.push_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
    if (end == std::string_view::npos) return tokens;
    pos = end;
  }
}

bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '#';
}

// Letters, digits, "_" and "#", in parts joined by "::", not starting with a digit: the
// generated constants are C++ identifiers made of these parts.
bool isValidName(std::string_view name) {
  size_t start = 0;
  while (true) {
    size_t sep = name.find("::", start);
    std::string_view part = name.substr(start, sep == std::string_view::npos ? sep : sep - start);
    // An empty part comes from a leading, trailing or doubled separator: "A::" yields "A" and then
    // "", and is refused.
    if (part.empty() || (part[0] >= '0' && part[0] <= '9')) return false;
    for (char c : part)
      if (!isNameChar(c)) return false;
    if (sep == std::string_view::npos) return true;
    start = sep + 2;
  }
}

// Splits at every ':' that is not part of a "::".
Tokens splitAnnotations(std::string_view token) {
  Tokens parts;
  size_t start = 0;
  for (size_t i = 0; i < token.size(); ++i) {
    if (token[i] != ':') continue;
    // A colon with another colon on either side belongs to a "::". "A::B:x" gives "A::B" and "x",
    // while "a::x" stays one piece, so a cardinality can only be given after a written base type.
    bool doubled = (i + 1 < token.size() && token[i + 1] == ':') || (i > 0 && token[i - 1] == ':');
    if (doubled) continue;
    parts.push_back(token.substr(start, i - start));
    start = i + 1;
  }
  parts.push_back(token.substr(start));
  return parts;
}

// Lives for one line and appends to the shared table. parse needs at least one token, which
// parseTable ensures by skipping blank lines.
class LineParser {
 public:
  LineParser(ParsedTable& table, int line) : table_(table), line_(line) {}

  void parse(const Tokens& tokens) {
    std::string_view keyword = tokens[0];
    if (keyword == "package") return parsePackage(tokens);
    if (keyword == "class") return parseClass(tokens);
    if (keyword == "attr") return parseAttributes(tokens);
    if (keyword == "link") return parseLink(tokens);
    if (keyword == "dialog") return parseDialog(tokens);
    fail("unknown entry '" + std::string(keyword) + "'");
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw ParseError(line_, message); }

  std::string_view name(std::string_view token) const {
    if (!isValidName(token)) fail("malformed name '" + std::string(token) + "'");
    return token;
  }

  void parsePackage(const Tokens& tokens) {
    if (tokens.size() != 2) fail("expected: package <Name>");
    table_.packages.push_back({name(tokens[1])});
  }

  void parseClass(const Tokens& tokens) {
    if (tokens.size() == 2) {
      table_.classes.push_back({name(tokens[1]), {}});
      return;
    }
    // The colon must be a word of its own: "class B : A" has four tokens, whereas "class B:A" has
    // two and fails as a malformed name.
    if (tokens.size() != 4 || tokens[2] != ":") fail("expected: class <Name> [: <SuperClass>]");
    table_.classes.push_back({name(tokens[1]), name(tokens[3])});
  }

  void parseAttributes(const Tokens& tokens) {
    if (tokens.size() < 3) fail("expected: attr <Class> <attribute>...");
    std::string_view owner = name(tokens[1]);
    for (size_t i = 2; i < tokens.size(); ++i) table_.attributes.push_back(attribute(owner, tokens[i]));
  }

  AttributeEntry attribute(std::string_view owner, std::string_view token) const {
    Tokens parts = splitAnnotations(token);
    if (parts.size() > 3) fail("malformed attribute '" + std::string(token) + "'");
    // An attribute without annotations is a String with cardinality ZeroOrOne; the second piece
    // replaces the type and the third the cardinality.
    AttributeEntry entry{owner, name(parts[0]), BaseType::String, Cardinality::ZeroOrOne};
    if (parts.size() > 1) {
      auto type = valueOf<BaseType>(kBaseTypes, parts[1]);
      if (!type) fail("unknown base type '" + std::string(parts[1]) + "'");
      entry.baseType = *type;
    }
    if (parts.size() > 2) entry.cardinality = cardinality(parts[2]);
    return entry;
  }

  Cardinality cardinality(std::string_view token) const {
    auto c = valueOf<Cardinality>(kCardinalities, token);
    if (!c) fail("unknown cardinality '" + std::string(token) + "'");
    return *c;
  }

  void parseLink(const Tokens& tokens) {
    size_t next = 1;
    LinkEnd first = linkEnd(tokens, next);
    LinkEnd second = linkEnd(tokens, next);
    // Both ends have moved next past their own words, so exactly one token, the kind, must be
    // left.
    if (next + 1 != tokens.size()) fail("expected: link <end> <end> <kind>");
    auto kind = valueOf<LinkKind>(kLinkKinds, tokens[next]);
    if (!kind) fail("unknown link kind '" + std::string(tokens[next]) + "'");
    table_.links.push_back({first, second, *kind});
  }

  // <Class>.<role> <card> [ordered] [hides], read from tokens[next...]; advances `next`.
  LinkEnd linkEnd(const Tokens& tokens, size_t& next) const {
    if (next + 2 > tokens.size()) fail("expected: link <Class>.<role> <card> ... <kind>");
    auto [owner, role] = qualifiedMember(tokens[next], "role");
    LinkEnd end{owner, role, cardinality(tokens[next + 1]), false, false};
    next += 2;
    // The flags may come in either order. The first other word stops the loop and is left for the
    // caller as the next end or the link kind.
    for (; next < tokens.size(); ++next) {
      if (tokens[next] == "ordered")
        end.ordered = true;
      else if (tokens[next] == "hides")
        end.hidesInherited = true;
      else
        break;
    }
    return end;
  }

  void parseDialog(const Tokens& tokens) {
    // A lone "dialog" gives an empty form, which matches no branch and ends in the usage message.
    std::string_view form = tokens.size() > 1 ? tokens[1] : std::string_view{};
    DialogAnnotations& dialog = table_.dialog;
    if (form == "platform" && tokens.size() == 4) {
      dialog.platformClasses.push_back({name(tokens[2]), name(tokens[3])});
    } else if (form == "value" && tokens.size() > 3) {
      auto type = valueOf<ValueType>(kValueTypes, tokens[2]);
      if (!type) fail("unknown value type '" + std::string(tokens[2]) + "'");
      for (size_t i = 3; i < tokens.size(); ++i) dialog.valueTypes.push_back({name(tokens[i]), *type});
    } else if (form == "outside" && tokens.size() > 2) {
      for (size_t i = 2; i < tokens.size(); ++i) {
        auto [owner, member] = qualifiedMember(tokens[i]);
        dialog.outside.push_back({owner, member});
      }
    } else if (form == "linkset" && tokens.size() == 4) {
      auto [owner, role] = qualifiedMember(tokens[2]);
      dialog.linkSets.push_back({owner, role, name(tokens[3])});
    } else {
      fail("expected: dialog platform <Class> <Name> | dialog value <type> <attribute>... | "
           "dialog outside <Class>.<member>... | dialog linkset <Class>.<role> <Class>");
    }
  }

  // "<Class>.<member>" split at its last dot.
  std::pair<std::string_view, std::string_view> qualifiedMember(std::string_view token,
                                                                const char* what = "member") const {
    // Names cannot contain a dot, so "A.b.c" splits into "A.b" and "c" and is then refused for its
    // owner.
    size_t dot = token.rfind('.');
    if (dot == std::string_view::npos)
      fail("expected <Class>.<" + std::string(what) + ">, not '" + std::string(token) + "'");
    return {name(token.substr(0, dot)), name(token.substr(dot + 1))};
  }

  ParsedTable& table_;
  int line_;
};

}  // namespace

ParseError::ParseError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

// The string sits on the heap so that moving the ParsedTable leaves its characters in place; a
// short string held directly could move with the object and leave the entries' views dangling.
ParsedTable::ParsedTable(std::string text)
    : text_(std::make_unique<const std::string>(std::move(text))) {}

ParsedTable parseTable(std::string text) {
  ParsedTable table(std::move(text));
  std::string_view rest = table.text();
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // file.
  for (int line = 1; !rest.empty(); ++line) {
    size_t end = rest.find('\n');
    std::string_view content = rest.substr(0, end);
    // Without a final newline the rest becomes empty, which ends the loop after this line.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // A comment may start anywhere in a line; when there is none, find returns npos and substr
    // keeps the whole line.
    content = content.substr(0, content.find("//"));
    Tokens tokens = splitWords(content);
    if (!tokens.empty()) LineParser(table, line).parse(tokens);
  }
  return table;
}

}  // namespace toolmm::format
