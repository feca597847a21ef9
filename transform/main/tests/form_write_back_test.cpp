// Controls of a filled property form writing their values back into the compartments they
// show, when they lose the focus (a check box when it changes), and the follow-ups: the check
// of a text field, the OkCmd of a changed compartment, the tagged values of a new stereotype.
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "main_test_kit/chain_inspector.h"
#include "support/form_write_back_tool.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using main_testing::Ids;
using Texts = std::vector<std::string>;

// Fills a property form, changes a control and lets it lose the focus, then checks the compartment
// behind it, the queued commands and the hooks that ran. leave starts the way from control to
// compartment; setValue starts the opposite way, from compartment to control. Both rely on the
// links made when the form was filled, so compartments are created before filledForm. A changed
// stereotype also rebuilds the tagged values and their fields, which the column helpers read from
// the Tags row.
class FormWriteBack : public main_testing::FormWriteBackTest {
 protected:
  // Each component of the label column is a box with its label in first place; at(0) throws if one
  // were empty.
  Texts tagCaptions() const {
    Texts captions;
    for (int32_t labelBox : componentsOf(column("label_column"))) {
      captions.push_back(attrOf(componentsOf(labelBox).at(0), "caption"));
    }
    return captions;
  }
  // Unlike the captions, the fields stand directly in their column, so no further step down is
  // needed.
  Texts tagFieldTexts() const {
    Texts texts;
    for (int32_t field : componentsOf(column("tag_column"))) texts.push_back(attrOf(field, "text"));
    return texts;
  }
  // Columns are told apart by their id attribute, not their position. 0 means that the Tags row
  // has no column of that id.
  int32_t column(const std::string& id) const {
    for (int32_t column : componentsOf(rowOf(propertyRows.at("Tags")))) {
      if (attrOf(column, "id") == id) return column;
    }
    return 0;
  }
  Texts valuesOf(const Ids& compartments) const {
    Texts values;
    for (int32_t compartment : compartments) values.push_back(valueOf(compartment));
    return values;
  }
};

// One round of the write-back: before is the compartment's value when the form is filled, shown is
// put into the named attribute of the control, and written is the value expected afterwards.
struct RowCase {
  const char* typeId;
  const char* before;
  const char* attribute;
  const char* shown;
  const char* written;
};

TEST_F(FormWriteBack, EachRowKindWritesItsControlOnce) {
  // Done appears in both directions, because its control holds the state in checked while the
  // others hold theirs in text. Each case differs from its starting value, since an unchanged
  // control queues nothing.
  const RowCase cases[] = {{"Name", "Order", "text", "Invoice", "Invoice"},
                           {"Done", "false", "checked", "true", "true"},
                           {"Done", "true", "checked", "false", "false"},
                           {"Kind", "Abstract", "text", "Typed", "Typed"},
                           {"Note", "one", "text", "first\nsecond", "first\nsecond"},
                           {"Ref", "Customer", "text", "Supplier", "Supplier"}};
  for (const RowCase& row : cases) {
    SCOPED_TRACE(std::string(row.typeId) + " " + row.written);
    const int32_t shown = compartment(box, row.typeId, row.before);
    const int32_t form = filledForm();
    // Commands pile up over the cases, so each one counts from the length found here. With 4
    // commands waiting, for example, there must be 6 afterwards, the new ones at indexes 4 and 5.
    const size_t queuedBefore = queued().size();
    setAttr(controlOf(row.typeId), row.attribute, row.shown);
    leave(controlOf(row.typeId));
    EXPECT_EQ(valueOf(shown), row.written);
    const Texts after = queued();
    ASSERT_EQ(after.size(), queuedBefore + 2);
    EXPECT_EQ(after[queuedBefore], "D#Command Refresh") << "the control shows the set value";
    EXPECT_EQ(after[queuedBefore + 1], "OkCmd");
    EXPECT_EQ(objectCount("D#Event"), 0);
    // The form and the compartment go before the next case; the two Done cases would otherwise
    // share a box with two compartments of one type.
    DeleteObjectHard(form);
    deleteCompartment(shown);
  }
}

