/*
 * Checks the pure row rules in three table-driven suites: which kind of field a row gets, how its
 * label is spelled, and how line breaks are normalised. Each suite pairs a case struct, holding
 * inputs and expected result, with one parameterised test. The PrintTo overloads let GoogleTest
 * name the inputs of a failing case in readable form.
 */
#include <gtest/gtest.h>

#include "platform/wide_string.h"
#include "rules/row_rules.h"

namespace {

using property::FieldKind;

struct KindCase {
  bool inputField, single, menu;
  FieldKind kind;
};
void PrintTo(const KindCase& c, std::ostream* out) {
  *out << "input " << c.inputField << " single " << c.single << " menu " << c.menu;
}

class FieldKindTest : public ::testing::TestWithParam<KindCase> {};

// Without an input field the other two flags don't matter. With one, single is decided before
// menu: {true, false, true} is still a Memo, and a Menu needs the three flags together.
TEST_P(FieldKindTest, FollowsInputFieldSingleAndMenu) {
  const KindCase& c = GetParam();
  EXPECT_EQ(property::fieldKindOf(c.inputField, c.single, c.menu), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FieldKindTest,
                         ::testing::Values(KindCase{false, false, false, FieldKind::None},
                                           KindCase{false, true, true, FieldKind::None},
                                           KindCase{true, false, false, FieldKind::Memo},
                                           KindCase{true, false, true, FieldKind::Memo},
                                           KindCase{true, true, false, FieldKind::Edit},
                                           KindCase{true, true, true, FieldKind::Menu}));

struct LabelCase {
  std::u16string name;
  bool inputField;
  std::u16string label;
};
void PrintTo(const LabelCase& c, std::ostream* out) {
  *out << "'" << platform::toUtf8(c.name) << "' input " << c.inputField;
}

class LabelTextTest : public ::testing::TestWithParam<LabelCase> {};

// A name that already ends in a colon gets no second one, and an empty name stays empty even
// before an input field.
TEST_P(LabelTextTest, GetsOneColonBeforeAnInputField) {
  EXPECT_EQ(property::labelTextOf(GetParam().name, GetParam().inputField), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTextTest,
                         ::testing::Values(LabelCase{u"Size", true, u"Size:"}, LabelCase{u"Size:", true, u"Size:"},
                                           LabelCase{u"Size", false, u"Size"}, LabelCase{u"", true, u""},
                                           LabelCase{u"Größe ∑", true, u"Größe ∑:"}));

struct BreakCase {
  std::u16string text;
  std::u16string crLf;
};
void PrintTo(const BreakCase& c, std::ostream* out) {
  // Breaks are spelled out, so u"a\r\nb" prints as aCRLFb instead of splitting the test output.
  for (char16_t ch : c.text) *out << (ch == u'\r' ? "CR" : ch == u'\n' ? "LF" : platform::toUtf8(std::u16string(1, ch)));
}

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {};

// CR LF counts as one break, but LF CR as two. In u"a\r\r\nb\n" the first CR stands alone and the
// next two characters form a pair, so two breaks follow the a and one follows the b.
TEST_P(LineBreakTest, EveryKindOfBreakBecomesOneCrLf) {
  EXPECT_EQ(property::withLineBreaks(GetParam().text, u"\r\n"), GetParam().crLf);
}

INSTANTIATE_TEST_SUITE_P(Breaks, LineBreakTest,
                         ::testing::Values(BreakCase{u"a\nb", u"a\r\nb"}, BreakCase{u"a\r\nb", u"a\r\nb"},
                                           BreakCase{u"a\rb", u"a\r\nb"}, BreakCase{u"a\n\rb", u"a\r\n\r\nb"},
                                           BreakCase{u"a\r\r\nb\n", u"a\r\n\r\nb\r\n"}, BreakCase{u"", u""},
                                           BreakCase{u"no break", u"no break"}));

}  // namespace
