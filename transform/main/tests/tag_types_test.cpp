// The tag types of stereotypes: the lines of a "Tags" text as tag names, their deletion, and
// the update from a stereotype element's fields that keeps the tag types still listed.
#include "repository/oxu_rep.h"
#include "support/stereotype_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

class TagTypes : public main_testing::StereotypeToolTest {
 protected:
  void addTags(int32_t item, const std::string& tags) {
    procedure<void (*)(T7_Var_2, std::string)>("addTags")(cursorOn("ChoiceItem", item), tags);
  }
  // The procedure takes its cursor by reference, unlike the other tag procedures. The cast has to
  // match that signature, and the call needs a named cursor.
  void updateTags(int32_t field) {
    const auto update = procedure<void (*)(T7_Var_2&)>("updateTags");
    T7_Var_2 cursor = cursorOn("Compartment", field);
    update(cursor);
  }
  Texts tagNames(int32_t item) { return valuesOf(partnersOf(item, "tag"), "id"); }
  // An element stereotype "Entity" of base "Class" with the tags text.
  int32_t entityElement(const std::string& tags) {
    return stereotypeElement("NodeStereotype", {{"Base type", "Class"}, {"Stereotype name", "Entity"}, {"Tags", tags}});
  }
};

struct TagsCase {
  std::string text;
  Texts names;
};

TEST_F(TagTypes, EveryLineIsOneTagTypeNamedAsTyped) {
  // A line end closes a line and does not separate two: "A\n" gives one name, "\n" gives one empty
  // name and "" none. A CR is dropped at the end of a line, as in "A\r", but stays inside one, as
  // in "A\rB". Blanks, repeated names and long lines are kept as typed.
  const std::vector<TagsCase> cases{
      {"A\nB", {"A", "B"}},       {"A\n", {"A"}},           {"A\n\nB", {"A", "", "B"}},
      {"\n", {""}},               {"", {}},                  {" A ", {" A "}},
      {"A\r\nB\r\n", {"A", "B"}}, {"A\nA", {"A", "A"}},      {"A\r", {"A"}},
      {"\nA", {"", "A"}},         {"A\rB", {"A\rB"}},        {std::string(5000, 'x'), {std::string(5000, 'x')}}};
  for (const TagsCase& c : cases) {
    // Each case gets a fresh item, so the tags of an earlier case cannot be counted with its own.
    const int32_t item = newChoiceItem(classStereotypes, "Entity");
    addTags(item, c.text);
    const Ids tagTypes = partnersOf(item, "tag");
    EXPECT_EQ(valuesOf(tagTypes, "id"), c.names) << testing::PrintToString(c.text);
    EXPECT_EQ(valuesOf(tagTypes, "caption"), c.names) << testing::PrintToString(c.text);
    Texts prefixes;
    for (const std::string& name : c.names) prefixes.push_back(name + "=");
    EXPECT_EQ(valuesOf(tagTypes, "adornmentPrefix"), prefixes) << testing::PrintToString(c.text);
    for (int32_t tagType : tagTypes) EXPECT_TRUE(partnersOf(tagType, "elemType").empty());
  }
}

// Without a stereotype each tag type is made and left unlinked, which the trace marks.
TEST_F(TagTypes, ALinkNotMadeIsMarkedInTheTrace) {
  ui().answerMessage(platform::ButtonOk, u"Null in AddLink.");
  addTags(0, "A");
  EXPECT_EQ(lastTracedCall("addTags"),
            (Texts{"   0 : procedure addTags", "    stereotype =  null ", "    tags = \"A\"",
                   "   3 : a tag type for the line \"A\"", "", "!!! Link was not created", "", "   0 : end",
                   "Return from  addTags "}));
  EXPECT_EQ(boxTexts(), Texts{"Null in AddLink."});
}

