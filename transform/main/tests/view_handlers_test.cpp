// Making, renaming and deleting views from the Define Views dialog, as the user's clicks run the
// handlers: each case starts from the dialog over some views, selects in "allViews", opens the
// name-input form where the case asks, types into it and presses OK.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/view_switching_tool.h"
#include "support/views_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

// Typed as a view's name and expected back whole, so any length limit between the name field and
// the stored caption would show as a mismatch.
const std::string kLongName(5000, 'v');

// One row is one user session: make the views, select one, open the form and type if asked, then
// run the handler. A row with a message expects a refusal, so its expectedViews equal its views. A
// row without one may still change nothing, as when no view is selected.
struct HandlerCase {
  const char* what;
  Texts views;            // the views at the start, in creation order
  std::string selected;   // in "allViews"; none when empty
  const char* opener;     // the button that opens the name-input form; none when null
  const char* handler;    // the button or OK procedure the user ends with
  std::string typed;      // into the name field
  // Compared in order and twice: with the captions of the View objects and, after a refresh, with
  // the lines of "allViews".
  Texts expectedViews;
  std::string message;    // the box shown; none when empty
};

// GoogleTest finds this overload through the argument's type and prints the row's description in
// its reports instead of the bytes of the struct.
void PrintTo(const HandlerCase& handlerCase, std::ostream* out) { *out << handlerCase.what; }

class ViewHandlers : public main_testing::ViewsToolTest, public ::testing::WithParamInterface<HandlerCase> {};

// The body has no branch per handler: what must follow is worked out from the row alone, so a new
// case needs only a new row. It checks the views, the boxes shown, the redrawn list and the
// identity of the objects that stay.
TEST_P(ViewHandlers, ChangeTheViewsAsTheUserAskedOrSayWhyNot) {
  const HandlerCase& c = GetParam();
  for (const std::string& caption : c.views) newView(caption);
  // Taken before any handler runs, because the last check compares object numbers, which captions
  // alone cannot stand in for when two views share a name.
  const std::vector<int32_t> before = objectsOf("View");
  defineViews();
  select("allViews", c.selected);
  // The opener must run before the typing, since the name field exists only once the form is open.
  // Deletions have a null opener and skip both.
  if (c.opener) {
    run(c.opener);
    typeName(c.typed);
  }
  // The answer has to be waiting before the handler runs, because the box comes up inside that
  // call.
  if (!c.message.empty()) ui().answerMessage(platform::ButtonOk);
  run(c.handler);
  EXPECT_EQ(viewCaptions(), c.expectedViews);
  // The whole list of boxes is compared, so a second box, or one in a row that expects none, fails
  // as well as a wrong text.
  EXPECT_EQ(boxTexts(), c.message.empty() ? Texts{} : Texts{c.message});
  // Every handler that found its view, or made one, redraws the list.
  const bool acted = c.message.empty() && (std::string(c.handler) == "NewFormToCreate" || !c.selected.empty());
  const bool refreshed = !dialogCommandsFor("allViews").empty();
  // Checked both ways. A renaming without selection has no message and no selected view, so acted
  // is false and a refresh would fail. A renaming to the view's own name has both, so the refresh
  // is due although no caption changes.
  EXPECT_EQ(refreshed, acted);
  if (refreshed) {
    EXPECT_EQ(itemsOf(listBox("allViews")), c.expectedViews);
    // The redraw drops the selection, so a further renaming or deletion in the same dialog needs a
    // new choice first.
    EXPECT_TRUE(partnersOf(listBox("allViews"), "selected").empty());
    EXPECT_EQ(dialogCommandsFor("allViews"), Texts{"D#Command Refresh"});
  }
  // The views that stay are the objects that were there.
  if (c.expectedViews.size() == c.views.size()) {
    // Equal sizes mean a renaming, a refusal or a handler without selection. The same objects in
    // the same order show that a renaming writes to the existing view and does not delete it and
    // make another.
    EXPECT_EQ(objectsOf("View"), before);
  }
}

