// Metamodel editing: link types, made, renamed and deleted as a pair with their inverse.
#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/metamodel/metamodel_editing.h"
#include "interface/session/session.h"
#include "repository/my_change_log.h"
#include "repository/my_heap.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

// Turns the exported link type calls into edits of the connected model. Creation resolves both
// object types, has MakePair build the two directions, records the pair in the change log if there
// is one, and then counts the edit. Deletion takes one of two routes: an unused pair is recorded
// and dropped, while a pair in use has its links stripped from the objects first. A record has to
// be written while both link types exist, because it reads their identifiers and list places. Zero
// is the answer for a refused edit.
struct LinkSide {
  int32_t type = 0;
  uint8_t cardinality = 0;
  uint8_t role = 0;
  uint8_t ordered = 0;
};

// A pair of a tool's classes made in a step goes with it and comes back with its redo.
void RecordPair(MyChangeKind kind, const MyLinkType& linkType) {
  // Without a change log, or for a link type that has no inverse, nothing is recorded. Creation
  // calls this after the pair is made and deletion before it is destroyed, since everything stored
  // here is read from the two living link types.
  MyModel& model = *linkType.model();
  MyChangeLog* log = model.changeLog();
  if (log == nullptr || linkType.InverseLinkType == nullptr) return;
  log->Record({kind, false, linkType.id(), linkType.InverseLinkType->id(), model.heap().Store(linkType.PairRecord()),
               model.ListPlaceOf(linkType), model.ListPlaceOf(*linkType.InverseLinkType)});
}

// Both sides must name existing object types, otherwise 0 comes back and neither the log nor the
// change count is touched. On success the answer is the identifier of the forward link type; the
// inverse is reached through InverseLinkType.
int32_t NewLinkTypePair(const char16_t* name, const char16_t* description, const char16_t* inverseName,
                        const LinkSide& side1, const LinkSide& side2) {
  MyModel* model = ConnectedModel();
  MyObjType* type1 = ObjTypeOf(side1.type);
  MyObjType* type2 = ObjTypeOf(side2.type);
  if (model == nullptr || type1 == nullptr || type2 == nullptr) return 0;
  MyLinkType* linkType =
      MyLinkType::MakePair(*model, 0, 0, TextOf(name), TextOf(inverseName), TextOf(description),
                           {type1, side1.cardinality, side1.role, side1.ordered},
                           {type2, side2.cardinality, side2.role, side2.ordered});
  if (linkType == nullptr) return 0;
  RecordPair(MyChangeKind::LinkTypePairCreated, *linkType);
  return Counted(*model, linkType->id());
}

// Objects keep no link of a link type that is gone; unlinking removes the partner's inverse
// entry as well.
void RemoveLinksOf(MyModel& model, MyLinkType& linkType) {
  // The partners are copied into a vector before any link is removed, so the removals cannot
  // disturb the walk over them.
  for (const MyObjType* type : model.objTypes()) {
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) {
      MyObject* object = type->GetInstanceByIndex(i);
      const std::vector<int32_t> partners = PartnersOf(object->id(), linkType.id());
      for (auto partner = partners.rbegin(); partner != partners.rend(); ++partner) {
        object->RemoveLink(&linkType, ObjectOf(*partner));
      }
    }
  }
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

int32_t CreateLinkType(const char16_t* name, const char16_t* description, const char16_t* inverseName,
                       int32_t sideType1, uint8_t cardinality1, uint8_t role1, uint8_t ordered1, int32_t sideType2,
                       uint8_t cardinality2, uint8_t role2, uint8_t ordered2) {
  return Guarded("CreateLinkType", 0, [&] {
    return NewLinkTypePair(name, description, inverseName, {sideType1, cardinality1, role1, ordered1},
                           {sideType2, cardinality2, role2, ordered2});
  });
}

// Creates the pair with both sides unordered, as the zero in each side says. The last three texts
// are accepted and ignored.
int32_t CreateLinkType1(const char16_t* name, const char16_t* description, const char16_t* inverseName,
                        int32_t sideType1, uint8_t cardinality1, uint8_t role1, int32_t sideType2,
                        uint8_t cardinality2, uint8_t role2, const char16_t*, const char16_t*, const char16_t*) {
  return Guarded("CreateLinkType1", 0, [&] {
    return NewLinkTypePair(name, description, inverseName, {sideType1, cardinality1, role1, 0},
                           {sideType2, cardinality2, role2, 0});
  });
}

int32_t UpdateLinkType2(int32_t linkTypeId, const char16_t* name, const char16_t* inverseName) {
  return Guarded("UpdateLinkType2", 0, [&] {
    return WithEntity(LinkTypeOf(linkTypeId), 0, [&](MyLinkType& linkType) {
      // Both names are set before the missing attributes are derived and the inverse is
      // synchronized, so those two steps work with the new names. Without an inverse, inverseName
      // goes unused.
      linkType.Rename(TextOf(name));
      if (linkType.InverseLinkType != nullptr) linkType.InverseLinkType->Rename(TextOf(inverseName));
      linkType.DeriveMissingAttributes();
      linkType.SynchronizeInverseLinkType();
      return Counted(*linkType.model(), 1);
    });
  });
}

// Answers 0 for an unknown identifier as well as for a refusal. DeleteLinkType does not ask this
// check; it removes the links of a type in use.
int32_t CanDeleteLinkType(int32_t id, uint8_t report) {
  return Guarded("CanDeleteLinkType", 0, [&] { return CanDeleteEntity(LinkTypeOf(id), report); });
}

// A pair no link uses goes as a step of the history; one in use ends the history, whose
// recorded links of it could no longer be replayed.
int32_t DeleteLinkType(int32_t id) {
  return Guarded("DeleteLinkType", 0, [&] {
    MyLinkType* linkType = LinkTypeOf(id);
    if (linkType == nullptr || !linkType->PairUnused() || linkType->model()->changeLog() == nullptr) {
      return DeleteEntity(linkType, RemoveLinksOf);
    }
    // Taken now because the change is counted after the link type has been destroyed.
    MyModel& model = *linkType->model();
    // Its package comes back with it.
    if (const MyPackage* package = linkType->package()) {
      // Written before the pair's own record, so that an undo going backwards makes the pair first
      // and then has something to put into the package.
      model.changeLog()->Record({MyChangeKind::PackageSet, false, linkType->id(), 0, package->id(), 0, 0});
    }
    RecordPair(MyChangeKind::LinkTypePairDeleted, *linkType);
    MyLinkType::DeleteUnusedPair(linkType);
    return Counted(model, 1);
  });
}
}