TEST_F(TagTypes, DeletingRemovesEveryTagTypeOnce) {
  const int32_t item = newChoiceItem(classStereotypes, "Entity");
  addTags(item, "A\nB\nA");
  // The ids are kept because the item's links are gone after the deletion, and the objects could
  // not be looked up any more.
  const Ids tagTypes = partnersOf(item, "tag");
  procedure<void (*)(T7_Var_2)>("deleteTags")(cursorOn("ChoiceItem", item));
  EXPECT_TRUE(partnersOf(item, "tag").empty());
  for (int32_t tagType : tagTypes) EXPECT_FALSE(ObjectExists(tagType));
  EXPECT_TRUE(ObjectExists(item));
  // A null stereotype has nothing to delete and must be accepted.
  procedure<void (*)(T7_Var_2)>("deleteTags")(cursorOn("ChoiceItem", 0));
}

TEST_F(TagTypes, AnUpdateKeepsTheTagTypesStillListedWithTheirTaggedValues) {
  const int32_t item = newChoiceItem(classStereotypes, "Entity");
  const int32_t element = entityElement("A\nB\nC");
  updateTags(fieldOf(element, "Tags"));
  const Ids before = partnersOf(item, "tag");
  ASSERT_EQ(before.size(), 3u);
  // A model element's tagged values, one compartment per tag type.
  const int32_t tagged = createObject("Compartment");
  // Each tagged value points to its tag type. If the update deleted and remade the types for A and
  // C, these values would lose theirs, which is why unchanged names keep their objects.
  procedure<void (*)(T7_Var_2, T7_Var_2)>("add_tagged_values")(cursorOn("Compartment", tagged),
                                                                cursorOn("ChoiceItem", item));
  const Ids values = partnersOf(tagged, "subCompartment");
  ASSERT_EQ(values.size(), 3u);
  // From A, B, C to A, X, C: the objects for A and C stay, B's is deleted and X gets a new one in
  // second place.
  main_test_kit::setAttr(fieldOf(element, "Tags"), "value", "A\nX\nC");
  updateTags(fieldOf(element, "Tags"));
  const Ids after = partnersOf(item, "tag");
  EXPECT_EQ(tagNames(item), (Texts{"A", "X", "C"}));
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_FALSE(ObjectExists(before[1]));
  EXPECT_EQ(partnerOf(values[0], "compartType"), before[0]);
  EXPECT_EQ(partnerOf(values[2], "compartType"), before[2]);
}

TEST_F(TagTypes, AnUpdateFollowsTheLineOrderAndPairsRepeatedNamesByOccurrence) {
  const int32_t item = newChoiceItem(classStereotypes, "Entity");
  const int32_t element = entityElement("A\nB\nA");
  updateTags(fieldOf(element, "Tags"));
  const Ids before = partnersOf(item, "tag");
  ASSERT_EQ(before.size(), 3u);
  // Before, the tag types are A, B and a second A. The new lines are B and A: B takes the old B, A
  // takes the first A, and the second A finds no line and is deleted. The links follow the lines,
  // so B comes first.
  main_test_kit::setAttr(fieldOf(element, "Tags"), "value", "B\r\nA\r\n");
  updateTags(fieldOf(element, "Tags"));
  EXPECT_EQ(partnersOf(item, "tag"), (Ids{before[1], before[0]}));
  EXPECT_FALSE(ObjectExists(before[2]));
  main_test_kit::setAttr(fieldOf(element, "Tags"), "value", "");
  updateTags(fieldOf(element, "Tags"));
  EXPECT_TRUE(partnersOf(item, "tag").empty());
}

TEST_F(TagTypes, EveryMatchingBaseWithTheStereotypeIsUpdated) {
  const int32_t first = newChoiceItem(classStereotypes, "Entity");
  const int32_t twin = newChoiceItem(classStereotypes, "Entity");
  const int32_t other = newChoiceItem(actorStereotypes, "Entity");
  const int32_t renamed = newChoiceItem(actorStereotypes, "entity");
  // The element's base is "Class", but the actor stereotypes are updated as well. In a list with
  // two items called Entity the first one gets the tags.
  updateTags(fieldOf(entityElement("T"), "Tags"));
  EXPECT_EQ(tagNames(first), Texts{"T"});
  EXPECT_EQ(tagNames(other), Texts{"T"});
  EXPECT_TRUE(tagNames(twin).empty()) << "only the first of a name";
  EXPECT_TRUE(tagNames(renamed).empty()) << "names are compared case-sensitively";
  EXPECT_NE(partnersOf(first, "tag"), partnersOf(other, "tag")) << "each gets tag types of its own";
}

