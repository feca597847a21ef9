/*
 * Brings the stereotypes of a profile file into the metamodel and hangs them on their base types.
 * Once the file passes its check, the ids of the ChoiceItem objects already present are noted and
 * the script is run; objects with new ids are then taken as the imported ones. Those that name a
 * base element type are either linked to that base or noted with a reason, and the refused ones
 * are found again by id and deleted after the walk. The ids must be taken before the script runs,
 * since nothing else here tells old stereotypes from new.
 */
#include "profiles/profile_import.h"

#include <set>
#include <string>
#include <vector>

#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "profiles/profile_export.h"
#include "profiles/profile_file_check.h"
#include "t7/message_natives.h"
#include "t7/script_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Snapshot of the object ids of the ChoiceItem objects, empty when there are none; attachImported
// treats whatever is not in it as imported.
std::set<int32_t> stereotypeIds() {
  std::set<int32_t> ids;
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (!item.setFirstToRoot(nm(cls::ChoiceItem))) return ids;
  do {
    ids.insert(item.getCurrentObjID());
  } while (item.next());
  return ids;
}

// Offers the item's style to the base: the first partner alone is taken, an item without one adds
// nothing, and notLinked keeps a style already offered from being linked twice.
void linkFirstPartner(T7_Var_2& owner, const T7_Var_2& item, const toolmm::Name& itemRole,
                      const toolmm::Name& partnerClass, const toolmm::Name& ownerRole) {
  T7_Var_2 partner(nm(partnerClass));
  if (partner.setFirstByRelation(item, nm(itemRole)) && owner.notLinked(partner, nm(ownerRole))) {
    addLinkTraced(owner, partner, nm(ownerRole));
  }
}

// Attaches the imported stereotype to its base; the reason when it finds no place there.
std::string attached(T7_Var_2& item) {
  const std::string baseElemName = item.getAttrString(nm(attr::ChoiceItem_baseElemType));
  const std::string baseCompartName = item.getAttrString(nm(attr::ChoiceItem_baseCompartType));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 stereotypes(nm(cls::CompartType));
  elemType.assign(T7_Func_getElemTypeByNameForStBase(baseElemName));
  // The refusals in this function all return before the first link is made, so a refused
  // stereotype has gained no link to its base that would have to be undone.
  if (elemType.isNull()) return "no element type \"" + baseElemName + "\"";
  if (!baseCompartName.empty()) {
    compartType.assign(T7_Func_getCompartTypeByNameForStBase(T7_Var_2(elemType), baseCompartName));
    if (compartType.isNull()) return "no compartment type \"" + baseCompartName + "\" of \"" + baseElemName + "\"";
  }
  // With no compartment name the element type itself is the base; otherwise its compartment type
  // is.
  stereotypes.assign(T7_Func_getStereotypeCompartment(baseCompartName.empty() ? elemType : compartType));
  if (stereotypes.isNull()) return "its base has no stereotypes";
  const std::string name = item.getAttrString(nm(attr::ChoiceItem_value));
  // Stereotypes attached earlier in the same import count too: of two in the file named "X" for
  // one base, the first is linked below and the second is refused here.
  if (!T7_Func_getChoiceItemByName(T7_Var_2(stereotypes), name).isNull()) {
    return "its base has a stereotype of that name";
  }
  // The element style goes to the element type even when the base is one of its compartment types.
  linkFirstPartner(elemType, item, role::ChoiceItem_elemStyleByChoiceItem, cls::ElemStyle, role::ElemType_elemStyle);
  if (!compartType.isNull()) {
    linkFirstPartner(compartType, item, role::ChoiceItem_compartStyleByChoiceItem, cls::CompartStyle,
                     role::CompartType_compartStyle);
  }
  addLinkTraced(stereotypes, item, nm(role::CompartType_choiceItem));
  return std::string();
}

// Builds one report line, such as "X" of "Class:Name": its base has no stereotypes; the colon part
// is left out for an element type base.
std::string describedRefusal(const T7_Var_2& item, const std::string& reason) {
  std::string base = item.getAttrString(nm(attr::ChoiceItem_baseElemType));
  const std::string baseCompartName = item.getAttrString(nm(attr::ChoiceItem_baseCompartType));
  if (!baseCompartName.empty()) base += ":" + baseCompartName;
  return "\"" + item.getAttrString(nm(attr::ChoiceItem_value)) + "\" of \"" + base + "\": " + reason;
}

