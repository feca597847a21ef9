#pragma once
// Puts the metamodel back as it was before a file was read into it, when the file is refused:
// the entities the read created go, the entities that existed get their names back and the
// link types that existed their fields (a package merge updates existing link types and their
// inverses). A read file is no step of the undo history, and the history before it ends.
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/wide_string.h"
#include "repository/my_change_log.h"

class MyLinkType;
class MyModel;
class MyNamedEntity;
class MyObjType;
class MyPackage;

namespace repxml {

class MetamodelRollback {
 public:
  explicit MetamodelRollback(MyModel& model);
  void restore();

 private:
  struct LinkTypeState {
    MyLinkType* linkType;
    MyObjType* side1;
    MyObjType* side2;
    MyLinkType* inverse;
    uint8_t bytes[12];
    WideString description;
    WideString visibleName;
    MyPackage* package;
  };

  bool existed(int32_t id) const { return existing_.count(id) != 0; }
  static LinkTypeState capture(MyLinkType& linkType);
  void restoreLinkType(const LinkTypeState& state);
  void deleteCreatedEntities();

  MyModel& model_;
  MyUnrecordedChanges unrecorded_;
  std::unordered_set<int32_t> existing_;
  std::vector<LinkTypeState> linkTypes_;
  std::vector<std::pair<MyNamedEntity*, WideString>> names_;
};

}  // namespace repxml
