// The element-type dialog's tree shown offscreen by the dialog engine of the runtime folder, and
// what its "Close" writes back into the tool definition.
#include <QDialog>
#include <QTreeWidget>

#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "support/dialog_buttons.h"
#include "support/runtime_dialogs.h"
#include "support/type_tree_tool.h"

using main_test_kit::link;
using main_test_kit::partnersOf;

namespace {

using Ids = std::vector<int32_t>;

class TypeTreeShown : public main_testing::RuntimeDialogsTest<main_testing::TypeTreeTest> {
 protected:
  // The item's children as a shape of their texts.
  static std::string shapeBelow(const QTreeWidgetItem& item) {
    std::string shape;
    for (int i = 0; i < item.childCount(); ++i) {
      const QTreeWidgetItem& child = *item.child(i);
      const std::string below = shapeBelow(child);
      shape += (shape.empty() ? "" : " ") + child.text(0).toStdString() + (below.empty() ? "" : "(" + below + ")");
    }
    return shape;
  }
};

// S is a compartment type of the element type and stands below A as well: it shows under both
// with its sub-compartment type, and both places stay when the dialog closes.
TEST_F(TypeTreeShown, ATypeUnderTwoOwnersShowsUnderBothAndKeepsBothAfterClose) {
  addSeedTypes("A(S(S1)) B");
  link("ElemType", "compartType", type("Seed"), compartType("S"));
  std::string shown;
  platform::setModalHook([&shown](QDialog& dialog) {
    auto* tree = dialog.findChildren<QTreeWidget*>().last();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    shown = shapeBelow(*tree->topLevelItem(0));
    main_testing::press(dialog, "Close");
  });
  openDialog(box);
  VL_Mavo_Continue();
  EXPECT_EQ(shown, "A(S(S1)) B S(S1)");
  EXPECT_EQ(seedTypes(), "A(S(S1)) B S(S1)");
  EXPECT_EQ(partnersOf(compartType("S"), "parentCompartType"), Ids{compartType("A")});
  EXPECT_EQ(partnersOf(compartType("S"), "subCompartType"), Ids{compartType("S1")});
  EXPECT_EQ(boxCompartments(), "VQ#Name A B S");
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