// Rows with two views of one name show by order which one was meant: deleting "Twin" from "Twin",
// "Full", "Twin" leaves "Full", "Twin", whereas removing the last would leave "Twin", "Full".
// Names are compared with case, so "brief" may stand beside "Brief", and a view does not count as
// its own duplicate when it is renamed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewHandlers,
    ::testing::Values(
        HandlerCase{"a new view", {"Brief"}, "", "makeNewView", "NewFormToCreate", "Detailed", {"Brief", "Detailed"}, ""},
        HandlerCase{"a name with quotes and a line break",
                    {},
                    "",
                    "makeNewView",
                    "NewFormToCreate",
                    "a \"b\"\nc",
                    {"a \"b\"\nc"},
                    ""},
        HandlerCase{"a very long name", {}, "", "makeNewView", "NewFormToCreate", kLongName, {kLongName}, ""},
        HandlerCase{"an empty new name",
                    {"Brief"},
                    "",
                    "makeNewView",
                    "NewFormToCreate",
                    "",
                    {"Brief"},
                    "The name of a view cannot be empty."},
        HandlerCase{"a new name another view bears",
                    {"Brief"},
                    "",
                    "makeNewView",
                    "NewFormToCreate",
                    "Brief",
                    {"Brief"},
                    "A view named \"Brief\" already exists."},
        HandlerCase{"a new name differing in case", {"Brief"}, "", "makeNewView", "NewFormToCreate", "brief",
                    {"Brief", "brief"}, ""},
        HandlerCase{"a renaming", {"Brief", "Full"}, "Full", "renameView", "ExistingFormToRename", "Complete",
                    {"Brief", "Complete"}, ""},
        HandlerCase{"a renaming without selection", {"Brief"}, "", "renameView", "ExistingFormToRename", "Other",
                    {"Brief"}, ""},
        HandlerCase{"a renaming to the view's own name", {"Brief"}, "Brief", "renameView", "ExistingFormToRename",
                    "Brief", {"Brief"}, ""},
        HandlerCase{"a renaming to another view's name",
                    {"Brief", "Full"},
                    "Full",
                    "renameView",
                    "ExistingFormToRename",
                    "Brief",
                    {"Brief", "Full"},
                    "A view named \"Brief\" already exists."},
        HandlerCase{"a renaming to an empty name",
                    {"Brief"},
                    "Brief",
                    "renameView",
                    "ExistingFormToRename",
                    "",
                    {"Brief"},
                    "The name of a view cannot be empty."},
        HandlerCase{"a renaming of the first of two of one name", {"Twin", "Twin"}, "Twin", "renameView",
                    "ExistingFormToRename", "One", {"One", "Twin"}, ""},
        HandlerCase{"a deletion", {"Brief", "Full"}, "Brief", nullptr, "deleteView", "", {"Full"}, ""},
        HandlerCase{"a deletion without selection", {"Brief"}, "", nullptr, "deleteView", "", {"Brief"}, ""},
        HandlerCase{"a deletion of the first of two of one name", {"Twin", "Full", "Twin"}, "Twin", nullptr,
                    "deleteView", "", {"Full", "Twin"}, ""}));

// A fixture without parameter, so that each of these tests runs once and builds the objects it
// needs beyond plain views.
class ViewDeletion : public main_testing::ViewsToolTest {};

// Deletion follows the view's own parts but stops at what they only refer to: compartment views go
// with their view, while styles and the other view's parts remain.
TEST_F(ViewDeletion, TakesTheViewsCompartViewsAndLeavesTheirStyles) {
  const int32_t view = newView("Brief");
  const int32_t kept = newView("Full");
  std::vector<int32_t> styles;
  // Each round makes one compartment view with a current and an old style, so four styles must
  // outlive the two compartment views.
  for (const char* typeId : {"Name", "Stereotype"}) {
    const int32_t compartView = createObject("CompartView");
    link("View", "compartView", view, compartView);
    link("CompartView", "compartType", compartView, compartType(typeId));
    styles.push_back(newStyle("CompartStyle", typeId));
    link("CompartView", "compartStyle", compartView, styles.back());
    styles.push_back(newStyle("CompartStyle", std::string("old ") + typeId));
    link("CompartView", "oldCompartStyle", compartView, styles.back());
  }
  // Belongs to the view that stays, so a deletion that swept up every CompartView would be caught.
  const int32_t otherCompartView = createObject("CompartView");
  link("View", "compartView", kept, otherCompartView);
  // A view that was in force on a diagram since deleted holds no diagram's styles.
  const int32_t orphan = createObject("ActiveView");
  // No GraphDiagram is linked to this ActiveView, so it must not block the deletion. With a
  // diagram behind it the view would be refused, as AViewInForceIsKeptAndTheDiagramsAreNamed
  // shows.
  link("View", "activeView", view, orphan);
  defineViews();
  select("allViews", "Brief");
  run("deleteView");
  EXPECT_EQ(viewCaptions(), Texts{"Full"});
  EXPECT_EQ(objectsOf("CompartView"), std::vector<int32_t>{otherCompartView});
  for (int32_t style : styles) EXPECT_TRUE(ObjectExists(style)) << attrOf(style, "id");
  // The link to the deleted view has to go too, whether or not the ActiveView itself stays.
  EXPECT_TRUE(partnersOf(orphan, "view").empty());
  EXPECT_TRUE(boxTexts().empty());
}

