// Writing the metamodel file and the package export file.
#include "platform/vcl.h"
#include "repository/messages.h"
#include "repository/metamodel_xml.h"
#include "repository/my_entity.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/my_wide_string_list.h"
#include "repository/time_stamps.h"
#include "repository/xml_writer.h"

namespace {

using platform::IntToStr;

// 0 is written where there is no entity, such as a link type without a side-1 type.
WideString idText(const MyEntity* entity) { return IntToStr(entity ? entity->id() : 0); }

// Writes one metamodel text. Two settings work independently: the mode of the export process picks
// the root element and the form of the names, and packageId picks the entities, with 0 for all of
// them.
class MetamodelWriter {
 public:
  MetamodelWriter(MyModel& model, MyExportProcess& out, int32_t packageId)
      : model_(model), out_(out), packageId_(packageId) {}

  void write() {
    // The root tells the two kinds of file apart on reading: GetMetamodelFromXMLString accepts
    // only the second name and ImportPackagesFromXMLString only the first.
    const std::u16string_view root = exportsPackage() ? u"RUV_MetamodelExport" : u"RUV_Metamodel";
    out_.WriteDefaultDeclaration();
    out_.StartElementText(root, u"Time", GetUTCTimeStamp());
    // Views are written whatever packageId says. Property types follow ahead of the object types
    // that list them, and object types ahead of the link types that join them; a merge needs the
    // latter order to translate a link type's side-1 identifier.
    for (MyView* view : model_.views()) writeView(*view);
    for (MyPackage* package : model_.packages()) {
      // The chosen package is written along with the packages inside it. With packageId 7, package
      // 7 passes the second test and a package within it the third.
      if (packageId_ == 0 || package->id() == packageId_ || package->BelongsBelongsTo(packageId_)) writePackage(*package);
    }
    for (MyPropType* propType : model_.propTypes()) {
      if (selected(*propType)) writePropType(*propType);
    }
    for (MyObjType* objType : model_.objTypes()) {
      if (selected(*objType)) writeObjType(*objType);
    }
    for (MyLinkType* linkType : model_.linkTypes()) {
      if (selected(*linkType)) writeLinkType(*linkType);
    }
    out_.EndElement(root);
  }

 private:
  bool exportsPackage() const { return out_.mode() != MyExportProcess::ProjectFileMode; }
  bool selected(const MyNamedEntity& entity) const { return packageId_ == 0 || entity.BelongsBelongsTo(packageId_); }
  // An export gives the full name, package path included, while the project file gives the plain
  // name and leaves the path to the Package child.
  WideString headName(const MyNamedEntity& entity) const { return exportsPackage() ? entity.FullName() : entity.Name(); }

  void writeHead(std::u16string_view element, const MyNamedEntity& entity, const WideString& name) {
    out_.StartElementNumText(element, u"Id", entity.id(), u"Name", name);
  }

  // Link types named in a package export carry their side-1 type, which tells apart link types
  // of the same name at different types.
  void writeRef(std::u16string_view element, const MyNamedEntity& target, bool twoAttributes = false) {
    // Object types ask for the two-attribute form when they list their link types, so within an
    // export the longer form is used for inverse link types.
    if (!twoAttributes && exportsPackage() && target.category() == myCat_LinkType) {
      out_.RefElement3(element, u"Id", idText(&target), u"Name", target.FullName(), u"SideObjectType1",
                       idText(static_cast<const MyLinkType&>(target).SideObjectType1));
      return;
    }
    // resolveReference takes these attributes by position, so Id must stay first and Name second;
    // the longer form above keeps the same order.
    out_.RefElement2(element, u"Id", idText(&target), u"Name", target.FullName());
  }

  void writeCommon(const MyNamedEntity& entity) {
    // An entity without an owner gets no Package element at all, since a reference that does not
    // resolve would refuse the entity on reading.
    if (entity.package()) writeRef(u"Package", *entity.package());
    out_.TextElement(u"Description", entity.Description);
    out_.TextElement(u"VisibleName", entity.VisibleName);
  }

  void writeView(const MyView& view) {
    writeHead(u"View", view, view.Name());
    writeCommon(view);
    out_.EndElement(u"View");
  }

  void writePackage(const MyPackage& package) {
    writeHead(u"Package", package, headName(package));
    writeCommon(package);
    for (const MyView* view : package.views) writeRef(u"View", *view);
    out_.EndElement(u"Package");
  }

