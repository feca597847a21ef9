/*
 * Records the metamodel before a file is read and puts it back when the file is refused. The
 * constructor notes the identifiers and names of the entities present and the fields of each link
 * type; it has to run before the first change. On restore, created link types are cut from
 * existing partners, recorded link type fields are written back, created entities are deleted and
 * names are returned last. The records hold plain pointers, so recorded entities must live until
 * then. For entities other than link types, only the name is recorded.
 */
#include "xml/metamodel_rollback.h"

#include <array>

#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"

namespace repxml {

namespace {

using ByteField = uint8_t MyLinkType::*;
// The position in this array is also the position in LinkTypeState::bytes, for saving and
// restoring alike. A further field needs both sizes raised together.
constexpr std::array<ByteField, 12> kByteFields = {
    &MyLinkType::Cardinality1, &MyLinkType::Indifferent1,           &MyLinkType::Cardinality2,
    &MyLinkType::Indifferent2, &MyLinkType::DoNotExportWithPartner1, &MyLinkType::Role1,
    &MyLinkType::Role2,        &MyLinkType::DoNotExportWithPartner2, &MyLinkType::Ordered1,
    &MyLinkType::Ordered2,     &MyLinkType::DeleteWithPartner1,      &MyLinkType::DeleteWithPartner2,
};

template <typename List>
std::vector<int32_t> idsOf(const List& list) {
  std::vector<int32_t> ids;
  for (const auto* entity : list) ids.push_back(entity->id());
  return ids;
}

}  // namespace

MetamodelRollback::MetamodelRollback(MyModel& model) : model_(model), unrecorded_(model) {
  model.ForgetChanges();
  // The identifiers of all five kinds share one set, so existed() relies on an identifier not
  // being used by two kinds at once.
  for (const auto& ids : {idsOf(model.views()), idsOf(model.packages()), idsOf(model.propTypes()),
                          idsOf(model.objTypes()), idsOf(model.linkTypes())}) {
    existing_.insert(ids.begin(), ids.end());
  }
  for (MyLinkType* linkType : model.linkTypes()) linkTypes_.push_back(capture(*linkType));
  auto keepNames = [this](const auto& list) {
    for (MyNamedEntity* entity : list) names_.emplace_back(entity, entity->Name());
  };
  keepNames(model.views());
  keepNames(model.packages());
  keepNames(model.propTypes());
  keepNames(model.objTypes());
  keepNames(model.linkTypes());
}

MetamodelRollback::LinkTypeState MetamodelRollback::capture(MyLinkType& linkType) {
  LinkTypeState state{&linkType, linkType.SideObjectType1, linkType.SideObjectType2, linkType.InverseLinkType, {},
                      linkType.Description, linkType.VisibleName, linkType.package()};
  for (size_t i = 0; i < kByteFields.size(); ++i) state.bytes[i] = linkType.*kByteFields[i];
  return state;
}

void MetamodelRollback::restore() {
  // A created link type paired with an existing one would take it along when deleted.
  for (MyLinkType* linkType : model_.linkTypes()) {
    // Only the created side is cleared here; the existing partner gets its recorded inverse back
    // in restoreLinkType.
    if (!existed(linkType->id()) && linkType->InverseLinkType && existed(linkType->InverseLinkType->id()))
      linkType->InverseLinkType = nullptr;
  }
  for (const LinkTypeState& state : linkTypes_) restoreLinkType(state);
  deleteCreatedEntities();
  // A file may name an existing entity anew; the name index follows each renaming.
  for (const auto& [entity, name] : names_) entity->Rename(name);
}

void MetamodelRollback::restoreLinkType(const LinkTypeState& state) {
  MyLinkType& linkType = *state.linkType;
  // The link type must leave the list of its present side 1 before the pointer changes. It is not
  // entered anywhere again: the element reader sets side 1 only where it was empty, so after such
  // a change the recorded side is null.
  if (linkType.SideObjectType1 != state.side1) {
    if (linkType.SideObjectType1) linkType.SideObjectType1->RemoveLinkType(linkType.id());
    linkType.SideObjectType1 = state.side1;
  }
  linkType.SideObjectType2 = state.side2;
  linkType.InverseLinkType = state.inverse;
  for (size_t i = 0; i < kByteFields.size(); ++i) linkType.*kByteFields[i] = state.bytes[i];
  linkType.Description = state.description;
  linkType.VisibleName = state.visibleName;
  linkType.SetPackage(state.package);
}

// Link types first, so that no created type takes an existing link type with it; an entity
// already taken along by another is no longer found by its identifier.
void MetamodelRollback::deleteCreatedEntities() {
  const int8_t order[] = {myCat_LinkType, myCat_ObjType, myCat_PropType, myCat_Package, myCat_View};
  for (int8_t category : order) {
    // Identifiers are gathered first, since deleting during the walk would change the list being
    // walked.
    std::vector<int32_t> created;
    auto collect = [&](const auto& list) {
      for (const auto* entity : list) {
        if (!existed(entity->id())) created.push_back(entity->id());
      }
    };
    switch (category) {
      case myCat_LinkType: collect(model_.linkTypes()); break;
      case myCat_ObjType: collect(model_.objTypes()); break;
      case myCat_PropType: collect(model_.propTypes()); break;
      case myCat_Package: collect(model_.packages()); break;
      default: collect(model_.views()); break;
    }
    // For an entity already gone the lookup gives null, and deleting null does nothing.
    for (int32_t id : created) delete model_.GetTypeById(category, id);
  }
}

}  // namespace repxml
