/*
 * Resolves a fixed table of metamodel names to repository identifiers and hands the tree the ten
 * it works with. A Binder runs the steps one after the other and files each answer under its owner
 * and name, so later steps find the identifier of their owner class among the earlier answers.
 * That makes the order of the table matter for the lookups as well as for the boxes. A miss gives
 * 0 and the run goes on.
 */
#include "metamodel/tree_metamodel.h"

#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "tool_metamodel/names.h"

namespace vltree {
namespace {

namespace cls = toolmm::cls;
namespace role = toolmm::role;
namespace attr = toolmm::attr;

// Says which repository call answers a step and whether a miss is shown: the plain kinds open a
// warning box on identifier 0, the quiet ones keep the 0 silently.
enum class Lookup {
  Class,
  Role,
  Attribute,
  QuietRole,
  QuietAttribute,
  ClassOrCreate,  // a quiet class lookup; a missing class is created below `owner`
};

// One name to find. `owner` is the class a role or attribute is looked up on, or the super
// class of a class that is created.
struct Step {
  Lookup lookup;
  toolmm::Name name;
  // Left empty by the Class steps, which are looked up by name alone.
  toolmm::Name owner = {};
  // Passed on to CreateObjectType, so only ClassOrCreate steps give one.
  std::u16string_view description = {};
};

// The order is the tools' own: it fixes the order of the boxes a user sees.
constexpr Step kSteps[] = {
    {Lookup::Class, cls::GraphDiagramType},
    {Lookup::Class, cls::GraphDiagram},
    {Lookup::Role, role::GraphDiagram_graphDiagramType, cls::GraphDiagram},

    {Lookup::Class, cls::Element},
    {Lookup::Role, role::Element_graphDiagram, cls::Element},
    {Lookup::Class, cls::Node},
    {Lookup::Role, role::Node_parent, cls::Node},
    {Lookup::Role, role::Node_port, cls::Node},
    {Lookup::Class, cls::Edge},
    {Lookup::Role, role::Element_compartment, cls::Element},

    {Lookup::QuietAttribute, attr::GraphDiagram_caption, cls::GraphDiagram},
    {Lookup::QuietAttribute, attr::GraphDiagramType_caption, cls::GraphDiagramType},
    {Lookup::QuietAttribute, attr::GraphDiagramType_id, cls::GraphDiagramType},

    {Lookup::Class, cls::Event},
    {Lookup::Attribute, attr::Event_info, cls::Event},

    {Lookup::Class, cls::NewBoxEvent},
    {Lookup::Role, role::NewBoxEvent_paletteBox, cls::NewBoxEvent},
    {Lookup::Role, role::NewBoxEvent_node, cls::NewBoxEvent},
    {Lookup::Class, cls::NewLineEvent},
    {Lookup::Role, role::NewLineEvent_paletteLine, cls::NewLineEvent},
    {Lookup::Role, role::NewLineEvent_start, cls::NewLineEvent},
    {Lookup::Role, role::NewLineEvent_end, cls::NewLineEvent},
    {Lookup::Class, cls::NewPinEvent},
    {Lookup::Role, role::NewPinEvent_palettePin, cls::NewPinEvent},
    {Lookup::Role, role::NewPinEvent_node, cls::NewPinEvent},

    {Lookup::Class, cls::RClickEvent},
    {Lookup::Role, role::RClickEvent_element, cls::RClickEvent},
    {Lookup::Class, cls::LClickEvent},
    {Lookup::Role, role::LClickEvent_element, cls::LClickEvent},
    {Lookup::Class, cls::L2ClickEvent},
    {Lookup::Role, role::L2ClickEvent_element, cls::L2ClickEvent},

    {Lookup::Class, cls::DeleteCollectionEvent},
    {Lookup::Class, cls::MoveLineStartPointEvent},
    {Lookup::Class, cls::MoveLineEndPointEvent},
    {Lookup::Role, role::MoveLineStartPointEvent_edge, cls::MoveLineStartPointEvent},
    {Lookup::Role, role::MoveLineStartPointEvent_target, cls::MoveLineStartPointEvent},
    {Lookup::Role, role::MoveLineEndPointEvent_edge, cls::MoveLineEndPointEvent},
    {Lookup::Role, role::MoveLineEndPointEvent_target, cls::MoveLineEndPointEvent},

    {Lookup::Class, cls::ChangeParentEvent},
    {Lookup::Role, role::ChangeParentEvent_node, cls::ChangeParentEvent},
    {Lookup::Role, role::ChangeParentEvent_target, cls::ChangeParentEvent},
    {Lookup::Class, cls::CloseActiveDiagramEvent},
    {Lookup::Class, cls::OKStyleDialogEvent},
    {Lookup::QuietRole, role::OKStyleDialogEvent_element, cls::OKStyleDialogEvent},

    {Lookup::ClassOrCreate, cls::KeyDownEvent, cls::Event, u"key pressed"},

    {Lookup::Class, cls::Command},
    {Lookup::Attribute, attr::Command_info, cls::Command},
    {Lookup::Role, role::Command_graphDiagram, cls::Command},
    {Lookup::Role, role::Command_next, cls::Command},

    {Lookup::Class, cls::ActiveDgrCmd},
    {Lookup::Class, cls::PopUpCmd},
    {Lookup::Class, cls::OkCmd},
    {Lookup::Role, role::Command_element, cls::OkCmd},

    {Lookup::ClassOrCreate, cls::DefaultStyleCmd, cls::Command, u"set style"},

    {Lookup::Class, cls::PasteCmd},
    {Lookup::Role, role::Command_element, cls::PasteCmd},
    {Lookup::Class, cls::UpdateDgrCmd},
    {Lookup::Role, role::Command_graphDiagram, cls::Command},
    {Lookup::Role, role::Command_next, cls::Command},

    {Lookup::Class, cls::CloseDgrCmd},
    {Lookup::Class, cls::SaveDgrCmd},
    {Lookup::Class, cls::ActiveElementCmd},
    {Lookup::Role, role::Command_element, cls::ActiveElementCmd},

    {Lookup::ClassOrCreate, cls::StyleDialogCmd, cls::Command, u"set style"},
    {Lookup::QuietRole, role::Command_element, cls::StyleDialogCmd},

    {Lookup::ClassOrCreate, cls::SaveStylesCmd, cls::Command, u"CloseDgrEvent"},

    {Lookup::Class, cls::CurrentDgrPointer},
    {Lookup::Role, role::GraphDiagram_currentDgrPointer, cls::GraphDiagram},

    {Lookup::Class, cls::PopUpDiagram},
    {Lookup::Class, cls::PopUpElement},
    {Lookup::Role, role::PopUpCmd_popUpDiagram, cls::PopUpCmd},
    {Lookup::Role, role::PopUpDiagram_popUpElement, cls::PopUpDiagram},
    {Lookup::Attribute, attr::PopUpElement_caption, cls::PopUpElement},
    {Lookup::Attribute, attr::PopUpElement_visibility, cls::PopUpElement},

    {Lookup::Class, cls::PopUpElemSelectEvent},
    {Lookup::Role, role::PopUpElemSelectEvent_popUpElement, cls::PopUpElemSelectEvent},

    {Lookup::Class, cls::Collection},
    {Lookup::Role, role::GraphDiagram_collection, cls::GraphDiagram},
    {Lookup::Role, role::Collection_element, cls::Collection},
};

// Runs the steps and keeps what they found, by owner and name.
class Binder {
 public:
  // The owner's class step has to come earlier in the table, since lookUp reads its identifier
  // from found_. A pair that comes twice, such as Command_next on Command, overwrites its entry
  // with the later answer.
  void bind(const Step& step) { found_[{step.owner.wide, step.name.wide}] = lookUp(step); }

