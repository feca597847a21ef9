// The combo boxes of an element type's properties tab that choose the identifying compartment
// type, the diagram type to navigate to and the palette line, and the handlers that store the
// first two when the focus leaves them.
#include <algorithm>

#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using Filler = std::string (*)(T7_Var_2, T7_Var_2);

// The combo box is a loose object that belongs to no form; the fillers and handlers get it
// directly, so most tests need no open dialog.
class TypeLinkCombos : public main_testing::TypeDialogTest {
 protected:
  void SetUp() override {
    TypeDialogTest::SetUp();
    combo = createObject("D#ComboBox");
  }

  static int32_t captioned(const char* className, const std::string& caption) {
    const int32_t object = createObject(className);
    setAttr(object, "caption", caption);
    return object;
  }
  // The new type is linked at once, so the order of the calls is the order in which the tests
  // expect the types to be listed and searched.
  int32_t compartTypeOf(const std::string& typeId, const std::string& caption) const {
    const int32_t compartType = captioned("CompartType", caption);
    link("ElemType", "compartType", type(typeId), compartType);
    return compartType;
  }
  // The filler adds the items to the combo box and returns the text it should show; it is the
  // return value, not an attribute of the box, that the tests compare.
  std::string fill(const char* filler, const std::string& typeId) {
    return procedure<Filler>(filler)(cursorOn("D#ComboBox", combo), cursorOn("ElemType", type(typeId)));
  }
  Texts items() const {
    Texts values;
    for (int32_t item : partnersOf(combo, "item")) values.push_back(attrOf(item, "value"));
    return values;
  }
  // The text is set before the handler runs, because the handler takes the choice from it.
  void leave(const char* handler, const std::string& text) {
    setAttr(combo, "text", text);
    handle(handler, combo);
  }
  static Texts captionsOf(const Ids& objects) {
    Texts captions;
    for (int32_t object : objects) captions.push_back(attrOf(object, "caption"));
    return captions;
  }

  int32_t combo = 0;
};

// The type starts without compartment types, which gives no items and an empty text. Later "Kind"
// is returned because it is the identity, although "Name" comes first in the list; no item is
// linked as selected.
TEST_F(TypeLinkCombos, IdentityListsTheTypesOwnCompartmentTypesAndShowsTheIdentity) {
  EXPECT_EQ(fill("add_identity_comboBox_items", "Seed"), "");
  EXPECT_TRUE(items().empty());
  compartTypeOf("Seed", "Name");
  const int32_t kind = compartTypeOf("Seed", "Kind");
  link("ElemType", "identity", type("Seed"), kind);
  EXPECT_EQ(fill("add_identity_comboBox_items", "Seed"), "Kind");
  EXPECT_EQ(items(), (Texts{"Name", "Kind"}));
  EXPECT_TRUE(partnersOf(combo, "selected").empty());
}

TEST_F(TypeLinkCombos, NavigationListsEveryDiagramTypeAndShowsTheTarget) {
  const int32_t target = captioned("GraphDiagramType", "Target");
  link("ElemType", "target", type("Seed"), target);
  EXPECT_EQ(fill("add_navigate_comboBox_items", "Seed"), "Target");
  // The expected list is read from the repository, so diagram types the fixture already holds are
  // counted in, in repository order.
  EXPECT_EQ(items(), captionsOf(objectsOf("GraphDiagramType")));
}

// Only entries of exactly the line class are offered, not those of a class below it; a second
// fill replaces the first.
TEST_F(TypeLinkCombos, PaletteLinesAreListedOnceInPaletteOrder) {
  const int32_t diagramType = partnersOf(type("Flow"), "graphDiagramType").at(0);
  Ids palettes = partnersOf(diagramType, "palette");
  // The diagram type may come without a palette, and then gets one here, so that the entries below
  // have an owner.
  if (palettes.empty()) {
    palettes.push_back(createObject("Palette"));
    link("GraphDiagramType", "palette", diagramType, palettes.front());
  }
  // Earlier entries are unlinked from the palette so that the list compared below comes from the
  // five new ones alone.
  for (int32_t entry : partnersOf(palettes.front(), "paletteElement")) {
    DeleteLink(main_test_kit::roleId("Palette", "paletteElement"), palettes.front(), entry);
  }
  // The new class lies directly below PaletteLine, so a test by kind instead of by exact class
  // would let "Special" into the list.
  CreateObjectType(main_test_kit::classId("PaletteLine"), u"SpecialPaletteLine", u"");
  // Other kinds stand between the two lines, which shows that filtering keeps the palette's order:
  // of the five, "First" and "Second" remain.
  for (const auto& [className, caption] : std::vector<std::pair<const char*, std::string>>{
           {"PaletteBox", "Box"},
           {"PaletteLine", "First"},
           {"PalettePin", "Pin"},
           {"SpecialPaletteLine", "Special"},
           {"PaletteLine", "Second"}}) {
    link("Palette", "paletteElement", palettes.front(), captioned(className, caption));
  }
  for (int32_t entry : partnersOf(type("Flow"), "paletteElement")) setAttr(entry, "caption", "Flow entry");
  // The text shown is the caption of the type's own palette entry. The fixture may give Flow none,
  // and then an empty text is expected.
  const std::string shown = partnersOf(type("Flow"), "paletteElement").empty() ? "" : "Flow entry";
  EXPECT_EQ(fill("add_line_comboBox_items", "Flow"), shown);
  // The second call must leave two items, not four.
  EXPECT_EQ(fill("add_line_comboBox_items", "Flow"), shown);
  EXPECT_EQ(items(), (Texts{"First", "Second"}));
  EXPECT_TRUE(ui().messages().empty());
}