// Two compartment views make the deleting step appear twice in the trace. The only view is gone by
// the time the list is filled again, so fillWithViews stops after looking for a first view.
TEST_F(ViewDeletion, TheTraceShowsTheStepsAndTheCallsMade) {
  const int32_t view = newView("Brief");
  for (int k = 0; k < 2; ++k) link("View", "compartView", view, createObject("CompartView"));
  defineViews();
  select("allViews", "Brief");
  run("deleteView");
  // The trace shows arguments as object numbers, which differ from run to run of the set-up, so
  // the expected lines are put together from the real ones.
  const std::string list = std::to_string(listBox("allViews"));
  // A called procedure's lines stand one level deeper; the caller's next line follows its return.
  EXPECT_EQ(lastTracedCall("deleteView"),
            (Texts{"   0 : procedure deleteView",
                   "   1 : find the selected view",
                   "   2 : delete the view's compartment views",
                   "      0 : procedure deleteCompartViews",
                   "       v = " + std::to_string(view),
                   "      1 : take the view's first compartment view",
                   "      2 : delete it",
                   "      2 : delete it",
                   "      0 : end",
                   "   Return from  deleteCompartViews       3 : delete the view",
                   "   4 : refresh the list of views",
                   "      0 : procedure fillWithViews",
                   "       lb = " + list,
                   "      1 : empty the list",
                   "         0 : procedure clearListBox",
                   "          lb = " + list,
                   "         1 : delete every item",
                   "         0 : end",
                   "      Return from  clearListBox          2 : take the first view",
                   "      0 : end",
                   "   Return from  fillWithViews       0 : end",
                   "Return from  deleteView "}));
}

// The steps each procedure traces, from one session of the Define Views dialog that styles a
// sample by a view and by a stereotype, makes, renames and deletes a style, and exports the views.
class ViewTraces : public main_testing::ViewSwitchingToolTest {};

