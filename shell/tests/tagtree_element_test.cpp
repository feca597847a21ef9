/*
 * Checks the tree of elements and attributes in memory: lookup, order, moving and ownership. The
 * tests start from the same small tree and compare it with the text that describe() makes, or by
 * address where identity matters. Attributes and elements share one list of children and differ by
 * kind.
 */
#include <gtest/gtest.h>

#include "tagtree/element.h"
#include "tagtree_test_support.h"

namespace tagtree {
namespace {

using testing::describe;

// The names overlap on purpose: an attribute and two elements are called "Project" and one element
// "project", so a lookup that ignores kind or case finds the wrong child. The two pointers stay
// valid while children are added, because the list holds pointers to them.
class ElementTest : public ::testing::Test {
 protected:
  ElementTest() {
    root.CreateChild(TagKind::Attribute, "Project", "attribute");
    first = &root.CreateChild(TagKind::Element, "Project", "a");
    root.CreateChild(TagKind::Element, "project", "b");
    second = &root.CreateChild(TagKind::Element, "Project", "c");
  }
  TElement root{TagKind::Element, "Projects"};
  TElement* first = nullptr;
  TElement* second = nullptr;
};

TEST_F(ElementTest, CreatedChildrenKeepTheirOrderAndKnowTheirParent) {
  EXPECT_EQ(describe(&root), "Projects[Project=attribute](Project:\"a\" project:\"b\" Project:\"c\")");
  EXPECT_EQ(first->GetParent(), &root);
  EXPECT_EQ(root.GetParent(), nullptr);
}

TEST_F(ElementTest, LookupsSeeElementsOnlyAndCompareNamesExactly) {
  EXPECT_EQ(root.FindElement("Project"), first);
  EXPECT_EQ(root.FindElement("PROJECT"), nullptr);
  EXPECT_EQ(root.FindElements("Project"), (std::vector<TElement*>{first, second}));
  EXPECT_TRUE(root.FindElements("Missing").empty());
  EXPECT_EQ(root.FindElementWithValue("Project", "c"), second);
  // "b" belongs to "project" in lower case, and the next value belongs to the attribute.
  EXPECT_EQ(root.FindElementWithValue("Project", "b"), nullptr);
  EXPECT_EQ(root.FindElementWithValue("Project", "attribute"), nullptr);
}

TEST_F(ElementTest, GetOrAddElementAddsAnEmptyElementOnlyWhenMissing) {
  EXPECT_EQ(&root.GetOrAddElement("Project"), first);
  TElement& added = root.GetOrAddElement("Recent");
  EXPECT_EQ(&root.GetOrAddElement("Recent"), &added);
  EXPECT_EQ(root.GetChildren().back().get(), &added);
  EXPECT_TRUE(added.GetValue().empty());
}

TEST_F(ElementTest, AttributesAreReadSetAndAppended) {
  EXPECT_EQ(root.GetAttribute("Project"), "attribute");
  EXPECT_EQ(root.GetAttribute("project"), "");
  root.SetAttribute("Project", "changed");
  root.SetAttribute("version", "01");
  EXPECT_EQ(describe(&root),
            "Projects[Project=changed,version=01](Project:\"a\" project:\"b\" Project:\"c\")");
}

TEST_F(ElementTest, MoveChildPlacesTheChildAtTheIndexOrAtTheEnd) {
  // The index counts attributes too: at 0 the element stands even before the attribute, which
  // describe() does not show.
  root.MoveChild(*second, 0);
  EXPECT_EQ(describe(&root), "Projects[Project=attribute](Project:\"c\" Project:\"a\" project:\"b\")");
  EXPECT_EQ(root.GetChildren().front().get(), second);
  root.MoveChild(*second, 99);
  EXPECT_EQ(root.GetChildren().back().get(), second);
  TElement stranger(TagKind::Element, "Project");
  // An element that is not a child is ignored, and the four children remain.
  root.MoveChild(stranger, 0);
  EXPECT_EQ(root.GetChildren().size(), 4u);
}

TEST_F(ElementTest, RemoveChildHandsTheSubtreeBack) {
  first->CreateChild(TagKind::Element, "Inner", "x");
  std::unique_ptr<TElement> removed = root.RemoveChild(*first);
  ASSERT_EQ(removed.get(), first);
  EXPECT_EQ(removed->GetParent(), nullptr);
  EXPECT_EQ(describe(removed.get()), "Project:\"a\"(Inner:\"x\")");
  EXPECT_EQ(root.FindElement("Project"), second);
  // Once removed it is no child any more, so a second removal returns null. The caller owns it
  // until AddChild() takes it over.
  EXPECT_EQ(root.RemoveChild(*removed), nullptr);

  TElement& adopted = second->AddChild(std::move(removed));
  EXPECT_EQ(adopted.GetParent(), second);
}

}  // namespace
}  // namespace tagtree
