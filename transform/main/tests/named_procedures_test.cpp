// Procedures that tool data names, run through main's entry: a picked pop-up item, a tool bar
// button and a double click each run theirs by name, with the active or clicked element where
// the procedure takes a cursor, and delete their event after it.
#include <gtest/gtest.h>

#include "const/main_procedures.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/loader.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/element_tool.h"
#include "t7/call_by_name.h"

using head::testing::recordedCalls;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

class NamedProcedures : public main_testing::ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {{"NodeType", "Box", "", {}, {}}, {"EdgeType", "Line", "", {}, {}}};
  }

  void SetUp() override {
    ElementToolTest::SetUp();
    collection = createObject("Collection");
    link("GraphDiagram", "collection", diagram, collection);
  }

 public:
  // Each names the procedure where its source reads it and hands main the event.
  int32_t pickItem(const std::string& procedure) const {
    const int32_t item = createObject("PopUpElement");
    setAttr(item, "procedure_name", procedure);
    return dispatchEvent("PopUpElemSelectEvent", {{"popUpElement", item}});
  }

  int32_t pressTool(const std::string& procedure) const {
    const int32_t tool = createObject("Tool");
    setAttr(tool, "procedure_name", procedure);
    return dispatchEvent("ToolSelectEvent", {{"tool", tool}});
  }

  int32_t doubleClick(const std::string& procedure) const {
    setAttr(type("Box"), "l2ClickEvent", procedure);
    return dispatchEvent("L2ClickEvent", {{"element", nodeOf("Box")}});
  }

 protected:
  int32_t collection = 0;
};

// How each source names its procedure, and how it runs it.
struct Source {
  const char* eventClass;
  int32_t (NamedProcedures::*naming)(const std::string& procedure) const;
};

void PrintTo(const Source& source, std::ostream* out) { *out << source.eventClass; }

class EachSource : public NamedProcedures, public testing::WithParamInterface<Source> {
 protected:
  int32_t naming(const std::string& procedure) { return (this->*GetParam().naming)(procedure); }
};