// The clicks form one session in a fixed order, as later handlers read what earlier ones chose or
// opened. The names quoted in the expected steps, such as "Boundary" and "Thing", are the ones
// selected or typed here.
TEST_F(ViewTraces, EachProcedureTracesTheStepsItTakes) {
  // The view styles only "Stereotype". The steps expected of getCompartStyleFromViewAndCompartType
  // cover both outcomes: the view's compartment view is found, or the type's own style is taken.
  compartViewOf(newView("Print"), "Stereotype", newStyle("CompartStyle", "viewed"));
  defineViews();
  // The class comes first, because the style handlers begin by taking the chosen class.
  select("classes", "class");
  run("classesClick");
  select("allViews", "Print");
  select("styles", "Entity");
  run("changeCompartStyles");
  // Runs after changeCompartStyles, and the steps expected of changeStyle below are those of this
  // call: they take the stereotype branch and name "Entity".
  run("changeElemStyle");
  run("makeNewStyle");
  typeName("Boundary");
  run("NewStyleToCreate");
  run("renameStyle");
  typeName("Thing");
  run("ExistingStyleToRename");
  // deleteStyle takes whatever line is chosen in "styles", so the choice is made anew before it
  // runs.
  select("styles", "Control");
  run("deleteStyle");
  run("exportViews");
  // A gap in the numbers, as from 1 to 3 in makeNewStyle, is a step this session is not expected
  // to trace.
  expectTracedSteps({
      {"changeCompartStyles",
       {"1 : the sample styled by the chosen view", "2 : the views window edits the view's styles"}},
      {"changeElemStyle",
       {"1 : the sample styled by the chosen stereotype", "2 : the views window edits the stereotype's style"}},
      {"changeStyle",
       {"1 : take the chosen class", "2 : find the element type \"class\"", "3 : take its element style",
        "4 : styled by a stereotype", "7 : take the chosen stereotype", "8 : find the stereotype \"Entity\"",
        "9 : take the style to copy", "10 : take the current diagram",
        "11 : make the sample and the boxes it needs, as the class of its type asks",
        "12 : link the sample to its type, diagram and style", "13 : a compartment for each compartment type",
        "14 : queue the sample's drawing, its style dialog and its removal"}},
      {"getCompartStyleFromViewAndCompartType",
       {"1 : take the view's compartment views", "2 : find the one of the compartment type",
        "4 : take the type's own style"}},
      {"copyElemStyle", {"1 : create the copy", "2 : copy each attribute", "4 : return the copy"}},
      {"makeNewStyle", {"1 : take the chosen class", "3 : open the name form"}},
      {"NewStyleToCreate",
       {"1 : take the chosen class", "2 : find the element type \"class\"", "3 : look up the list \"styles\"",
        "4 : find its stereotype compartment type", "5 : take the typed name",
        "6 : create the stereotype \"Boundary\"", "7 : add its line to the list", "8 : queue the list's refresh"}},
      {"renameStyle", {"1 : open the name form"}},
      {"ExistingStyleToRename",
       {"1 : take the chosen class", "2 : find the element type \"class\"", "3 : look up the list \"styles\"",
        "4 : find its stereotype compartment type", "5 : take the chosen style", "6 : find its stereotype",
        "7 : take the typed name", "8 : rename the stereotype and its line to \"Thing\"",
        "9 : queue the list's refresh"}},
      {"deleteStyle",
       {"1 : take the chosen class", "2 : find the element type \"class\"", "3 : look up the list \"styles\"",
        "4 : find its stereotype compartment type", "5 : take the chosen style", "6 : find its stereotype",
        "7 : delete the stereotype and its line", "8 : queue the list's refresh"}},
      {"exportViews",
       {"1 : start the counter and the texts", "2 : the lines of the view \"Print\"", "3 : put the script together",
        "4 : write it to \"ExportResult.txt\""}},
      {"getCompartViewsExportString",
       {"1 : number the view", "2 : the lines of a compartment view", "3 : return the lines"}}});
  EXPECT_TRUE(boxTexts().empty());
}

// One view in force on two diagrams must be refused with both named, and nothing may be deleted
// before the refusal.
TEST_F(ViewDeletion, AViewInForceIsKeptAndTheDiagramsAreNamed) {
  const int32_t view = newView("Brief");
  const int32_t compartView = createObject("CompartView");
  link("View", "compartView", view, compartView);
  const int32_t other = createObject("GraphDiagram");
  // The quotes in this caption reach the message as they are, without escaping, which gives the
  // doubled quotes at its end.
  setAttr(other, "caption", "Second \"one\"");
  for (int32_t graphDiagram : {diagram, other}) {
    const int32_t activeView = createObject("ActiveView");
    link("GraphDiagram", "activeView", graphDiagram, activeView);
    link("View", "activeView", view, activeView);
  }
  defineViews();
  select("allViews", "Brief");
  ui().answerMessage(platform::ButtonOk);
  run("deleteView");
  EXPECT_EQ(boxTexts(),
            Texts{"The view \"Brief\" cannot be deleted while it is in force on: \"Demo\", \"Second \"one\"\"."});
  EXPECT_EQ(viewCaptions(), Texts{"Brief"});
  // The compartment view is still there, so the check for diagrams comes before the parts are
  // deleted and not between the two.
  EXPECT_EQ(objectsOf("CompartView"), std::vector<int32_t>{compartView});
  EXPECT_TRUE(dialogCommandsFor("allViews").empty());
}

// Tests of the form that asks for a name, and of the lookup its OK procedures use to read the
// typed text.
class NameForm : public main_testing::ViewsToolTest {};

