// Class boxes edited in the diagram itself: default names, the check of a typed name, and the
// Attributes lines read into the metamodel class and the box's class-diagram model object.
#include "diagram_types/domain_project.h"
#include "repository/oxu_rep.h"
#include "t7/metamodel_editing.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;

namespace {

using Set = std::set<std::string>;
using Texts = std::vector<std::string>;

// Runs compartment procedures, looked up by name, on class boxes in a test domain and checks what
// they leave behind. A test sets a compartment's text, a cursor on that compartment is handed to
// the procedure, and the result is read from the box text, the metamodel class or the model object
// linked to the box. Expected message boxes are given their answers before the call that raises
// them, and the message count is compared afterwards.
class ClassNames : public main_testing::DomainTest {
 protected:
  // A procedure that compartment types name, run on the box's compartment.
  template <typename Result = void>
  Result runOnCompartment(const char* name, int32_t box, const std::string& compartTypeId) {
    // Result becomes part of the function pointer type, so the caller states the return type: void
    // by default, bool for validate_class_name.
    const auto run = procedure<Result (*)(t7::T7_Var_2&)>(name);
    // The cursor needs a name because the procedure takes a non-const reference, which cannot bind
    // to a temporary.
    t7::T7_Var_2 cursor = cursorOn("Compartment", compartmentOf(box, compartTypeId));
    return run(cursor);
  }
  // A box with its class-diagram model object.
  int32_t modelledBox(const std::string& name) {
    const int32_t box = classBox(name);
    // The attribute procedure reads no lines for a box without this link, and modelAttributes
    // follows the same link to find the result.
    link("Node", "classMMElement", box, createObject("ClassDgrM#Class"));
    return box;
  }
  // Returns "name:type" texts in link order. A vector keeps order and duplicates, so a leftover or
  // doubled model attribute fails a comparison that a Set could let through.
  static Texts modelAttributes(int32_t box) {
    Texts attributes;
    for (int32_t attribute : partnersOf(firstPartner(box, "classMMElement"), "attr")) {
      attributes.push_back(attrOf(attribute, "name") + ":" + attrOf(attribute, "type"));
    }
    return attributes;
  }
};

TEST_F(ClassNames, ADefaultNameIsTheFirstFreeOne) {
  t7::MM_addClass("Class");
  t7::MM_addClass("Class1");
  // Class and Class1 are taken, so the search passes the bare name and the suffix 1 and stops at
  // Class2.
  const int32_t box = classBox("");
  runOnCompartment("unique_default_class_name", box, "Name");
  EXPECT_EQ(textOf(box, "Name"), "Class2");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ClassNames, TheDomainsNameSpacePrefixesTheName) {
  setText(domain, "domain_namespace", "Sales");
  const int32_t first = classBox("");
  runOnCompartment("unique_default_class_name", first, "Name");
  EXPECT_EQ(textOf(first, "Name"), "Sales#Class");
  // Adding the class makes the prefixed name taken, so the second box moves on to Sales#Class1;
  // the number follows the whole name, not the prefix.
  t7::MM_addClass("Sales#Class");
  const int32_t second = classBox("");
  runOnCompartment("unique_default_class_name", second, "Name");
  EXPECT_EQ(textOf(second, "Name"), "Sales#Class1");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ClassNames, ATakenNameIsRefused) {
  const int32_t box = classBox("Order");
  ui().answerMessage(platform::ButtonOk, u"Class with this name already exists!\nPlease select another name.");
  EXPECT_FALSE(runOnCompartment<bool>("validate_class_name", box, "Name"));
  setText(box, "Name", "Fresh");
  EXPECT_TRUE(runOnCompartment<bool>("validate_class_name", box, "Name"));
  // The count is still one after the second call, so accepting Fresh raised no message.
  EXPECT_EQ(ui().messages().size(), 1u);
}

TEST_F(ClassNames, TheNameUpdateMakesTheClass) {
  // The box starts with an empty name, so the class Invoice has to come from the update procedure.
  const int32_t box = modelledBox("");
  setText(box, "Name", "Invoice");
  runOnCompartment("diagramType_update_class_name", box, "Name");
  EXPECT_TRUE(hasClass("Invoice"));
  EXPECT_EQ(attrOf(firstPartner(box, "classMMElement"), "name"), "Invoice");
  EXPECT_TRUE(ui().messages().empty());
}

// The lines may end with CR LF, LF or CR, as the class dialog and other editors write them.
TEST_F(ClassNames, AttributeLinesWithEveryLineEnd) {
  // The counter gives every round its own class and attribute names, such as C1 with aC1 and bC1.
  // Attributes are global by name, so shared names would let one round affect the next.
  int classes = 0;
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    const std::string name = "C" + std::to_string(++classes);
    const int32_t box = modelledBox(name);
    // In the second round the text is "aC2:String\nbC2:Integer:x\n". The third field, x, leaves no
    // trace in the expected name and type.
    setText(box, "Attributes", std::string("a") + name + ":String" + lineEnd + "b" + name + ":Integer:x" + lineEnd);
    runOnCompartment("diagramType_create_class_attributes", box, "Attributes");
    EXPECT_EQ(attributesOf(name), (Set{"a" + name + ":String", "b" + name + ":Integer"}));
    EXPECT_EQ(modelAttributes(box), (Texts{"a" + name + ":String", "b" + name + ":Integer"}));
  }
  EXPECT_TRUE(ui().messages().empty());
}