TEST_P(EachSource, TheProcedureRunsWhileItsEventExists) {
  const int32_t event = naming("record_event");
  EXPECT_EQ(recordedCalls(), Calls{std::string("record_event ") + GetParam().eventClass});
  EXPECT_EQ(ObjectExists(event), 0);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_P(EachSource, AnEmptyNameRunsNothing) {
  const int32_t event = naming("");
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_EQ(ObjectExists(event), 0);
  EXPECT_TRUE(ui().messages().empty());
}

// One message names the procedure, whichever way the source runs it.
TEST_P(EachSource, AnUnknownNameGivesTheRuntimesMessage) {
  ui().answerMessage(platform::ButtonOk);
  const int32_t event = naming("no_such_procedure");
  EXPECT_EQ(boxTexts(), Texts{"Probably, Function not found \n\"T7_Func_no_such_procedure\"."});
  EXPECT_EQ(ObjectExists(event), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, EachSource,
                         testing::Values(Source{"PopUpElemSelectEvent", &NamedProcedures::pickItem},
                                         Source{"ToolSelectEvent", &NamedProcedures::pressTool},
                                         Source{"L2ClickEvent", &NamedProcedures::doubleClick}),
                         [](const testing::TestParamInfo<Source>& info) { return std::string(info.param.eventClass); });

TEST_F(NamedProcedures, AnEventWithoutItsSourceIsOnlyDeleted) {
  for (const char* eventClass : {"PopUpElemSelectEvent", "ToolSelectEvent", "L2ClickEvent"}) {
    SCOPED_TRACE(eventClass);
    const int32_t event = dispatchEvent(eventClass, {});
    EXPECT_EQ(ObjectExists(event), 0);
  }
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NamedProcedures, AnItemRunsWithTheActiveElementOrANullCursor) {
  const int32_t pointed = nodeOf("Box");
  const int32_t selected = nodeOf("Box");
  pickItem("record_hook");
  const int32_t pointer = createObject("U#ActiveElementsPointer");
  link("GraphDiagram", "activeElementsPointer", diagram, pointer);
  link("U#ActiveElementsPointer", "element", pointer, pointed);
  pickItem("record_hook");
  link("Collection", "element", collection, selected);
  pickItem("record_hook");
  EXPECT_EQ(recordedCalls(), (Calls{called("record_hook", 0), called("record_hook", pointed),
                                    called("record_hook", selected)}))
      << "nothing active, then the pointed element, then the selection before it";
}

TEST_F(NamedProcedures, ADoubleClickRunsWithTheClickedElement) {
  doubleClick("record_hook");
  EXPECT_EQ(recordedCalls(), Calls{called("record_hook", elementsOf("Box").front())});
}

// Reading the missing type's procedure name is the runtime's null-object failure, which ends the
// call before the event is deleted.
TEST_F(NamedProcedures, ADoubleClickOnAnUntypedElementIsTheRuntimesFailure) {
  const int32_t untyped = createObject("Node");
  link("Element", "graphDiagram", untyped, diagram);
  ui().answerMessage(platform::ButtonOk, u"Attempt to use unexisting object");
  const int32_t event = dispatchEvent("L2ClickEvent", {{"element", untyped}});
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(ObjectExists(event), 1);
}

TEST_F(NamedProcedures, TheDeleteItemRemovesTheSelection) {
  const int32_t box = nodeOf("Box");
  const int32_t other = nodeOf("Box");
  const int32_t line = edgeOf("Line", box, other);
  link("Collection", "element", collection, box);
  const int32_t event = pickItem("delete");
  EXPECT_EQ(ObjectExists(box), 0);
  EXPECT_EQ(ObjectExists(line), 0);
  EXPECT_EQ(ObjectExists(other), 1);
  EXPECT_EQ(ObjectExists(event), 0);
  EXPECT_EQ(queuedCommandNames(), Texts{"OkCmd"});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NamedProcedures, TheSampleProceduresAnswerTheirTexts) {
  using TextProcedure = std::string (*)(t7::T7_Var_2&);
  t7::T7_Var_2 ignored = cursorOn("Compartment", 0);
  EXPECT_EQ(procedure<TextProcedure>("val_item_test")(ignored), "a$b$c");
  EXPECT_EQ(procedure<TextProcedure>("start_val_test")(ignored), "DEFAULT");
  ui().answerMessage(platform::ButtonOk);
  pressTool("del_t");
  EXPECT_EQ(boxTexts(), Texts{"del"});
}

// The shape main records for the procedure; a missing entry fails the test.
int32_t recordedShape(const std::string& name) {
  const std::string entry = "T7_Func_" + name;
  void* library = platform::loadedModule("main.so");
  EXPECT_NE(platform::moduleEntry(library, entry.c_str()), nullptr) << name;
  const auto shapeOf = reinterpret_cast<t7::ProcedureShapeQuery>(platform::moduleEntry(library, "T7_ProcedureShape"));
  return shapeOf == nullptr ? t7::kUnrecordedShape : shapeOf(entry.c_str());
}

// The default tool definition names these in its pop-up items, double clicks and compartment
// types.
TEST_F(NamedProcedures, TheDefaultToolsNamesAreMainsProcedures) {
  namespace proc = t7const::proc;
  for (const char* name : {proc::show_specificationDgr, proc::navigate, proc::delete_, proc::cut, proc::copy,
                           proc::import, proc::setara_import, proc::default_compose, proc::default_decompose,
                           proc::properties_test, proc::l2Click_BoxProperties, proc::newBox_Box_diagramType,
                           proc::specific_export, proc::add_type, proc::create_subtype, proc::delete_subtype,
                           proc::kavu_test,
                           proc::new_ElemStyle1, proc::add_line_elemStyle, proc::make_compartment_style_form,
                           proc::make_elemStyle_properties, proc::stereotype_BoxProperties,
                           proc::diagram_style, proc::add_popUp, proc::add_toolbar,
                           proc::newBox_paletteBox_diagramType, proc::newBox_paletteLine_diagramType,
                           proc::update_paletteElement_diagramType,
                           proc::association_properties, proc::add_class_properties, proc::delete_association_domain,
                           proc::diagramType_create_class, proc::subclassOf_domain, proc::delete_subclassOf_domain,
                           proc::diagramType_create_connector}) {
    // Tool data hands each of them the element or compartment it runs for, so a shape without
    // that cursor would be refused at the call; the compartments' texts come back.
    const bool composes = name == std::string(proc::default_compose) || name == std::string(proc::default_decompose);
    const auto called = composes ? t7::ProcedureShape::PointerReturningString : t7::ProcedureShape::Pointer;
    EXPECT_EQ(recordedShape(name), static_cast<int32_t>(called)) << name;
  }
}

// The deletion of a diagram with its element is a pop-up item of the amended tool definition,
// handed the element; its second half is run by name from a command, with nothing.
TEST_F(NamedProcedures, TheDiagramDeletionIsRecordedWithTheShapesOfItsCalls) {
  EXPECT_EQ(recordedShape("delete_diagram"), static_cast<int32_t>(t7::ProcedureShape::Pointer));
  EXPECT_EQ(recordedShape("delete_diagram_finish"), static_cast<int32_t>(t7::ProcedureShape::Void));
}

}  // namespace