  int32_t classId(const toolmm::Name& name) const { return found({}, name.wide); }
  // The owner is part of the key because one name is bound on several classes: Command_element is
  // looked up on OkCmd and on PasteCmd, and each answer is kept apart.
  int32_t memberId(const toolmm::Name& owner, const toolmm::Name& name) const { return found(owner.wide, name.wide); }

 private:
  using Key = std::pair<std::u16string_view, std::u16string_view>;

  // A pair that was not bound answers 0, just like a name the metamodel lacks. Using find instead
  // of the index operator keeps a question from adding an entry.
  int32_t found(std::u16string_view owner, std::u16string_view name) const {
    const auto it = found_.find({owner, name});
    return it == found_.end() ? 0 : it->second;
  }

  int32_t lookUp(const Step& step) {
    const WideString name(step.name.wide);
    // An empty owner finds no entry and gives 0. A role whose owner class is missing is likewise
    // looked up on 0, not skipped, so its own miss is handled too.
    const int32_t owner = classId(step.owner);
    switch (step.lookup) {
      case Lookup::Class: return reportedIfMissing(GetObjectTypeIdByName(name.c_str()), u"Object type error", 0, name);
      case Lookup::Role:
        return reportedIfMissing(GetLinkTypeIdByName(owner, name.c_str()), u"Link type error", owner, name);
      case Lookup::Attribute:
        return reportedIfMissing(GetPropertyTypeIdByName(owner, name.c_str()), u"Property type error", owner, name);
      case Lookup::QuietRole: return GetLinkTypeIdByName(owner, name.c_str());
      case Lookup::QuietAttribute: return GetPropertyTypeIdByName(owner, name.c_str());
      case Lookup::ClassOrCreate: {
        // Looked up first, so a class that already exists is used as it is and not created a
        // second time.
        const int32_t existing = GetObjectTypeIdByName(name.c_str());
        return existing != 0 ? existing : CreateObjectType(owner, name.c_str(), WideString(step.description).c_str());
      }
    }
    // Each enumerator returns inside the switch; this serves only a value outside the enumeration.
    return 0;
  }