  void writePropType(const MyPropType& propType) {
    writeHead(u"PropertyType", propType, headName(propType));
    writeCommon(propType);
    out_.FlagElement(u"BaseType", propType.baseType);
    out_.NumberElement(u"Cardinality", propType.cardinality);
    out_.TextElement(u"DefaultValue", propType.DefaultValue);
    // Items left on a property type of another base type are not written.
    if (propType.baseType == myBase_Enumeration) writeEnumItems(propType);
    out_.EndElement(u"PropertyType");
  }

  void writeEnumItems(const MyPropType& propType) {
    for (int32_t i = 0; i < propType.ItemCount(); ++i) {
      // Values can exist without a list of names; such an item is written with its value and no
      // text.
      const WideString* name = propType.itemNames ? propType.itemNames->Items(i) : nullptr;
      // SeqNo counts from 1, and readEnumItem subtracts the 1 again. It also reads SeqNo and Value
      // by position, so their order matters.
      out_.StartElementNumNum(u"EnumItem", u"SeqNo", i + 1, u"Value", propType.itemValues[i]);
      if (name) out_.WriteText(*name);
      out_.EndElement(u"EnumItem");
    }
  }

  void writeObjType(const MyObjType& objType) {
    writeHead(u"ObjectType", objType, headName(objType));
    writeCommon(objType);
    if (objType.superType()) writeRef(u"Extends", *objType.superType());
    for (const MyPropType* propType : objType.propTypes()) writeRef(u"PropertyType", *propType);
    // readObjType passes over these references: the connection is made again from the link type's
    // own SideObjectType1.
    for (const MyLinkType* linkType : objType.linkTypes()) writeRef(u"LinkType", *linkType, true);
    out_.FlagElement(u"AbstractType", objType.AbstractType ? 1 : 0);
    out_.EndElement(u"ObjectType");
  }

  void writeLinkType(const MyLinkType& linkType) {
    // Tested before the element is opened, because the inverse is dereferenced below and a
    // half-written element could not be taken back. The remaining link types are still written.
    if (!linkType.InverseLinkType) {
      PXXW(u"Inverse link type not set for \"%s\". Link type ignored.", linkType.FullName());
      return;
    }
    if (exportsPackage()) {
      // The side-1 identifier goes into the start tag because mergeLinkType looks for an existing
      // link type before it reads any children.
      out_.StartElementText3(u"LinkType", u"Id", idText(&linkType), u"Name", linkType.FullName(), u"SideObjectType1",
                             idText(linkType.SideObjectType1));
    } else {
      writeHead(u"LinkType", linkType, linkType.Name());
    }
    writeCommon(linkType);
    // For the first of a pair this names a link type that comes later in the file; pairInverse
    // makes the pair when the second one is read.
    writeRef(u"InverseLinkType", *linkType.InverseLinkType);
    writeSide(u"SideObjectType1", linkType.SideObjectType1, u"Cardinality1", linkType.Cardinality1, u"Role1",
              linkType.Role1, u"Ordered1", linkType.Ordered1);
    writeSide(u"SideObjectType2", linkType.SideObjectType2, u"Cardinality2", linkType.Cardinality2, u"Role2",
              linkType.Role2, u"Ordered2", linkType.Ordered2);
    out_.FlagElement(u"DoNotExportWithPartner1", linkType.DoNotExportWithPartner1);
    out_.FlagElement(u"DoNotExportWithPartner2", linkType.DoNotExportWithPartner2);
    out_.FlagElement(u"DeleteWithPartner1", linkType.DeleteWithPartner1);
    out_.FlagElement(u"DeleteWithPartner2", linkType.DeleteWithPartner2);
    out_.EndElement(u"LinkType");
  }

  void writeSide(std::u16string_view sideElement, const MyObjType* side, std::u16string_view cardinalityElement,
                 uint8_t cardinality, std::u16string_view roleElement, uint8_t role,
                 std::u16string_view orderedElement, uint8_t ordered) {
    // Without an object type only the reference is left out; cardinality, role and order are
    // written regardless.
    if (side) writeRef(sideElement, *side);
    out_.NumberElement(cardinalityElement, cardinality);
    out_.NumberElement(roleElement, role);
    out_.FlagElement(orderedElement, ordered);
  }

  MyModel& model_;
  MyExportProcess& out_;
  int32_t packageId_;
};

}  // namespace

// The result is true even when link types without an inverse were left out; those are only
// reported.
bool PutTypesAsXMLString(MyModel& model, uint8_t mode, int32_t packageId, WideString& target) {
  MyExportProcess out(target, mode);
  MetamodelWriter(model, out, packageId).write();
  return true;
}
