/*
 * Builds a small project once and clears models between inputs, so that the same models serve the
 * whole run. Objects are found through the classes of their model, so a caller clearing both calls
 * EmptyData before EmptyMetamodel. Both also put counters of the model back, so the next input
 * starts from the same numbers.
 */
#include "repository_models.h"

#include "repository/message_log.h"
#include "repository/metamodel_xml.h"
#include "repository/my_link_type.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

namespace fuzzentry {

namespace {

// Link types 6 and 7 name each other as inverses, so 6 refers to one that comes later in the text.
constexpr std::u16string_view kTeamsMetamodel =
    u"<RUV_Metamodel>"
    u"<PropertyType Id=\"3\" Name=\"Legacy\"><Cardinality>1</Cardinality></PropertyType>"
    u"<PropertyType Id=\"4\" Name=\"Name\"><Cardinality>1</Cardinality></PropertyType>"
    u"<ObjectType Id=\"1\" Name=\"Team\"><PropertyType Id=\"4\" Name=\"Name\"/></ObjectType>"
    u"<ObjectType Id=\"2\" Name=\"Person\"><Extends Id=\"1\" Name=\"Team\"/></ObjectType>"
    u"<LinkType Id=\"6\" Name=\"members\"><InverseLinkType Id=\"7\" Name=\"teams\"/>"
    u"<SideObjectType1 Id=\"1\" Name=\"Team\"/><Cardinality1>2</Cardinality1>"
    u"<SideObjectType2 Id=\"2\" Name=\"Person\"/><Cardinality2>1</Cardinality2><Ordered2>1</Ordered2></LinkType>"
    u"<LinkType Id=\"7\" Name=\"teams\"><InverseLinkType Id=\"6\" Name=\"members\"/>"
    u"<SideObjectType1 Id=\"2\" Name=\"Person\"/><SideObjectType2 Id=\"1\" Name=\"Team\"/></LinkType>"
    u"</RUV_Metamodel>";

// Relies on each deleted entity leaving the list by itself: the loop looks at the list afresh
// every time and ends when it is empty.
template <typename List>
void DeleteAll(const List& list) {
  while (!list.empty()) delete list.back();
}

MyModel& MakeProjectOfTeams() {
  static MyModel model(u"RUV");
  GetMetamodelFromXMLString(model, kTeamsMetamodel);
  model.dataLoaded = true;
  return model;
}

}  // namespace

MyModel& ProjectOfTeams() {
  static MyModel& model = MakeProjectOfTeams();
  return model;
}

void EmptyMetamodel(MyModel& model) {
  DeleteAll(model.linkTypes());
  DeleteAll(model.objTypes());
  DeleteAll(model.propTypes());
  DeleteAll(model.packages());
  DeleteAll(model.views());
  model.metamodelCounter = 0;
  model.secondCounter = 10000;
  model.metamodelError = false;
}

// The count is asked for again before each delete, as it has to fall with every object gone.
void EmptyData(MyModel& model) {
  for (MyObjType* type : model.objTypes()) {
    while (type->GetInstanceNum() > 0) delete type->GetInstanceByIndex(type->GetInstanceNum() - 1);
  }
  model.objectCounter = 2000000000;
  model.SetInterval(0, 0);
  model.dataChanges = model.loadCorrections = 0;
}

void DropMessageLog() {
  SetUpMessageLog(nullptr, u"/nonexistent-veltra-fuzz", u"/nonexistent-veltra-fuzz", u"OXU_REP");
}

}  // namespace fuzzentry
