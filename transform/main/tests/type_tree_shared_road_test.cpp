// A compartment type under two owners in the element-type dialog, walked as its user walks it:
// X is a compartment type of Seed and a sub-type of A, and the tree shows it at both places.
// Whichever of its nodes the user drags to, adds to or deletes, the tree shows the same below
// both, the tool definition says what the tree shows, and "Close" finds nothing amiss.
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "platform/wide_string.h"
#include "support/type_dialog_road.h"

using main_test_kit::link;

namespace {

using Drop = main_testing::TypeDialogRoadTest::Drop;

class SharedTypeRoad : public main_testing::TypeDialogRoadTest {
 protected:
  void SetUp() override {
    TypeDialogRoadTest::SetUp();
    addSeedTypes("A B X(C)");
    link("CompartType", "subCompartType", compartType("A"), compartType("X"));
  }

  // The walk from the opened dialog; the tree as shown after the script, the definition and
  // the box's compartments after "Close", and the tree of the dialog opened again.
  struct Outcome {
    std::string shown;
    std::string defined;
    std::string compartments;
    std::string reopened;
  };
  Outcome walked(const std::function<void(QDialog&)>& script) {
    Outcome outcome;
    EXPECT_TRUE(walk([&](QDialog& dialog) {
      EXPECT_EQ(shownShape(dialog), "A(X(C)) B X(C)") << "as it opens";
      script(dialog);
      outcome.shown = shownShape(dialog);
    }));
    outcome.defined = seedTypes();
    outcome.compartments = boxCompartments();
    EXPECT_TRUE(walk([&](QDialog& dialog) { outcome.reopened = shownShape(dialog); }));
    return outcome;
  }
  // The name field of the first tab, which shows the selected node's name, typed over key by key.
  static void renameSelected(QDialog& dialog, const QString& from, const QString& to) {
    QLineEdit* name = nullptr;
    for (QLineEdit* edit : tabs(dialog).currentWidget()->findChildren<QLineEdit*>()) {
      if (edit->isVisible() && edit->text() == from && name == nullptr) name = edit;
    }
    ASSERT_NE(name, nullptr) << "no name field showing " << from.toStdString();
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, to);
  }
  static void expectBox(const char* text) { ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text)); }
};

struct DragCase {
  const char* dragged;
  const char* target;
  Drop drop;
  const char* shape;
  const char* compartments;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.dragged << " to " << c.target; }

class SharedTypeDrags : public SharedTypeRoad, public testing::WithParamInterface<DragCase> {};

TEST_P(SharedTypeDrags, BothNodesAndTheDefinitionFollowTheDrop) {
  const DragCase c = GetParam();
  const Outcome outcome = walked([&](QDialog& dialog) { dragNode(dialog, c.dragged, c.target, c.drop); });
  EXPECT_EQ(outcome.shown, c.shape);
  EXPECT_EQ(outcome.defined, c.shape);
  EXPECT_EQ(outcome.compartments, c.compartments);
  EXPECT_EQ(outcome.reopened, c.shape);
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SharedTypeDrags,
    testing::Values(DragCase{"B", "Seed/X", Drop::On, "A(X(C B)) X(C B)", "VQ#Name A X"},
                    DragCase{"B", "A/X", Drop::On, "A(X(C B)) X(C B)", "VQ#Name A X"},
                    DragCase{"B", "Seed/X/C", Drop::Above, "A(X(B C)) X(B C)", "VQ#Name A X"},
                    DragCase{"B", "A/X/C", Drop::Above, "A(X(B C)) X(B C)", "VQ#Name A X"},
                    DragCase{"Seed/X/C", "B", Drop::On, "A(X) B(C) X", "VQ#Name A B X"},
                    DragCase{"A/X/C", "Seed", Drop::On, "A(X) B X C", "VQ#Name A B X C"},
                    DragCase{"A/X", "B", Drop::On, "A B(X(C)) X(C)", "VQ#Name A B X"}));