TEST_F(FormWriteBack, AComboBoxWritesItsSelectedItemsValue) {
  const int32_t kind = compartment(box, "Kind", "Abstract");
  filledForm();
  const int32_t item = createObject("D#Item");
  setAttr(item, "value", "Concrete");
  // The selected item and the typed text are made to disagree. The item's value is written, so the
  // text counts only when nothing is selected, as in the Kind case of the test before.
  link("D#ComboBox", "selected", controlOf("Kind"), item);
  setAttr(controlOf("Kind"), "text", "typed but not taken");
  leave(controlOf("Kind"));
  EXPECT_EQ(valueOf(kind), "Concrete");
}

TEST_F(FormWriteBack, AnUnchangedFieldIsCheckedAgainAndQueuesNothing) {
  setAttr(type("Name"), "procCheckCompartmentFieldEntered", "input_text_hook");
  setAttr(type("Name"), "procFieldEntered", "record_hook");
  const int32_t name = compartment(box, "Name", "Order");
  filledForm();
  // The input is set after the fill, so the hint expected below can only come from a second check
  // made when the control is left.
  setAttr(name, "input", "Name is taken");
  // The fill has already run the check procedure; clearing here leaves just the calls made by
  // leaving the field.
  head::testing::clearRecordedCalls();
  const size_t queuedBefore = queued().size();
  leave(controlOf("Name"));
  // record_hook is named as a procedure for a changed value. Its absence from the list shows that
  // an equal value stops before those procedures, while the check still runs.
  EXPECT_EQ(recordedCalls(), Texts{called("input_text_hook", name)}) << "no type procedure of a change";
  EXPECT_EQ(queued().size(), queuedBefore);
  EXPECT_EQ(attrOf(controlOf("Name"), "outlineColor"), "255");
  EXPECT_EQ(attrOf(controlOf("Name"), "hint"), "Name is taken");
}

TEST_F(FormWriteBack, AChangedValueRunsTheTypesProceduresInOrder) {
  // The two attributes name different hooks so that their order can be seen: the one for forced
  // values runs before the one for the entered field, and both get the compartment.
  setAttr(type("Name"), "procForcedValuesFieldEntered", "record_hook");
  setAttr(type("Name"), "procFieldEntered", "other_hook");
  const int32_t name = compartment(box, "Name", "Order");
  filledForm();
  head::testing::clearRecordedCalls();
  setAttr(controlOf("Name"), "text", "Invoice");
  leave(controlOf("Name"));
  EXPECT_EQ(recordedCalls(), (Texts{called("record_hook", name), called("other_hook", name)}));
}

// Only the handled dialog event goes: an event of another kind may be waiting for its own handler.
TEST_F(FormWriteBack, AControlWithoutCompartmentWritesNothingAndOnlyItsEventGoes) {
  // The box has no compartments, so the fill links none to the Name control and the text typed
  // below has nowhere to go.
  filledForm();
  const int32_t waiting = createObject("Event");
  const size_t queuedBefore = queued().size();
  setAttr(controlOf("Name"), "text", "nowhere");
  leave(controlOf("Name"));
  EXPECT_EQ(queued().size(), queuedBefore);
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ObjectExists(waiting));
  // The event of leave is already deleted, so this direct call finds no dialog event. It must
  // return without taking the waiting Event in its place.
  procedure<void (*)()>("update_presentation_from_d_component")();
  EXPECT_TRUE(ObjectExists(waiting)) << "no dialog event: nothing is deleted";
}

TEST_F(FormWriteBack, TagAndLabelRowsWriteNothing) {
  const int32_t title = compartment(box, "Title", "kept");
  filledForm();
  for (const char* typeId : {"Tags", "Title"}) {
    // The rows are left as a whole, not a control inside them. The event must still be used up
    // although no value is written.
    leave(rowOf(propertyRows[typeId]));
    EXPECT_EQ(objectCount("D#Event"), 0) << typeId;
  }
  EXPECT_EQ(valueOf(title), "kept");
}