  // A name the tool looks up twice on the same class is reported once.
  int32_t reportedIfMissing(int32_t id, std::u16string_view caption, int32_t owner, const WideString& name) {
    // The set is touched only for a missing name, and second is true only for the first insertion.
    // Missing owners share the identifier 0: with OkCmd and PasteCmd both absent, Command_element
    // on either gives the same caption, 0 and name, so one box covers both.
    if (id == 0 && reported_.emplace(caption, owner, name).second) {
      platform::showMessage(caption, name, platform::MessageIcon::Warning, platform::ButtonOk);
    }
    return id;
  }

  // The views in the key point at the text of the names in kSteps, which lives as long as the
  // program.
  std::map<Key, int32_t> found_;
  // The boxes already shown, by caption, owner identifier and name. The set lives in one Binder,
  // so the next binding reports a name that is still missing again.
  std::set<std::tuple<std::u16string_view, int32_t, WideString>> reported_;
};

}  // namespace

TreeMetamodelIds BindTreeMetamodelIds() {
  Binder binder;
  // The whole table runs before anything is read from it, so names the tree does not keep are
  // checked as well.
  for (const Step& step : kSteps) binder.bind(step);
  TreeMetamodelIds ids;
  ids.graphDiagramType = binder.classId(cls::GraphDiagramType);
  ids.graphDiagram = binder.classId(cls::GraphDiagram);
  ids.diagramTypeOfDiagram = binder.memberId(cls::GraphDiagram, role::GraphDiagram_graphDiagramType);
  ids.diagramCaption = binder.memberId(cls::GraphDiagram, attr::GraphDiagram_caption);
  ids.typeCaption = binder.memberId(cls::GraphDiagramType, attr::GraphDiagramType_caption);
  ids.activeDgrCmd = binder.classId(cls::ActiveDgrCmd);
  ids.okCmd = binder.classId(cls::OkCmd);
  ids.pasteCmd = binder.classId(cls::PasteCmd);
  ids.updateDgrCmd = binder.classId(cls::UpdateDgrCmd);
  // Read on Command, the owner the table binds the role on, although openDiagram uses it to link
  // an ActiveDgrCmd object.
  ids.commandDiagram = binder.memberId(cls::Command, role::Command_graphDiagram);
  return ids;
}

}  // namespace vltree