// A drop that would put a type below itself, beside a node of its own type, or below a second
// compartment type (which would take it from the first), goes back to where it came from, and
// the message says why.
struct RefusedCase {
  const char* dragged;
  const char* target;
  Drop drop;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.dragged << " to " << c.target; }

class SharedTypeRefusals : public SharedTypeRoad, public testing::WithParamInterface<RefusedCase> {};

TEST_P(SharedTypeRefusals, TheDropGoesBackAndNothingChanges) {
  const RefusedCase c = GetParam();
  expectBox(c.message);
  const Outcome outcome = walked([&](QDialog& dialog) { dragNode(dialog, c.dragged, c.target, c.drop); });
  EXPECT_EQ(outcome.shown, "A(X(C)) B X(C)");
  EXPECT_EQ(outcome.defined, "A(X(C)) B X(C)");
  EXPECT_EQ(outcome.compartments, "VQ#Name A B X");
  EXPECT_EQ(outcome.reopened, "A(X(C)) B X(C)");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SharedTypeRefusals,
    testing::Values(
        RefusedCase{"A", "Seed/X", Drop::On, "Error in tree_node_change, compartment type \"X\" would lie below itself."},
        RefusedCase{"A", "Seed/X/C", Drop::Below,
                    "Error in tree_node_change, compartment type \"X\" would lie below itself."},
        RefusedCase{"A/X", "Seed", Drop::On, "Error in tree_node_change, compartment type \"X\" stands there already."},
        RefusedCase{"Seed/X", "A", Drop::On, "Error in tree_node_change, compartment type \"X\" stands there already."},
        RefusedCase{"Seed/X", "B", Drop::On, "Error in tree_node_change, compartment type \"X\" lies below \"A\" already."}));

class SharedTypeButtons : public SharedTypeRoad, public testing::WithParamInterface<const char*> {};

TEST_P(SharedTypeButtons, DeleteChildTakesTheTypeFromBothPlaces) {
  const Outcome outcome = walked([](QDialog& dialog) {
    clickNode(dialog, GetParam());
    clickButton(dialog, "DeleteChild");
  });
  EXPECT_EQ(outcome.shown, "A B");
  EXPECT_EQ(outcome.defined, "A B");
  EXPECT_EQ(outcome.compartments, "VQ#Name A B");
  EXPECT_EQ(outcome.reopened, "A B");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_P(SharedTypeButtons, AddChildAddsBelowBothNodes) {
  const Outcome outcome = walked([](QDialog& dialog) {
    clickNode(dialog, GetParam());
    clickButton(dialog, "AddChild");
  });
  const char* shape = "A(X(C NewCompartment)) B X(C NewCompartment)";
  EXPECT_EQ(outcome.shown, shape);
  EXPECT_EQ(outcome.defined, shape);
  EXPECT_EQ(outcome.reopened, shape);
  EXPECT_TRUE(ui().messages().empty());
}

// A type renamed in the name field of the first tab, at whichever of its nodes, shows its new
// name at every node at once: the type X itself, or the child just added below one node of X.
TEST_P(SharedTypeButtons, ARenameShowsAtBothNodes) {
  const Outcome outcome = walked([](QDialog& dialog) {
    clickNode(dialog, GetParam());
    renameSelected(dialog, "X", "Y");
    EXPECT_EQ(shownShape(dialog), "A(Y(C)) B Y(C)");
    clickNode(dialog, GetParam() == std::string("A/X") ? "A/Y" : "Seed/Y");
    clickButton(dialog, "AddChild");
    renameSelected(dialog, "NewCompartment", "D");
  });
  EXPECT_EQ(outcome.shown, "A(Y(C D)) B Y(C D)");
  EXPECT_EQ(outcome.defined, "A(Y(C D)) B Y(C D)");
  EXPECT_EQ(outcome.reopened, "A(Y(C D)) B Y(C D)");
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(EitherNode, SharedTypeButtons, testing::Values("A/X", "Seed/X"));

}  // namespace