TEST_F(FormWriteBack, AStereotypeShowsItsTagsInTheirOrder) {
  const int32_t stereo = compartment(box, "Stereo", "");
  const int32_t tags = compartment(box, "Tags", "");
  filledForm();
  // An empty stereotype has no tags, so the columns start empty and the entries seen later come
  // from leaving the control.
  EXPECT_TRUE(tagCaptions().empty());
  setAttr(controlOf("Stereo"), "text", "actor");
  leave(controlOf("Stereo"));
  EXPECT_EQ(valueOf(stereo), "actor");
  EXPECT_EQ(tagCaptions(), (Texts{"Author", "Version"}));
  EXPECT_EQ(tagFieldTexts(), (Texts{"Author unknown", "Version unknown"}));
  // The same texts must stand in the fields and in the sub-compartments of Tags, since the new
  // tagged values and the new fields are made together.
  EXPECT_EQ(valuesOf(subsOf(tags)), (Texts{"Author unknown", "Version unknown"}));
  EXPECT_EQ(queued().back(), "D#Command Refresh") << "the tag container";
  EXPECT_EQ(componentsOf(componentsOf(rowOf(propertyRows["Tags"])).at(2)), Ids{}) << "the spare column";

  // A tag field writes straight into its tagged value.
  const int32_t authorField = componentsOf(column("tag_column")).at(0);
  setAttr(authorField, "text", "Ann");
  leave(authorField);
  EXPECT_EQ(valueOf(subsOf(tags).at(0)), "Ann");

  // The same stereotype again rebuilds nothing.
  leave(controlOf("Stereo"));
  // A rebuild would put "Author unknown" back here, so the typed "Ann" shows that the tagged
  // values were kept.
  EXPECT_EQ(valueOf(subsOf(tags).at(0)), "Ann");

  // Another stereotype and back: the typed values are gone.
  setAttr(controlOf("Stereo"), "text", "plain");
  leave(controlOf("Stereo"));
  // The stereotype "plain" brings no tags: the old sub-compartments, captions and fields must go
  // together, or a field would be left showing a value that no longer exists.
  EXPECT_TRUE(subsOf(tags).empty());
  EXPECT_TRUE(tagCaptions().empty());
  EXPECT_TRUE(tagFieldTexts().empty());
  setAttr(controlOf("Stereo"), "text", "actor");
  leave(controlOf("Stereo"));
  EXPECT_EQ(valuesOf(subsOf(tags)), (Texts{"Author unknown", "Version unknown"}));
  EXPECT_EQ(tagFieldTexts(), (Texts{"Author unknown", "Version unknown"}));
  // After being emptied and filled again, the Tags compartment is still linked once, and to the
  // row itself, not to a control within it.
  EXPECT_EQ(partnersOf(tags, "component"), Ids{rowOf(propertyRows["Tags"])});
}

TEST_F(FormWriteBack, WithNoFormOpenANewStereotypeStillReplacesTheTags) {
  const int32_t stereo = compartment(box, "Stereo", "");
  const int32_t tags = compartment(box, "Tags", "");
  const auto updateTags = procedure<void (*)(T7_Var_2)>("update_tags");
  // setValue changes the compartment but the tags follow in the separate call, so update_tags must
  // come after it to read the new stereotype.
  setValue(stereo, "actor");
  updateTags(cursorOn("Compartment", stereo));
  EXPECT_EQ(valuesOf(subsOf(tags)), (Texts{"Author unknown", "Version unknown"}));
  // A stereotype that is not known counts as one without tags: the two tagged values of "actor"
  // are removed and nothing takes their place.
  setValue(stereo, "unknown stereotype");
  updateTags(cursorOn("Compartment", stereo));
  EXPECT_TRUE(subsOf(tags).empty());
}

