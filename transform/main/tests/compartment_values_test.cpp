// Values of compartments: the input with its adornments or notation, the spread into
// sub-compartments and parents, the default composition and decomposition, and the hooks.
#include "support/call_log.h"
#include "support/compartment_tool.h"

using head::testing::clearRecordedCalls;
using head::testing::recordedCalls;
using t7::T7_Var_2;

namespace {

using Calls = std::vector<std::string>;
using main_testing::Attributes;
using main_testing::Ids;

// Fields is split at "," into x, an optional #-prefixed y, and z; Tagged is adorned with
// "<<" and ">>" and names three hooks for a changed value.
class CompartmentValues : public main_testing::CompartmentToolTest {
 protected:
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Fields", {{"procCompose", "default_compose"}, {"procDecompose", "default_decompose"},
                            {"concatStyle", ","}}},
            {"", "Tagged", {{"adornmentPrefix", "<<"}, {"adornmentSuffix", ">>"},
                            {"procForcedValuesFieldEntered", "record_hook"}, {"procFieldEntered", "other_hook"},
                            {"procUpdateCompartmentDomain", "third_hook"}}}};
  }

  // X, Y and Z are added in the order in which pieces are handed out. The calls are cleared last,
  // so that a test sees just the hooks its own changes set off.
  void SetUp() override {
    CompartmentToolTest::SetUp();
    const Attributes plain = {{"procCompose", "default_compose"}};
    Attributes optional = plain;
    optional["adornmentPrefix"] = "#";
    addSubType(type("Fields"), "X", plain);
    addSubType(type("Fields"), "Y", optional);
    addSubType(type("Fields"), "Z", plain);
    box = newBox();
    fields = createCompartment(box, type("Fields"));
    tagged = createCompartment(box, type("Tagged"));
    clearRecordedCalls();
  }

  // Asks for the sub-compartments afresh on each call, in their link order, so the result lines up
  // with X, Y, Z.
  std::vector<std::string> subValues() const {
    std::vector<std::string> values;
    for (int32_t sub : subsOf(fields)) values.push_back(valueOf(sub));
    return values;
  }

  int32_t box = 0;
  int32_t fields = 0;
  int32_t tagged = 0;
};

// "name" gains both adornments, while "<<other>>" already has them and stays as typed, in the
// value as well as in the input.
TEST_F(CompartmentValues, AdornmentsAreAddedOnceAndHooksRunInOrder) {
  setValue(tagged, "name");
  EXPECT_EQ(inputOf(tagged), "<<name>>");
  EXPECT_EQ(recordedCalls(), (Calls{called("record_hook", tagged), called("other_hook", tagged),
                                    called("third_hook", tagged)}))
      << "forced values, field entered, domain update";
  setValue(tagged, "<<other>>");
  EXPECT_EQ(inputOf(tagged), "<<other>>") << "never doubled";
  EXPECT_EQ(valueOf(tagged), "<<other>>");
  setValue(tagged, "");
  EXPECT_EQ(inputOf(tagged), "") << "an empty value shows nothing, adornments notwithstanding";
}

TEST_F(CompartmentValues, AnEqualValueChangesNothingAndRunsNoHook) {
  setValue(tagged, "name");
  // The input is altered behind the tool's back as a marker: had the second, equal value been
  // processed, it would be "<<name>>" again.
  main_test_kit::setAttr(tagged, "input", "changed by hand");
  clearRecordedCalls();
  setValue(tagged, "name");
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_EQ(inputOf(tagged), "changed by hand");
}

// The item pairs the value "abstract" with the notation "{abstract}", which replaces the adorned
// form. "final" matches no item, so the adornments return and the link to the earlier item is
// dropped.
TEST_F(CompartmentValues, ANotationIsShownWithoutAdornments) {
  addChoiceItem(type("Tagged"), "abstract", "{abstract}");
  setValue(tagged, "abstract");
  EXPECT_EQ(inputOf(tagged), "{abstract}");
  EXPECT_EQ(partnerOf(tagged, "selectedItem"), main_test_kit::objectsOf("ChoiceItem").front());
  setValue(tagged, "final");
  EXPECT_EQ(inputOf(tagged), "<<final>>");
  EXPECT_EQ(partnerOf(tagged, "selectedItem"), 0);
}

