#pragma once
// The words of the table's text form for base types, cardinalities and link kinds, with the
// enumerator each stands for: the reader maps words to values, the code writer values to
// enumerator names.

#include "dialog.h"
#include "tool_metamodel/table.h"

#include <optional>
#include <span>
#include <string_view>

namespace toolmm::format {

template <typename Enum>
struct Word {
  std::string_view token;       // as written in the table
  std::string_view enumerator;  // as written in C++
  Enum value;
};

inline constexpr Word<BaseType> kBaseTypes[] = {
    {"String", "BaseType::String", BaseType::String},
    {"Integer", "BaseType::Integer", BaseType::Integer},
    {"Float", "BaseType::Float", BaseType::Float},
    {"Boolean", "BaseType::Boolean", BaseType::Boolean},
    {"DateTime", "BaseType::DateTime", BaseType::DateTime}};

inline constexpr Word<Cardinality> kCardinalities[] = {
    {"0..1", "Cardinality::ZeroOrOne", Cardinality::ZeroOrOne},
    {"1", "Cardinality::One", Cardinality::One},
    {"*", "Cardinality::Many", Cardinality::Many},
    {"1..*", "Cardinality::OneOrMore", Cardinality::OneOrMore}};

inline constexpr Word<LinkKind> kLinkKinds[] = {
    {"assoc", "LinkKind::Association", LinkKind::Association},
    {"comp", "LinkKind::Composition", LinkKind::Composition},
    {"dependent", "LinkKind::DependentAssociation", LinkKind::DependentAssociation}};

inline constexpr Word<ValueType> kValueTypes[] = {
    {"int", "ValueType::Int", ValueType::Int},
    {"float", "ValueType::Float", ValueType::Float},
    {"bool", "ValueType::Bool", ValueType::Bool},
    {"text", "ValueType::Text", ValueType::Text}};

template <typename Enum>
std::optional<Enum> valueOf(std::span<const Word<Enum>> words, std::string_view token) {
  for (const Word<Enum>& w : words)
    if (w.token == token) return w.value;
  return std::nullopt;
}

// Every value of the enumerations above has a word.
template <typename Enum>
std::string_view enumeratorOf(std::span<const Word<Enum>> words, Enum value) {
  for (const Word<Enum>& w : words)
    if (w.value == value) return w.enumerator;
  return {};
}

}  // namespace toolmm::format
