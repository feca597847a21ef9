// Procedures named in tool data, called by name in the loaded main: element-type hooks along
// the first supertypes, compartment-type hooks, the compartment tree walk and button presses.
#include "support/call_log.h"
#include "support/main_project.h"

using head::testing::clearRecordedCalls;
using head::testing::recordedCalls;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Calls = std::vector<std::string>;

using main_testing::nodeType;

// Base names its hooks, Derived inherits them; of Mixed's two supertypes only the second, Named,
// names one; Ping and Pong are each other's supertype.
class TypeHooks : public main_testing::MainProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override {
    main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
    // The order inside a supertype list matters: Mixed lists Plain first, so a lookup that keeps
    // to first supertypes never gets to Named's hook.
    table.elemTypes = {
        nodeType("Base", {}, {{"procProperties", "record_hook"}, {"procCreateElementDomain", "other_hook"}}),
        nodeType("Derived", {"Base"}),
        nodeType("Plain", {}),
        nodeType("Named", {}, {{"procProperties", "record_hook"}}),
        nodeType("Mixed", {"Plain", "Named"}),
        nodeType("Missing", {}, {{"procProperties", "no_such"}}),
        nodeType("Ping", {"Pong"}),
        nodeType("Pong", {"Ping"})};
    // Both types belong to Base: Hooked names a hook for each of the two attributes asked for
    // below, Bare names none and shows the result without a hook.
    table.compartTypes = {
        {"Base", "Hooked", {{"procCompose", "record_text_hook"}, {"procBlockingFieldEntered", "record_bool_hook"}}},
        {"Base", "Bare", {}}};
    return table;
  }

  // The recorded calls are cleared last, so the exact lists compared in the tests hold nothing
  // that opening the project may have run.
  void SetUp() override {
    MainProjectTest::SetUp();
    openProject("Demo");
    types = main_test_kit::objectsById("ElemType");
    compartTypes = main_test_kit::objectsById("CompartType");
    clearRecordedCalls();
  }

  // The class given to link is the one the role is looked up on, "Element", while the object
  // itself is a "Node". An id that is not in the tool table makes at() throw.
  int32_t elementOf(const std::string& type) {
    const int32_t element = createObject("Node");
    link("Element", "elemType", element, types.at(type));
    return element;
  }

  // The owner's class and role are passed in, so the same helper hangs a compartment below an
  // element or below another compartment. An empty type leaves it without a type link.
  int32_t compartmentOf(const std::string& type, int32_t owner, const char* ownerClass, const char* role) {
    const int32_t compartment = createObject("Compartment");
    if (!type.empty()) link("Compartment", "compartType", compartment, compartTypes.at(type));
    link(ownerClass, role, owner, compartment);
    return compartment;
  }

  void callElementHook(int32_t element, const std::string& attrName) {
    procedure<void (*)(T7_Var_2, std::string)>("call_element_proc_thru_type")(cursorOn("Element", element), attrName);
  }

  // The form of a log line for a hook that gets an object: name, blank, object id, so record_hook
  // run on object 12 gives "record_hook 12".
  static std::string called(const char* procedure, int32_t object) {
    return std::string(procedure) + " " + std::to_string(object);
  }

  std::map<std::string, int32_t> types;
  std::map<std::string, int32_t> compartTypes;
};

// Four calls leave two lines. Derived has no hook of its own and takes record_hook from Base;
// Mixed stops at Plain's empty value; procNewElement is named by no type; the domain update finds
// Base's procCreateElementDomain. The logged id is the element's, not that of the type that names
// the hook.
TEST_F(TypeHooks, ElementHooksFollowTheFirstSupertypes) {
  const int32_t derived = elementOf("Derived");
  const int32_t mixed = elementOf("Mixed");
  callElementHook(derived, "procProperties");
  callElementHook(mixed, "procProperties");
  callElementHook(derived, "procNewElement");
  procedure<void (*)(T7_Var_2)>("element_domain_update")(cursorOn("Element", derived));
  EXPECT_EQ(recordedCalls(), (Calls{called("record_hook", derived), called("other_hook", derived)}))
      << "Mixed's second supertype is never asked; an empty hook runs nothing";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeHooks, AHookThatNamesNoProcedureIsReported) {
  ui().answerMessage(platform::ButtonOk, u"Probably, Function not found \n\"T7_Func_no_such\".");
  callElementHook(elementOf("Missing"), "procProperties");
  EXPECT_TRUE(recordedCalls().empty());
}