// The element's compartments are searched before the stereotype's siblings.
TEST_F(FormWriteBack, TheTaggedValuesAreFoundOnTheElementFirst) {
  // Stereo and Tags are put one level down, inside Name, while the box has no Tags of its own. The
  // search on the element therefore fails first and the siblings give the answer.
  const int32_t holder = compartment(box, "Name", "");
  const int32_t stereo = compartment(holder, "Stereo", "");
  const int32_t siblingTags = compartment(holder, "Tags", "");
  const auto lookup = procedure<T7_Var_2 (*)(T7_Var_2)>("get_tagged_values_compartment");
  EXPECT_EQ(lookup(cursorOn("Compartment", stereo)).getCurrentObjID(), siblingTags) << "among the siblings";
  const int32_t topStereo = compartment(box, "Stereo", "");
  // Name already contains a Tags compartment, but neither search goes down into it from a
  // stereotype at the top level. The result is a null cursor.
  EXPECT_TRUE(lookup(cursorOn("Compartment", topStereo)).isNull()) << "no tags at the top level yet";
  const int32_t elementTags = compartment(box, "Tags", "");
  EXPECT_EQ(lookup(cursorOn("Compartment", topStereo)).getCurrentObjID(), elementTags);
}

// One round in the other direction: value and blocked go into the compartment, and the named
// attribute of its control must then hold shown.
struct RefreshCase {
  const char* typeId;
  const char* value;
  bool blocked;
  const char* attribute;
  const char* shown;
};

// A value set elsewhere reaches the control that shows it, with the compartment's blocking.
TEST_F(FormWriteBack, ASetValueRefreshesItsControlOnce) {
  // The last two rows repeat the check box rule for a refresh: "1" ticks it, "True" does not.
  // Blocking is independent of the value, so both states appear with and without a tick.
  const RefreshCase cases[] = {{"Name", "Invoice", false, "text", "Invoice"},
                               {"Note", "first\nsecond", false, "text", "first\nsecond"},
                               {"Kind", "Concrete", true, "text", "Concrete"},
                               {"Done", "1", false, "checked", "true"},
                               {"Done", "True", true, "checked", "false"}};
  for (const RefreshCase& refresh : cases) {
    SCOPED_TRACE(std::string(refresh.typeId) + " " + refresh.value);
    const int32_t shown = compartment(box, refresh.typeId, "");
    const int32_t form = filledForm();
    // Blocking is changed after the form is filled, so the new enabled state can reach the control
    // only through the refresh that setValue causes.
    setAttr(shown, "isBlocked", refresh.blocked ? "true" : "false");
    const std::vector<main_test_kit::QueuedCommand> before = main_test_kit::queuedCommands();
    setValue(shown, refresh.value);
    EXPECT_EQ(attrOf(controlOf(refresh.typeId), refresh.attribute), refresh.shown);
    EXPECT_EQ(attrOf(controlOf(refresh.typeId), "enabled"), refresh.blocked ? "false" : "true");
    Ids refreshed;
    for (const auto& command : main_test_kit::queuedCommands()) {
      // New commands are told from earlier ones by a higher id than the last one queued before;
      // with none queued before, the limit is 0. This depends on ids growing as objects are
      // created.
      if (command.info == "Refresh" && command.id > (before.empty() ? 0 : before.back().id)) {
        for (int32_t receiver : partnersOf(command.id, "receiver")) refreshed.push_back(receiver);
      }
    }
    // The receivers are collected over the new Refresh commands, so a second refresh, or one sent
    // to another control, would make this list differ.
    EXPECT_EQ(refreshed, Ids{controlOf(refresh.typeId)});
    DeleteObjectHard(form);
    deleteCompartment(shown);
  }
}

TEST_F(FormWriteBack, ALabelShowsTheInputAlsoAfterARefresh) {
  setAttr(type("Title"), "adornmentPrefix", "[");
  const int32_t title = compartment(box, "Title", "");
  filledForm();
  const int32_t label = componentsOf(componentsOf(rowOf(propertyRows["Title"])).at(0)).at(0);
  // The fill leaves a label row's compartment without a link to the label, so the test makes it by
  // hand; without it setValue would have no control to refresh.
  link("Compartment", "component", title, label);
  setValue(title, "Plan");
  // The prefix makes input and value differ, so comparing with the input shows which of the two
  // the label takes.
  EXPECT_EQ(attrOf(label, "caption"), inputOf(title));
}

}  // namespace