// The imported stereotypes attached one by one; those without a place are left unattached.
std::vector<std::string> attachImported(TracedProcedure& trace, const std::set<int32_t>& before,
                                        std::vector<int32_t>& refused) {
  std::vector<std::string> reasons;
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (!item.setFirstToRoot(nm(cls::ChoiceItem))) return reasons;
  do {
    // A continue in this do-while still runs item.next(), so skipping an object moves the walk on.
    if (before.count(item.getCurrentObjID()) != 0) continue;
    // A new object without a base element type is passed over: not attached, not reported and not
    // deleted.
    if (item.getAttrString(nm(attr::ChoiceItem_baseElemType)).empty()) continue;
    trace.step(2, "attach the stereotype \"" + item.getAttrString(nm(attr::ChoiceItem_value)) + "\" to its base");
    const std::string reason = attached(item);
    if (reason.empty()) continue;
    reasons.push_back(describedRefusal(item, reason));
    // Ids are kept instead of deleting at once, because this walk still stands on the object.
    refused.push_back(item.getCurrentObjID());
  } while (item.next());
  return reasons;
}

// A style or tag type that an attached stereotype shares stays with it; the others go.
void releasePartners(T7_Var_2& item, const toolmm::Name& role, const toolmm::Name& partnerClass,
                     const toolmm::Name& inverseRole) {
  T7_Var_2 partner(nm(partnerClass));
  // Each pass removes the first partner's link or the partner itself, so the next one becomes
  // first and the loop ends.
  while (partner.setFirstByRelation(item, nm(role))) {
    T7_Var_2 user(nm(cls::ChoiceItem));
    bool shared = false;
    if (user.setFirstByRelation(partner, nm(inverseRole))) {
      do {
        // A user other than this item makes the partner shared. If refused A and B share one
        // style, A's turn only unlinks it, and B's turn finds B alone and deletes it.
        shared = shared || !user.isEqual(item);
      } while (user.next());
    }
    if (shared) {
      item.deleteLink(partner, nm(role));
    } else {
      partner.deleteObj();
    }
  }
}

T7_Var_2 choiceItemWithId(int32_t id) {
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (!item.setFirstToRoot(nm(cls::ChoiceItem))) return item;
  do {
    if (item.getCurrentObjID() == id) return item;
  } while (item.next());
  return item;
}

void removeRefused(const std::vector<int32_t>& refused) {
  for (const int32_t id : refused) {
    T7_Var_2 item(nm(cls::ChoiceItem));
    item.assign(choiceItemWithId(id));
    // An id that no longer leads to an object is passed over.
    if (item.isNull()) continue;
    // The styles and tag types are reached through the item's links, so they must be released
    // before the item is deleted.
    releasePartners(item, role::ChoiceItem_elemStyleByChoiceItem, cls::ElemStyle, role::ElemStyle_choiceItem);
    releasePartners(item, role::ChoiceItem_compartStyleByChoiceItem, cls::CompartStyle, role::CompartStyle_choiceItem);
    releasePartners(item, role::ChoiceItem_tag, cls::CompartType, role::CompartType_taggedChoiceItem);
    item.deleteObj();
  }
}

std::string report(const std::vector<std::string>& reasons) {
  std::string text = "Stereotypes of \"" + profiles::shownPath(kProfileFile) + "\" not imported:";
  for (const std::string& reason : reasons) text += "\n" + reason;
  return text;
}

}  // namespace

extern "C" {

void T7_Func_importProfile() {
  auto trace = TracedProcedure::procedure("importProfile");
  trace.step(1, "run the script of \"" + std::string(kProfileFile) + "\"");
  // A profile from anyone is read as a whole first: one that does not read changes nothing.
  const std::string fault = profiles::profileFileFault(kProfileFile);
  if (!fault.empty()) {
    T7_Func_showMsg(fault);
    return;
  }
  const std::set<int32_t> before = stereotypeIds();
  T7_Func_import_metamodel_and_data(kProfileFile);
  std::vector<int32_t> refused;
  // The reasons and the refused ids are filled in step, so an empty list of reasons also means
  // that there is nothing to remove.
  const std::vector<std::string> reasons = attachImported(trace, before, refused);
  if (reasons.empty()) return;
  // Leaving out what found no place ends the walk over the stereotypes.
  trace.step(2, "leave out the stereotypes that found no place, and name them");
  removeRefused(refused);
  T7_Func_showMsg(report(reasons));
}

}  // extern "C"