// Neither type has the attribute, so the lookup goes from Ping to Pong and back to Ping. It must
// end there with an empty result and a single message.
TEST_F(TypeHooks, ASupertypeCycleEndsTheLookupWithOneReport) {
  ui().answerMessage(platform::ButtonOk, u"form a cycle");
  const auto lookup = procedure<std::string (*)(T7_Var_2, std::string)>(
      "get_first_non_empty_attr_value_with_supertypes");
  EXPECT_EQ(lookup(cursorOn("ElemType", types.at("Ping")), "procProperties"), "");
  EXPECT_EQ(ui().messages().size(), 1u);
}

TEST_F(TypeHooks, CompartmentHooksAreTheTypesOwn) {
  const int32_t element = elementOf("Base");
  const int32_t hooked = compartmentOf("Hooked", element, "Element", "compartment");
  const int32_t bare = compartmentOf("Bare", element, "Element", "compartment");
  const int32_t untyped = compartmentOf("", element, "Element", "compartment");
  const auto text = procedure<std::string (*)(T7_Var_2, std::string)>("call_compartment_proc_thru_type_returning_string");
  const auto flag = procedure<bool (*)(T7_Var_2, std::string)>("call_compartment_proc_thru_type_returning_boolean");
  EXPECT_EQ(text(cursorOn("Compartment", hooked), "procCompose"), "text of the hook");
  EXPECT_TRUE(flag(cursorOn("Compartment", hooked), "procBlockingFieldEntered"));
  // A compartment whose type names no hook and one without a type both give the neutral result,
  // and neither adds a line to the log or brings up a message.
  for (int32_t compartment : {bare, untyped}) {
    EXPECT_EQ(text(cursorOn("Compartment", compartment), "procCompose"), "");
    EXPECT_FALSE(flag(cursorOn("Compartment", compartment), "procBlockingFieldEntered"));
  }
  EXPECT_EQ(recordedCalls(), (Calls{called("record_text_hook", hooked), called("record_bool_hook", hooked)}));
}

TEST_F(TypeHooks, SubcompartmentWalkStopsAtEachMatch) {
  const int32_t element = elementOf("Base");
  const int32_t outer = compartmentOf("Hooked", element, "Element", "compartment");
  // The id of this one is not kept, because it must not turn up in the log: its owner already
  // matches, and the walk does not go below a match.
  compartmentOf("Hooked", outer, "Compartment", "subCompartment");
  // Bare does not match, so the walk goes on below it and reaches the inner Hooked compartment.
  const int32_t bare = compartmentOf("Bare", element, "Element", "compartment");
  const int32_t inner = compartmentOf("Hooked", bare, "Compartment", "subCompartment");
  procedure<void (*)(T7_Var_2, T7_Var_2, std::string)>("for_each_subcompartment_with_type_do_proc")(
      cursorOn("Element", element), cursorOn("CompartType", compartTypes.at("Hooked")), "record_hook");
  EXPECT_EQ(recordedCalls(), (Calls{called("record_hook", outer), called("record_hook", inner)}));
}

TEST_F(TypeHooks, ButtonPressRunsItsProcedure) {
  const int32_t button = createObject("D#Button");
  setAttr(button, "transf_name", "record_procedure");
  procedure<void (*)(T7_Var_2)>("form_button_press")(cursorOn("D#Button", button));
  // A button's procedure is logged by its name alone, without an object id.
  EXPECT_EQ(recordedCalls(), Calls{"record_procedure"});
}

}  // namespace