TEST_F(NameForm, IsBuiltForTheWordAndTheProcedureGiven) {
  // The first argument becomes the OK button's procedure and the second the word in the texts:
  // "Style" gives the caption "New Style" and the label "Style name:". One builder thus serves
  // views and styles.
  procedure<void (*)(std::string, std::string)>("openNewViewWindow")("ExistingStyleToRename", "Style");
  const std::vector<int32_t> forms = objectsOf("D#Form");
  ASSERT_EQ(forms.size(), 1u);
  const int32_t form = forms[0];
  EXPECT_EQ(attrOf(form, "id"), "newView");
  EXPECT_EQ(attrOf(form, "caption"), "New Style");
  const auto parts = partnersOf(form, "component");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(attrOf(parts[0], "id"), "r1");
  const auto row = partnersOf(parts[0], "component");
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(attrOf(row[0], "caption"), "Style name:");
  EXPECT_EQ(main_test_kit::classNameOf(row[1]), "D#InputField");
  // The OK procedures find the field by this id, so changing it here alone would leave them
  // without a typed name.
  EXPECT_EQ(attrOf(row[1], "id"), "if1");
  EXPECT_EQ(attrOf(row[1], "text"), "");
  EXPECT_EQ(attrOf(parts[1], "id"), "hb1");
  EXPECT_EQ(attrOf(parts[1], "horizontalAlignment"), "1");
  const auto buttons = partnersOf(parts[1], "component");
  ASSERT_EQ(buttons.size(), 2u);
  // OK leaves the closing to its procedure, which keeps the form for a refused name.
  EXPECT_EQ(attrOf(buttons[0], "closeOnClick"), "");
  EXPECT_EQ(attrOf(buttons[0], "deleteOnClick"), "");
  EXPECT_EQ(attrOf(buttons[1], "closeOnClick"), "true");
  EXPECT_EQ(attrOf(buttons[1], "deleteOnClick"), "true");
  EXPECT_EQ(attrOf(buttons[0], "caption"), "OK");
  EXPECT_EQ(partnersOf(buttons[0], "defaultButtonForm"), std::vector<int32_t>{form});
  const auto handlers = partnersOf(buttons[0], "eventHandler");
  ASSERT_EQ(handlers.size(), 1u);
  EXPECT_EQ(attrOf(handlers[0], "eventName"), "Click");
  EXPECT_EQ(attrOf(handlers[0], "procedureName"), "ExistingStyleToRename");
  EXPECT_EQ(attrOf(handlers[0], "transformationName"), "");
  EXPECT_EQ(attrOf(buttons[1], "caption"), "Cancel");
  EXPECT_EQ(partnersOf(buttons[1], "cancelButtonForm"), std::vector<int32_t>{form});
  // Cancel runs no procedure; its two flags alone close and delete the form.
  EXPECT_TRUE(partnersOf(buttons[1], "eventHandler").empty());
  EXPECT_EQ(dialogCommandsFor("newView"), Texts{"D#Command ShowModal"});
  // Two boxes, a label, a field and two buttons make six components, the form itself is the
  // seventh, and OK's handler brings the sum to eight. The count includes objects of derived
  // classes and catches any extra part.
  EXPECT_EQ(objectCount("D#Component") + objectCount("D#EventHandler"), 8);
}

// Both OK procedures run with no form open. "Brief" is selected, so only the missing field can
// stop the renaming. A missing field ends quietly, unlike an empty name, which brings up a box.
TEST_F(NameForm, OkWithoutTheFieldChangesNothing) {
  newView("Brief");
  defineViews();
  select("allViews", "Brief");
  run("NewFormToCreate");
  run("ExistingFormToRename");
  EXPECT_EQ(viewCaptions(), Texts{"Brief"});
  EXPECT_TRUE(dialogCommandsFor("allViews").empty());
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(NameForm, TheFirstFieldOfTheIdIsRead) {
  using ById = t7::T7_Var_2 (*)(std::string);
  // Its id is never set, and it is made first, so a search for the empty id finds it while a
  // search for "if1" must pass over it.
  const int32_t unnamed = createObject("D#InputField");
  const int32_t first = createObject("D#InputField");
  setAttr(first, "id", "if1");
  setAttr(createObject("D#InputField"), "id", "if1");
  EXPECT_EQ(procedure<ById>("getInputFieldById")("if1").getCurrentObjID(), first);
  EXPECT_EQ(procedure<ById>("getInputFieldById")("").getCurrentObjID(), unnamed);
  // Ids are compared with case, and a search without a match gives a cursor whose object number is
  // 0.
  EXPECT_EQ(procedure<ById>("getInputFieldById")("IF1").getCurrentObjID(), 0);
}

TEST_F(NameForm, HundredsOfViewsAreListedInOrder) {
  Texts captions;
  for (int index = 0; index < 300; ++index) captions.push_back("View " + std::to_string(index));
  for (const std::string& caption : captions) newView(caption);
  defineViews();
  run("makeNewView");
  typeName("View 300");
  run("NewFormToCreate");
  captions.push_back("View 300");
  EXPECT_EQ(itemsOf(listBox("allViews")), captions);
}

}  // namespace