// Captions are listed as they are, equal ones each time.
TEST_F(TypeLinkCombos, EqualCaptionsAreEachListed) {
  compartTypeOf("Seed", "Same");
  compartTypeOf("Seed", "Same");
  EXPECT_EQ(fill("add_identity_comboBox_items", "Seed"), "");
  EXPECT_EQ(items(), (Texts{"Same", "Same"}));
  // A new combo box keeps the items of the first fill out of the count that follows.
  combo = createObject("D#ComboBox");
  captioned("GraphDiagramType", "Twin");
  captioned("GraphDiagramType", "Twin");
  fill("add_navigate_comboBox_items", "Seed");
  const Texts listed = items();
  // Twins are counted instead of comparing the whole list, since other diagram types may stand in
  // it as well.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "Twin"), 2);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeLinkCombos, PaletteLinesOfATypeWithoutDiagramTypeAreReported) {
  const int32_t loose = createObject("EdgeType");
  // This old item shows that the box is emptied even when the fill then fails: the error is
  // reported and no items are left.
  const int32_t old = createObject("D#Item");
  setAttr(old, "value", "old");
  link("D#ComboBox", "item", combo, old);
  ui().answerMessage(platform::ButtonOk, u"Error in add_line_comboBox_items");
  EXPECT_EQ(procedure<Filler>("add_line_comboBox_items")(cursorOn("D#ComboBox", combo), cursorOn("ElemType", loose)), "");
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(ui().messages().size(), 1u);
}

// The first compartment type of the caption becomes the identity; an empty text removes it.
TEST_F(TypeLinkCombos, LeavingTheIdentityComboRewritesTheLink) {
  const int32_t first = compartTypeOf("Seed", "Same");
  compartTypeOf("Seed", "Same");
  leave("add_delete_identity_link", "Same");
  EXPECT_EQ(partnersOf(type("Seed"), "identity"), (Ids{first}));
  // Leaving the box again with the same text must end with one identity link, not two.
  leave("add_delete_identity_link", "Same");
  EXPECT_EQ(partnersOf(type("Seed"), "identity"), (Ids{first}));
  leave("add_delete_identity_link", "");
  EXPECT_TRUE(partnersOf(type("Seed"), "identity").empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeLinkCombos, AnUnknownChoiceKeepsTheLinks) {
  const int32_t kind = compartTypeOf("Seed", "Kind");
  link("ElemType", "identity", type("Seed"), kind);
  const int32_t target = captioned("GraphDiagramType", "Target");
  link("ElemType", "target", type("Seed"), target);
  for (const char* handler : {"add_delete_identity_link", "add_delete_navigate_link"}) {
    // Both handlers report with the same text, so one expected message serves either round of the
    // loop.
    ui().answerMessage(platform::ButtonOk, u"Error in add_navigate_link");
    leave(handler, "Nothing");
  }
  EXPECT_EQ(partnersOf(type("Seed"), "identity"), (Ids{kind}));
  EXPECT_EQ(partnersOf(type("Seed"), "target"), (Ids{target}));
  EXPECT_EQ(ui().messages().size(), 2u);
}

// Equal captions: the first diagram type in repository order; the type is the active element's.
TEST_F(TypeLinkCombos, TheNavigationTargetIsTheFirstDiagramTypeOfTheCaption) {
  const int32_t first = captioned("GraphDiagramType", "Twin");
  captioned("GraphDiagramType", "Twin");
  openDialog(box);
  // The dialog is open on an element of type Seed while Flow is selected in the tree. The target
  // must still go to Seed, which shows that the handler does not go by the tree's selection.
  select(type("Flow"));
  leave("add_delete_navigate_link", "Twin");
  EXPECT_EQ(partnersOf(type("Seed"), "target"), (Ids{first}));
  EXPECT_TRUE(partnersOf(type("Flow"), "target").empty());
  leave("add_delete_navigate_link", "Twin");
  EXPECT_EQ(partnersOf(type("Seed"), "target"), (Ids{first})) << "an unchanged text keeps the target";
  leave("add_delete_navigate_link", "");
  EXPECT_TRUE(partnersOf(type("Seed"), "target").empty());
}

}  // namespace