// One typed value, the values expected in X, Y and Z after the split, and the text composed from
// them again.
struct DecomposeCase {
  const char* value;
  std::vector<std::string> pieces;
  const char* composed;
};

// The "#" decides whether Y gets a piece: in "x,z" the second piece lacks it, so Y stays empty and
// "z" goes to Z. The last field takes the whole rest, delimiters included, as "z,w,v" shows. In
// "a$b" the second piece reaches Y without its prefix, and composing adds it: "a,#b".
TEST_F(CompartmentValues, DecomposingSplitsAtTheDelimiterAndRecognisesOptionalFields) {
  const std::vector<DecomposeCase> cases = {
      {"x,#y,z", {"x", "#y", "z"}, "x,#y,z"},
      {"x,z", {"x", "", "z"}, "x,z"},
      {"x", {"x", "", ""}, "x"},
      {"x,#y,z,w,v", {"x", "#y", "z,w,v"}, "x,#y,z,w,v"},
      {"x,z,w", {"x", "", "z,w"}, "x,z,w"},
      {"", {"", "", ""}, ""},
      {"a$b", {"a", "b", ""}, "a,#b"},
  };
  for (const DecomposeCase& c : cases) {
    // The cases share one compartment, so each one must also clear what the previous left; "x"
    // after "x,z" has to empty Z.
    setValue(fields, c.value);
    EXPECT_EQ(subValues(), c.pieces) << c.value;
    EXPECT_EQ(procedure<std::string (*)(T7_Var_2, std::string)>("compose")(cursorOn("Compartment", fields), "direct"),
              c.composed)
        << "composing gives the typed value back: " << c.value;
  }
}

// The parent is joined from the inputs, not the values: Y holds "y" but adds "#y". Emptying Y
// empties its input too, and the prefix goes with it.
TEST_F(CompartmentValues, ASubcompartmentChangeRecomposesItsParents) {
  const Ids subs = subsOf(fields);
  setValue(subs[1], "y");
  EXPECT_EQ(inputOf(subs[1]), "#y");
  EXPECT_EQ(valueOf(fields), "#y");
  setValue(subs[0], "x");
  EXPECT_EQ(valueOf(fields), "x,#y");
  setValue(subs[1], "");
  EXPECT_EQ(valueOf(fields), "x") << "an empty input leaves no delimiter behind";
}

// A deleted leaf that composes to its own value still leaves its parent, which is composed
// without it; the parent would otherwise keep the deleted text and hand it to the next
// decomposition.
TEST_F(CompartmentValues, DeletingALeafRecomposesItsParent) {
  // The ids are taken once, before the deletion; the deleted one is not used afterwards.
  const Ids subs = subsOf(fields);
  setValue(subs[0], "x");
  setValue(subs[2], "z");
  ASSERT_EQ(valueOf(fields), "x,z");
  deleteCompartment(subs[2]);
  EXPECT_EQ(valueOf(fields), "x");
  EXPECT_EQ(inputOf(fields), "x");
}

// The typed "Z!" is the notation of an item of type Z. The split stores the item's value "zeta",
// while the input goes on showing "Z!".
TEST_F(CompartmentValues, DecomposingTurnsANotationIntoItsValue) {
  addChoiceItem(type("Z"), "zeta", "Z!");
  setValue(fields, "x,Z!");
  EXPECT_EQ(subValues(), (std::vector<std::string>{"x", "", "zeta"}));
  EXPECT_EQ(inputOf(subsOf(fields)[2]), "Z!");
}

// The delimiter appears only between two non-empty texts and is inserted as given, so the blank in
// ", " is kept.
TEST_F(CompartmentValues, JoiningIgnoresEmptyTexts) {
  const auto append = procedure<std::string (*)(std::string, std::string, std::string)>(
      "append_with_delimiter_ignoring_empty_strings");
  EXPECT_EQ(append("", "b", ","), "b");
  EXPECT_EQ(append("a", "", ","), "a");
  EXPECT_EQ(append("a", "b", ", "), "a, b");
}

}  // namespace