// A new type replaces the global attribute: every other class loses it.
TEST_F(ClassNames, ATypeChangeReplacesTheGlobalAttribute) {
  const int32_t box = modelledBox("Order");
  classBox("Other");
  setText(box, "Attributes", "size:String\n");
  runOnCompartment("diagramType_create_class_attributes", box, "Attributes");
  // Both classes now hold size:String, which makes the loss in Other visible after the change.
  t7::MM_addAttrByTypeName("Other", "size", "String");
  setText(box, "Attributes", "size:Integer\n");
  runOnCompartment("diagramType_create_class_attributes", box, "Attributes");
  EXPECT_EQ(attributesOf("Order"), Set{"size:Integer"});
  EXPECT_TRUE(attributesOf("Other").empty());
  // A single entry shows that the old model attribute was replaced, not kept beside the new one.
  EXPECT_EQ(modelAttributes(box), Texts{"size:Integer"});
  EXPECT_TRUE(ui().messages().empty());
}

// A global attribute of the tool's own metamodel is never deleted for a new type.
TEST_F(ClassNames, TheToolsOwnAttributesKeepTheirType) {
  const int32_t box = modelledBox("Order");
  setText(box, "Attributes", "caption:String\n");
  runOnCompartment("diagramType_create_class_attributes", box, "Attributes");
  setText(box, "Attributes", "caption:Integer\n");
  ui().answerMessage(platform::ButtonOk, u"\"caption\" belongs to the tool's own metamodel");
  runOnCompartment("diagramType_create_class_attributes", box, "Attributes");
  // A non-zero id means D#Form still has its caption attribute after the refused change.
  EXPECT_NE(GetPropertyTypeIdByName(GetObjectTypeIdByName(u"D#Form"), u"caption"), 0);
  EXPECT_EQ(attributesOf("Order"), Set{"caption:String"});
  EXPECT_EQ(ui().messages().size(), 1u);
}

TEST_F(ClassNames, UnusableLinesAreReportedAndSkipped) {
  const int32_t box = modelledBox("Order");
  // "plain" has no type, so its message quotes an empty one; the blank line is skipped silently;
  // Date is refused by name. That makes two messages, and ok:Boolean is still read after them.
  setText(box, "Attributes", "plain\n\nwhen:Date\nok:Boolean\n");
  ui().answerMessage(platform::ButtonOk, u"not \"\"");
  ui().answerMessage(platform::ButtonOk, u"not \"Date\"");
  runOnCompartment("diagramType_create_class_attributes", box, "Attributes");
  EXPECT_EQ(attributesOf("Order"), Set{"ok:Boolean"});
  EXPECT_EQ(modelAttributes(box), Texts{"ok:Boolean"});
  EXPECT_EQ(ui().messages().size(), 2u);
}

TEST_F(ClassNames, ABoxWithoutModelObjectReadsNoLines) {
  // classBox is used here instead of modelledBox, so the classMMElement link is absent.
  const int32_t box = classBox("Order");
  setText(box, "Attributes", "size:String\n");
  runOnCompartment("diagramType_create_class_attributes", box, "Attributes");
  // Without the model object the metamodel class gets no attribute either, so the two sides stay
  // in step.
  EXPECT_TRUE(attributesOf("Order").empty());
}

}  // namespace
