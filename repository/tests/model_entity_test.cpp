/*
 * Checks how types, packages and views are named, nested, protected and deleted inside one model.
 * The tests move entities between packages and then ask again, because full names, read-only state
 * and view membership are found through the enclosing packages. Renaming and deletion must also
 * keep the model's name index, type lists and cross references in step.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "repository/my_index.h"

namespace {

using model_test::ModelFixture;

class NamedEntities : public ModelFixture {
 protected:
  // Package A holds B, B holds the object type N.
  MyPackage* a = new MyPackage(model.get(), 0, u"A");
  MyPackage* b = new MyPackage(model.get(), 0, u"B");
  MyObjType* n = ObjType(u"N");

  void SetUp() override {
    b->SetPackage(a);
    n->SetPackage(b);
  }

  // Lookup sets the cursor and returns the number of hits, and IdAt reads them relative to that
  // cursor. An unknown name gives an empty list.
  std::vector<int32_t> IdsNamed(const WideString& name) const {
    MyIndexCursor cursor;
    std::vector<int32_t> ids;
    const int32_t count = model->nameIndex().Lookup(cursor, name);
    for (int32_t i = 0; i < count; ++i) ids.push_back(model->nameIndex().IdAt(cursor, i));
    return ids;
  }
};

TEST_F(NamedEntities, FullNameJoinsTheEnclosingPackages) {
  EXPECT_EQ(n->FullName(), u"A::B::N");
  EXPECT_EQ(a->FullName(), u"A");
  n->SetPackage(nullptr);
  EXPECT_EQ(n->FullName(), u"N");
}

TEST_F(NamedEntities, VisibleNameFallsBackToName) {
  EXPECT_EQ(n->GetVisibleName(), u"N");
  n->VisibleName = u"Node";
  EXPECT_EQ(n->GetVisibleName(), u"Node");
}

// The walk starts at the enclosing package, so N belongs to B and through it to A, but B does not
// belong to itself.
TEST_F(NamedEntities, BelongsBelongsToCountsEveryEnclosingPackageButNotItself) {
  EXPECT_TRUE(n->BelongsBelongsTo(a->id()));
  EXPECT_TRUE(n->BelongsBelongsTo(b->id()));
  EXPECT_FALSE(b->BelongsBelongsTo(b->id()));
  EXPECT_FALSE(a->BelongsBelongsTo(b->id()));
}

// An empty view list, or no package at all, means no restriction. Once B lists V1 and V2 only
// these count, and the position is the index in that list: 1 for V2.
TEST_F(NamedEntities, ViewMembershipConsultsOnlyTheOwningPackage) {
  auto* v1 = new MyView(model.get(), 0, u"V1");
  auto* v2 = new MyView(model.get(), 0, u"V2");
  auto* v3 = new MyView(model.get(), 0, u"V3");
  EXPECT_TRUE(n->BelongsToView(v1->id())) << "a package without views lists every view";
  a->views = {v3};
  b->views = {v1, v2};
  int32_t position = -1;
  EXPECT_TRUE(n->BelongsToView(v2->id(), &position));
  EXPECT_EQ(position, 1);
  EXPECT_FALSE(n->BelongsToView(v3->id())) << "the outer package's views do not count";
  n->SetPackage(nullptr);
  EXPECT_TRUE(n->BelongsToView(v3->id()));
}

// Only A is marked, yet the mark reaches N two levels down.
TEST_F(NamedEntities, AnOuterReadOnlyPackageForbidsDeletion) {
  a->readOnly = true;
  EXPECT_TRUE(n->IsReadOnly());
  EXPECT_TRUE(b->IsReadOnly());
  EXPECT_FALSE(n->CanDelete(false));
  ExpectBox(u"Can't delete \"A::B::N\".\r\n It is located in a read-only package.");
  EXPECT_FALSE(n->CanDelete(true));
  // Two refusals but one box: CanDelete(false) answers without telling the user.
  EXPECT_EQ(BoxCount(), 1u);
  EXPECT_EQ(platform::testing::testUi().messages()[0].caption, u"OXU_REP");
}

// With both B and P inside, the package is named first. Each step removes the reported content, so
// the next obstacle comes to light until A is empty.
TEST_F(NamedEntities, APackageReportsWhatItContainsInAFixedOrder) {
  auto* p = PropType(u"P");
  p->SetPackage(a);
  ExpectBox(u"Can't delete package \"A\".\r\n It contains package \"A::B\".");
  EXPECT_FALSE(a->CanDelete(true));
  b->SetPackage(nullptr);
  ExpectBox(u"Can't delete package \"A\".\r\n It contains property type \"A::P\".");
  EXPECT_FALSE(a->CanDelete(true));
  p->SetPackage(nullptr);
  n->SetPackage(a);
  ExpectBox(u"It contains object type \"A::N\".");
  EXPECT_FALSE(a->CanDelete(true));
  n->SetPackage(nullptr);
  EXPECT_TRUE(a->CanDelete(true));
}

TEST_F(NamedEntities, AViewUsedByAPackageCannotBeDeleted) {
  auto* v = new MyView(model.get(), 0, u"V");
  b->views = {v};
  ExpectBox(u"Can't delete view \"V\". It is used in package \"A::B\".");
  EXPECT_FALSE(v->CanDelete(true));
  b->views.clear();
  EXPECT_TRUE(v->CanDelete(true));
}

// N was created before Other, so it can stand last in the list only if a real change of name moved
// it there. The name index must drop the old name and find the unchanged id under the new one.
TEST_F(NamedEntities, RenamingKeepsTheIdAndMovesTheEntityToTheEnd) {
  MyObjType* other = ObjType(u"Other");
  const int32_t id = n->id();
  n->Rename(u"N");
  EXPECT_EQ(model->objTypes().back(), other) << "the same name changes nothing";
  n->Rename(u"Renamed");
  EXPECT_EQ(n->id(), id);
  EXPECT_EQ(model->objTypes().back(), n);
  EXPECT_EQ(model->GetTypeById(myCat_ObjType, id), n);
  EXPECT_TRUE(IdsNamed(u"N").empty());
  EXPECT_EQ(IdsNamed(u"Renamed"), std::vector<int32_t>{id});
}

// Destructors clear the references others hold. N does not move up into A when B is deleted; it
// ends up in no package, so its full name loses the whole prefix.
TEST_F(NamedEntities, DeletingAPackageOrViewLeavesNoReferenceToIt) {
  auto* v = new MyView(model.get(), 0, u"V");
  b->views = {v};
  delete v;
  EXPECT_TRUE(b->views.empty());
  delete b;
  EXPECT_EQ(n->package(), nullptr);
  EXPECT_EQ(n->FullName(), u"N");
}

// A lies in B and B in A. The id 12345 belongs to neither, so the walk cannot end on a match and
// has to notice the loop. The full name need only be non-empty.
TEST_F(NamedEntities, APackageLoopDoesNotHangNameWalks) {
  a->SetPackage(b);
  EXPECT_FALSE(a->BelongsBelongsTo(12345));
  EXPECT_FALSE(n->IsReadOnly());
  EXPECT_FALSE(n->FullName().empty());
}

}  // namespace
