#pragma once
// The changes of objects, values and links as the model makes them, each with what it takes to
// make it again or take it back: the model tells its change log of every one, and replays them
// on request.
#include <cstdint>

#include "repository/export.h"

class MyModel;

enum class MyChangeKind : uint8_t {
  ObjectCreated,
  ObjectDestroyed,
  ValueAdded,
  ValueRemoved,
  LinkAdded,
  LinkRemoved,
  TypeExtended,
  ReadSet,
  // An object type made through the interface: a class of a tool being defined; and one that
  // nothing used deleted through the interface, as when a class is renamed.
  ObjectTypeCreated,
  ObjectTypeDeleted,
  // An object type's super type set through the interface: a generalization of a tool's classes.
  SuperTypeSet,
  // A link type with its inverse made or deleted through the interface while no link of it
  // existed: an association of a tool's classes.
  LinkTypePairCreated,
  LinkTypePairDeleted,
  // A property type made through the interface, and one attached to or detached from an object
  // type: an attribute of a tool's class.
  PropTypeCreated,
  PropTypeAttached,
  PropTypeDetached,
  // A property type deleted through the interface, once the values of it are removed and every
  // object type has let it go (each recorded before): an attribute of a tool's class given
  // another type, or one released for another of its name.
  PropTypeDeleted,
  // A package made through the interface, and a type or package placed in one (or taken out of
  // it): the package of a tool's class named with "::"; and an empty package deleted.
  PackageCreated,
  PackageSet,
  PackageDeleted,
};

struct MyChange {
  MyChangeKind kind = MyChangeKind::ObjectCreated;
  // ObjectDestroyed: the object's read flag; ReadSet: the new flag.
  bool flag = false;
  int32_t object = 0;
  // The object type (for TypeExtended the new one, for ObjectTypeCreated, ObjectTypeDeleted and
  // SuperTypeSet the super type; 0 for none), property type or link type (for a link type pair the inverse),
  // or for PackageSet the new package (0 for none).
  int32_t type = 0;
  // The link partner, the heap offset of the value text (for ObjectTypeCreated and
  // ObjectTypeDeleted of the type's name, for a link type pair, PropTypeCreated, PropTypeDeleted or
  // PackageCreated or PackageDeleted of its record), or the former object type (for SuperTypeSet the former super
  // type, for PackageSet the former package).
  int32_t other = 0;
  // The place in the instance list of the type, among the object's values of the property
  // type, among the object's links of the link type (-1: the object held no entry), among
  // the object type's property types, or of the type or package made or deleted in the model's
  // list of them (for a link type pair, of the link type).
  int32_t position = 0;
  // The place in the former type's instance list, among the partner's links of the inverse
  // link type (-1: the partner held no entry), or of a link type pair's inverse in the model's
  // list of link types.
  int32_t otherPosition = 0;
};

class OXU_REP_API MyChangeLog {
 public:
  virtual ~MyChangeLog();
  virtual void Record(const MyChange& change) = 0;
  // Whether changes recorded now are kept: while not, a change that only a record could take
  // back (a type deleted) ends what the log holds instead.
  virtual bool Records() const { return true; }
  // What the log holds can no longer be replayed (the data were read anew, a type went).
  virtual void Forget() = 0;
};

// While one lives, the model's changes reach no change log.
class OXU_REP_API MyUnrecordedChanges {
 public:
  explicit MyUnrecordedChanges(MyModel& model);
  ~MyUnrecordedChanges();
  MyUnrecordedChanges(const MyUnrecordedChanges&) = delete;
  MyUnrecordedChanges& operator=(const MyUnrecordedChanges&) = delete;

 private:
  MyModel& model_;
};

// Replay without recording: Revert puts the model back as it was before the change, Reapply
// makes the change again. Both take the model as it is: a missing object or type skips the
// change, an entry already there is not added twice, and a position beyond its list's end
// becomes its end. An object type made is taken back only while nothing uses it. A change of
// the metamodel that would take a type, member or super type whose values, links or objects
// the data hold now (made while nothing recorded them) is not made: the answer is false.
OXU_REP_API bool RevertChange(MyModel& model, const MyChange& change);
OXU_REP_API bool ReapplyChange(MyModel& model, const MyChange& change);
