// The foot of the element-type dialog: "Close" gives the box its name compartment back with the
// edited caption, sweeps what the edits left without owner and queues the form's closing;
// "Style" queues the editor's style dialog for the element. The dispatcher's cancel of a dialog
// closes it the same way.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

const Texts kOpened{"D#Command ShowModal", "D#Command Delete"};

class TypeDialogClosing : public main_testing::TypeDialogTest {
 protected:
  // The commands queued after the form's own.
  static Texts queuedAfterOpening() {
    const Texts names = queuedCommandNames();
    Texts after;
    for (const std::string& name : names) {
      if (name != kOpened[0] && name != kOpened[1]) after.push_back(name);
    }
    return after;
  }
  // The button of the foot row; 0 without form.
  static int32_t footButton(const std::string& id) {
    const Ids rows = form() == 0 ? Ids{} : partnersOf(form(), "component");
    return rows.empty() ? 0 : component(rows.back(), id);
  }
  void clickClose() { handle("close_property", footButton("Close")); }
  int32_t paletteEntry(int32_t palette, int32_t elemType) const {
    const int32_t entry = createObject("PaletteBox");
    link("Palette", "paletteElement", palette, entry);
    if (elemType != 0) link("PaletteElement", "elemType", entry, elemType);
    return entry;
  }
  int32_t palette() const {
    return partnersOf(partnersOf(type("Seed"), "graphDiagramType").at(0), "palette").at(0);
  }
};

TEST_F(TypeDialogClosing, TheBoxGetsItsNameBackWithTheTypedCaption) {
  openDialog(box);
  setAttr(type("Seed"), "caption", "Renamed");
  clickClose();
  EXPECT_EQ(partnersOf(box, "compartment"), Ids{nameCompartment});
  EXPECT_EQ(partnersOf(nameCompartment, "compartStyle"), Ids{nameStyle});
  EXPECT_EQ(partnersOf(nameCompartment, "compartType"), Ids{nameType}) << "one link, as before";
  EXPECT_EQ(attrOf(nameCompartment, "input"), "Renamed");
  EXPECT_FALSE(holdingAssociation());
  EXPECT_EQ(queuedAfterOpening(), (Texts{"D#Command Close", "OkCmd"}));
  EXPECT_EQ(ObjectExists(box), 1);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogClosing, ALineHasNoNameToGiveBack) {
  makeActive(line);
  openDialog(line);
  clickClose();
  EXPECT_FALSE(holdingAssociation());
  EXPECT_EQ(partnersOf(box, "compartment"), Ids{nameCompartment});
  EXPECT_EQ(queuedAfterOpening(), (Texts{"D#Command Close", "OkCmd"}));
  EXPECT_TRUE(ui().messages().empty());
}

// Rows, tabs and forms go in that order in one pass, two orphans in a row too; palette entries
// only from the edited type's palette.
TEST_F(TypeDialogClosing, OrphansAreSweptInOnePass) {
  const int32_t ownedEntry = paletteEntry(palette(), type("Flow"));
  const Ids orphanEntries{paletteEntry(palette(), 0), paletteEntry(palette(), 0)};
  const int32_t otherPalette = createObject("Palette");
  const int32_t otherOrphan = paletteEntry(otherPalette, 0);
  const int32_t keptForm = createObject("PropertyDiagram");
  const int32_t keptRow = createObject("PropertyRow");
  link("PropertyDiagram", "propertyRow", keptForm, keptRow);
  link("PropertyRow", "compartType", keptRow, nameType);
  const int32_t emptiedForm = createObject("PropertyDiagram");
  const int32_t emptiedTab = createObject("PropertyTab");
  link("PropertyDiagram", "propertyTab", emptiedForm, emptiedTab);
  Ids orphanRows;
  for (int i = 0; i < 2; ++i) {
    orphanRows.push_back(createObject("PropertyRow"));
    link("PropertyTab", "propertyRow", emptiedTab, orphanRows.back());
  }
  const int32_t tabForm = createObject("PropertyDiagram");
  const int32_t keptTab = createObject("PropertyTab");
  link("PropertyDiagram", "propertyTab", tabForm, keptTab);
  const int32_t tabRow = createObject("PropertyRow");
  link("PropertyTab", "propertyRow", keptTab, tabRow);
  link("PropertyRow", "compartType", tabRow, nameType);
  openDialog(box);
  clickClose();
  for (int32_t gone : {orphanEntries[0], orphanEntries[1], orphanRows[0], orphanRows[1], emptiedTab, emptiedForm}) {
    EXPECT_EQ(ObjectExists(gone), 0) << gone;
  }
  for (int32_t kept : {ownedEntry, otherOrphan, keptForm, keptRow, tabForm, keptTab, tabRow}) {
    EXPECT_EQ(ObjectExists(kept), 1) << kept;
  }
  EXPECT_TRUE(ui().messages().empty());
}

// A failure after the form's closing was queued skips the sweeps; before it, the form stays.
TEST_F(TypeDialogClosing, FailuresAreReportedAndTheNameStillComesBack) {
  openDialog(box);
  const int32_t orphan = createObject("PropertyRow");
  DeleteLink(main_test_kit::roleId("GraphDiagramType", "palette"), partnersOf(type("Seed"), "graphDiagramType").at(0),
             palette());
  ui().answerMessage(platform::ButtonOk, u"Error in close_property");
  clickClose();
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(queuedAfterOpening(), (Texts{"D#Command Close", "OkCmd"}));
  EXPECT_EQ(partnersOf(box, "compartment"), Ids{nameCompartment});
  EXPECT_EQ(ObjectExists(orphan), 1);

  ui().clear();
  makeActive(createObject("Node"));
  ui().answerMessage(platform::ButtonOk, u"Error in close_property");
  clickClose();
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(queuedAfterOpening(), (Texts{"D#Command Close", "OkCmd"})) << "nothing more: the form stays";
}

TEST_F(TypeDialogClosing, WithoutFormNothingHappens) {
  clickClose();
  EXPECT_TRUE(queuedCommandNames().empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogClosing, StyleQueuesTheStyleDialogEachTime) {
  openDialog(box);
  const int32_t style = footButton("Style");
  handle("open_style_box", style);
  handle("open_style_box", style);
  const Texts once{"AfterConfigCmd", "OkCmd", "DefaultStyleCmd", "StyleDialogCmd"};
  Texts twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(queuedAfterOpening(), twice);
  EXPECT_EQ(objectCount("D#Form"), 1);
  makeActive(createObject("Node"));
  ui().answerMessage(platform::ButtonOk, u"Error in open_style_box");
  handle("open_style_box", style);
  EXPECT_EQ(queuedAfterOpening(), twice);
  EXPECT_EQ(ui().messages().size(), 1u);
}

// A dialog's cancel closes the first form; an active element that stands for no type yet goes.
TEST_F(TypeDialogClosing, TheDispatchedCancelClosesTheForm) {
  openDialog(box);
  const int32_t untyped = nodeOf("diagramType");
  makeActive(untyped);
  removeEvents();
  setAttr(createObject("Event"), "info", "CancelButtonClick");
  callLibMain();
  EXPECT_EQ(queuedAfterOpening(), (Texts{"D#Command Close", "OkCmd"}));
  EXPECT_EQ(ObjectExists(untyped), 0);
  EXPECT_EQ(ObjectExists(box), 1);
}

}  // namespace