TEST_F(TagTypes, AnUpdateWithoutBaseOrOfACompartmentStereotypeLeavesElementBasesAlone) {
  const int32_t item = newChoiceItem(classStereotypes, "Entity");
  // Neither of these two elements finds a base: the first has none, and "class" in the second
  // differs from "Class" in case.
  updateTags(fieldOf(stereotypeElement("NodeStereotype", {{"Stereotype name", "Entity"}, {"Tags", "T"}}), "Tags"));
  updateTags(fieldOf(stereotypeElement("NodeStereotype", {{"Base type", "class"}, {"Stereotype name", "Entity"},
                                                          {"Tags", "T"}}),
                     "Tags"));
  // A compartment stereotype never reads "Base type".
  const int32_t compartmentStereotype =
      stereotypeElement("CompartmentStereotype", {{"Base element type", "Class"}, {"Base compartment type", "ClassName"},
                                                  {"Stereotype name", "Entity"}, {"Tags", "T"}});
  // This item belongs to a compartment type's stereotypes, where the base of the compartment
  // stereotype leads; the class item has the same name and must stay untouched.
  const int32_t nameItem = newChoiceItem(nameStereotypes, "Entity");
  updateTags(fieldOf(compartmentStereotype, "Tags"));
  EXPECT_TRUE(tagNames(item).empty());
  EXPECT_EQ(tagNames(nameItem), Texts{"T"});
  T7_Var_2 none = cursorOn("Compartment", 0);
  procedure<void (*)(T7_Var_2&)>("updateTags")(none);
}

TEST_F(TagTypes, ClearingEmptiesEveryTopLevelTagsField) {
  const int32_t element = entityElement("A");
  // A second field of the same type directly under the element; clearing must not stop at the
  // first.
  const int32_t second = createObject("Compartment");
  link("Element", "compartment", element, second);
  link("Compartment", "compartType", second, fieldType("NodeStereotype", "Tags"));
  main_test_kit::setAttr(second, "value", "B");
  // This one has the Tags type too but stands under another field. Clearing looks at the element's
  // direct compartments, so its value stays.
  const int32_t nested = createObject("Compartment");
  link("Compartment", "subCompartment", fieldOf(element, "Stereotype name"), nested);
  link("Compartment", "compartType", nested, fieldType("NodeStereotype", "Tags"));
  main_test_kit::setAttr(nested, "value", "C");
  // The cursor stands on the "Base type" field, so the procedure goes from there to the element
  // before it looks for Tags fields.
  procedure<void (*)(T7_Var_2)>("clearTags")(cursorOn("Compartment", fieldOf(element, "Base type")));
  EXPECT_EQ(attrOf(fieldOf(element, "Tags"), "value"), "");
  EXPECT_EQ(attrOf(second, "value"), "");
  EXPECT_EQ(attrOf(nested, "value"), "C");
  EXPECT_EQ(attrOf(fieldOf(element, "Stereotype name"), "value"), "Entity");
}

TEST_F(TagTypes, TheTagsFieldUpdatesTheStereotypeWhenEntered) {
  const int32_t item = newChoiceItem(classStereotypes, "Entity");
  const int32_t element = entityElement("");
  // Entering the text runs the update through the field itself; no procedure is called by name
  // here.
  enter(fieldOf(element, "Tags"), "Weight\nColour");
  EXPECT_EQ(tagNames(item), (Texts{"Weight", "Colour"}));
  const Ids kept = partnersOf(item, "tag");
  // The text written back with CR LF line ends, as the class-diagram transformations write it.
  enter(fieldOf(element, "Tags"), "Weight\r\nColour\r\n");
  // The extra CR LF ends one more line, an empty one, and adds a third tag type with an empty
  // name. The first two are still the objects made by the first entry.
  enter(fieldOf(element, "Tags"), "Weight\r\nColour\r\n\r\n");
  EXPECT_EQ(tagNames(item), (Texts{"Weight", "Colour", ""}));
  const Ids after = partnersOf(item, "tag");
  EXPECT_EQ(Ids(after.begin(), after.begin() + 2), kept);
}

}  // namespace
