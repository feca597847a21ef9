// A name kept at one place answers the same wide form as a fresh conversion, whatever order
// the names come in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repository/repository_calls.h"
#include "t7/kept_wide_name.h"

namespace {

// Asks each name in turn at one place and at the shared kept names, as a walk does between
// them, and checks both answers against a fresh conversion.
void expectFreshForms(t7::KeptWideName& kept, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::u16string fresh = t7::repository_calls::wide(name);
    EXPECT_EQ(std::u16string(kept.wide(name)), fresh) << name;
    EXPECT_EQ(std::u16string(t7::repository_calls::wideName(name + "x")), t7::repository_calls::wide(name + "x"));
  }
}

TEST(KeptWideName, NamesInEveryOrderAnswerTheirOwnWideForm) {
  const std::vector<std::vector<std::string>> orders = {
      {"next", "next", "next"},
      {"value", "next", "value", "next", "value"},
      {"a", "b", "c", "a", "b", "c", "c", "c", "a"},
      {"", "", "next", "", "next"},
      {"QRSTUVWX", "QRSTUVWY", "QRSTUVWX", "QRSTUVWY", "QRSTUVWY", "QRSTUVWX"},
      {"QRSTUVWXYZabcdefg", "QRSTUVWXqZabcdefg", "QRSTUVWXqZabcdefg", "QRSTUVWXYZabcdefg"},
      {"n\xe4me", "n\xe4me", "name", "name", "n\xe4me"},
  };
  for (const std::vector<std::string>& order : orders) {
    t7::KeptWideName kept;
    expectFreshForms(kept, order);
  }
}

// Two names of one length differing in one place only, at every length up to two words and
// beyond, asked alike and by turns.
TEST(KeptWideName, NamesDifferingInOnePlaceAreToldApartAtEveryLength) {
  for (size_t length = 1; length <= 18; ++length) {
    for (size_t place = 0; place < length; ++place) {
      const std::string name(length, 'q');
      std::string other = name;
      other[place] = 'r';
      t7::KeptWideName kept;
      expectFreshForms(kept, {name, name, other, other, name, other, name});
    }
  }
}

}  // namespace
