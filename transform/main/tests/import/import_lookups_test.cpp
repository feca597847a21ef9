// The look-ups by identifier, the re-linking of name compartments, the merge of an imported
// project diagram type on its own, and the trace of the import's procedures.

#include "import/import_project.h"
#include "main_test_kit/tool_fixture.h"
#include "repository/oxu_rep.h"
#include "t7/var.h"

namespace main_import_testing {
namespace {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

using ById = T7_Var_2 (*)(std::string);
using ByOwnerAndId = T7_Var_2 (*)(T7_Var_2, std::string);
using OnTwo = void (*)(T7_Var_2, T7_Var_2);

// Checks the import procedures one by one on small hand-made types, elements and diagrams instead
// of a whole import. The helpers build an element type and an element that uses its compartment
// types, record the links, and run one procedure, after which the links are compared with the
// record. Look-ups that fail answer 0, in most cases with a message box, so the expected boxes are
// announced before the call. The merge tests depend on which of two project types has a diagram,
// because that is how the own type is told from the imported one.
class ImportLookUps : public ImportProject {
 protected:
  // A null cursor comes back as object id 0, which the tests use for "not found".
  int32_t lookUp(const std::string& function, const std::string& id) {
    return procedure<ById>(function)(id).getCurrentObjID();
  }

  // A second project diagram type, before or after the project's own in the walk order.
  int32_t secondProjectType(bool withDiagram) {
    const int32_t type = createObject("GraphDiagramType");
    // The id is the same as that of the project's own type, so an id alone cannot tell the two
    // apart and the diagram has to decide.
    setAttr(type, "id", "projectDiagram");
    if (withDiagram) link("GraphDiagramType", "graphDiagram", type, createObject("GraphDiagram"));
    return type;
  }

  // An element type with compartment types of the ids, each with one style.
  static int32_t elemTypeWith(const Texts& compartTypeIds) {
    const int32_t type = createObject("NodeType");
    for (const std::string& id : compartTypeIds) {
      const int32_t compartType = createObject("CompartType");
      setAttr(compartType, "id", id);
      // Each style is a new object, so a relinked compartment can be recognised by its style as
      // well as by its type.
      link("CompartType", "compartStyle", compartType, createObject("CompartStyle"));
      link("ElemType", "compartType", type, compartType);
    }
    return type;
  }

  // An element whose compartments have the types (0: none), each with a style of its own.
  static int32_t elementWith(const Ids& compartTypes) {
    const int32_t element = createObject("Node");
    for (int32_t compartType : compartTypes) {
      const int32_t compartment = createObject("Compartment");
      // An entry of 0 leaves the type link out but still makes the compartment and its style,
      // which gives the untyped compartment that a relink has to cope with.
      if (compartType != 0) link("Compartment", "compartType", compartment, compartType);
      // The style is the compartment's own, not that of its type. A relink is therefore visible in
      // both links.
      link("Compartment", "compartStyle", compartment, createObject("CompartStyle"));
      link("Element", "compartment", element, compartment);
    }
    return element;
  }

  // The pair of links that a relink replaces together. The defaulted comparison lets whole lists
  // of pairs be checked at once, so a change to a compartment that should stay untouched is
  // noticed too.
  struct Links {
    int32_t compartType;
    int32_t compartStyle;
    friend bool operator==(const Links&, const Links&) = default;
  };
  // The list follows the order of the element's compartments, so a position here matches the
  // position in the ids given to elementWith.
  static std::vector<Links> compartmentLinks(int32_t element) {
    std::vector<Links> links;
    for (int32_t compartment : partnersOf(element, "compartment")) {
      links.push_back({firstPartner(compartment, "compartType"), firstPartner(compartment, "compartStyle")});
    }
    return links;
  }

  // The order of the arguments matters: first the element type whose compartment type is to be
  // used, then the element whose compartment is changed.
  void linkCompartType(int32_t elemType, int32_t element) {
    procedure<OnTwo>("link_compartType")(cursorOn("ElemType", elemType), cursorOn("Element", element));
  }

  // Gives the links a compartment should have after a relink. It takes the last compartment type,
  // so the name type must stand last in the element type, and an element type without any must not
  // be passed.
  static Links nameLinksOf(int32_t elemType) {
    const int32_t compartType = partnersOf(elemType, "compartType").back();
    return {compartType, firstPartner(compartType, "compartStyle")};
  }
};

TEST_F(ImportLookUps, TheProjectLookUpsTellTheTwoTypesApart) {
  // The own type has the project diagram: a second type with a diagram comes after it.
  const int32_t withDiagram = secondProjectType(true);
  answerBoxes({"Error in get_project_diagram_type_by_id"});
  // This look-up wants a type that has no diagram yet. Both types have one here, so it finds none
  // and reports it.
  EXPECT_EQ(lookUp("get_project_diagram_type_by_id", "projectDiagram"), 0) << "both have diagrams";
  // Of two types with diagrams the first in the walk counts, which is the project's own.
  EXPECT_EQ(lookUp("get_project_diagram_by_id", "projectDiagram"), projectDiagram);
  EXPECT_EQ(lookUp("get_graphDiagram_type_by_id", "projectDiagram"), projectType);

  DeleteObjectHard(projectDiagram);
  // With its diagram deleted, the own type is now the one without a diagram, so the same call
  // succeeds. The diagram look-up after it moves on to the second type.
  EXPECT_EQ(lookUp("get_project_diagram_type_by_id", "projectDiagram"), projectType);
  EXPECT_EQ(lookUp("get_project_diagram_by_id", "projectDiagram"), firstPartner(withDiagram, "graphDiagram"));
  EXPECT_EQ(lookUp("get_graphDiagram_type_by_id", "projectDiagram"), projectType)
      << "the first, with or without diagram";
  // The boxes are collected over the whole test, so this also shows that the five later look-ups
  // opened none.
  EXPECT_EQ(boxTexts(), Texts{"Error in get_project_diagram_type_by_id"});
}

TEST_F(ImportLookUps, IdentifiersAreComparedExactly) {
  struct Case {
    const char* function;
    const char* message;
  };
  // Each look-up reports under its own name, so the table pairs the function with its message.
  for (const Case& c : {Case{"get_graphDiagram_type_by_id", "Error in get_graphDiagram_type_by_id"},
                        Case{"get_project_diagram_type_by_id", "Error in get_project_diagram_type_by_id"},
                        Case{"get_project_diagram_by_id", "Error in get_project_diagram_by_id"}}) {
    // One id differs in a capital letter, the other in a space at the end; a comparison that
    // ignored case or trimmed spaces would find the project type.
    for (const char* id : {"ProjectDiagram", "projectDiagram "}) {
      // Boxes of the round before are cleared, because the check below expects exactly one.
      ui().clear();
      answerBoxes({c.message});
      EXPECT_EQ(lookUp(c.function, id), 0) << c.function << " '" << id << "'";
      EXPECT_EQ(boxTexts(), Texts{c.message});
    }
  }
}

TEST_F(ImportLookUps, ElementAndCompartmentTypesByIdentifier) {
  // An owner of 0 gives a cursor that stands on no object, which lets the same helper test a
  // missing owner.
  const auto byOwner = [&](const char* function, const std::string& className, int32_t owner, const std::string& id) {
    return procedure<ByOwnerAndId>(function)(cursorOn(className, owner), id).getCurrentObjID();
  };
  const int32_t dtd = objectWith("GraphDiagramType", "id", "diagramTypeDiagram");
  EXPECT_EQ(byOwner("get_elemType_by_id", "GraphDiagramType", dtd, "box"), ownElemType("diagramTypeDiagram", "box"));
  answerBoxes({"get_elemType_by_id, nav elemType ar id Box", "get_elemType_by_id, nav elemType ar id box"});
  // The id "box" was found just above; "Box" is not, and the message repeats the id that was asked
  // for.
  EXPECT_EQ(byOwner("get_elemType_by_id", "GraphDiagramType", dtd, "Box"), 0);
  // The id is right but there is no owner to search in. The outcome is the same as for an unknown
  // id: 0 and a message with the id.
  EXPECT_EQ(byOwner("get_elemType_by_id", "GraphDiagramType", 0, "box"), 0);

  const int32_t type = elemTypeWith({"Name", "Stereotype"});
  EXPECT_EQ(byOwner("get_compartType_by_id", "ElemType", type, "Stereotype"), partnersOf(type, "compartType")[1]);
  // Two kinds of failure differ here. An element type that has compartment types but no match
  // answers 0 in silence; the one below, with no compartment types at all, also opens a box.
  EXPECT_EQ(byOwner("get_compartType_by_id", "ElemType", type, "Attributes"), 0) << "no message";
  answerBoxes({"Error in get_compartType_by_id"});
  EXPECT_EQ(byOwner("get_compartType_by_id", "ElemType", elemTypeWith({}), "Stereotype"), 0);
  EXPECT_EQ(boxTexts(), (Texts{"get_elemType_by_id, nav elemType ar id Box",
                               "get_elemType_by_id, nav elemType ar id box", "Error in get_compartType_by_id"}));
}

TEST_F(ImportLookUps, OnlyTheFirstNameCompartmentIsRelinked) {
  const int32_t imported = elemTypeWith({"Other", "VQ#Name"});
  const Ids importedTypes = partnersOf(imported, "compartType");
  // The element has one compartment of type "Other" and then two of type "VQ#Name", so the walk
  // has to pass over the first, change the second and leave the third.
  const int32_t element = elementWith({importedTypes[0], importedTypes[1], importedTypes[1]});
  const std::vector<Links> before = compartmentLinks(element);
  const int32_t own = elemTypeWith({"VQ#Name"});
  linkCompartType(own, element);
  // Position 1 takes both the type and the style of the own element type. Positions 0 and 2 must
  // equal the record made before, which shows that the walk stops after its first match.
  EXPECT_EQ(compartmentLinks(element), (std::vector<Links>{before[0], nameLinksOf(own), before[2]}));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ImportLookUps, AFailedRelinkLeavesTheCompartmentAsItWas) {
  const int32_t imported = elemTypeWith({"VQ#Name"});
  // ownType is the element type to link to, compartTypes are the types of the element's
  // compartments, and boxes lists the messages in the order they must appear.
  struct Case {
    const char* name;
    int32_t ownType;
    Ids compartTypes;
    Texts boxes;
  };
  // An ordinary element type with a name compartment type; the untyped part of its case is the
  // element's first compartment. It is used again after the loop for an element without
  // compartments.
  const int32_t untypedFirst = elemTypeWith({"VQ#Name"});
  // In the first case the inner look-up reports as well, hence two boxes. In the second it fails
  // in silence and just the relink reports. In the third the look-up succeeds, but the walk ends
  // at the untyped compartment and never reaches the name compartment behind it.
  for (const Case& c : {Case{"no compartment types",
                             elemTypeWith({}),
                             {partnersOf(imported, "compartType")[0]},
                             {"Error in get_compartType_by_id", "Error in link_compartType"}},
                        Case{"no name compartment type",
                             elemTypeWith({"Name"}),
                             {partnersOf(imported, "compartType")[0]},
                             {"Error in link_compartType"}},
                        Case{"first compartment untyped",
                             untypedFirst,
                             {0, partnersOf(imported, "compartType")[0]},
                             {"Error in link_compartType"}}}) {
    SCOPED_TRACE(c.name);
    ui().clear();
    const int32_t element = elementWith(c.compartTypes);
    const std::vector<Links> before = compartmentLinks(element);
    answerBoxes(c.boxes);
    linkCompartType(c.ownType, element);
    EXPECT_EQ(boxTexts(), c.boxes);
    // Both links are found before either is deleted, so a failure leaves no compartment without
    // its type or style.
    EXPECT_EQ(compartmentLinks(element), before);
  }
  const int32_t plain = elementWith({});
  // With no compartments the walk ends at once, and nothing is created for the element.
  linkCompartType(untypedFirst, plain);
  EXPECT_TRUE(partnersOf(plain, "compartment").empty());
}

TEST_F(ImportLookUps, AMergeStopsBeforeDetachingWithoutTheOwnType) {
  // The own type still has its diagram and the imported one has one too, so the search for a type
  // without a diagram fails and the merge has no target.
  const int32_t imported = secondProjectType(true);
  const int32_t toolbar = createObject("Toolbar");
  link("GraphDiagramType", "toolbar", imported, toolbar);
  answerBoxes({"Error in get_project_diagram_type_by_id", "Error in change_project_diagram"});
  EXPECT_EQ(procedure<T7_Var_2 (*)()>("change_project_diagram")().getCurrentObjID(), 0);
  EXPECT_EQ(boxTexts(), (Texts{"Error in get_project_diagram_type_by_id", "Error in change_project_diagram"}));
  // The toolbar stands for the steps that would follow: still being linked to the imported type
  // shows that the merge ended before detaching anything.
  EXPECT_EQ(partnersOf(toolbar, "graphDiagramType"), Ids{imported});
}

// The steps before the specification diagram are carried out all the same: toolbars and pop-up
// menus detached, palette and element types moved.
TEST_F(ImportLookUps, AnImportedTypeWithoutSpecificationDiagramKeepsItsProjectDiagram) {
  // The imported type has a diagram and the own one loses its diagram further down. That
  // difference lets the merge tell source from target.
  const int32_t imported = secondProjectType(true);
  const int32_t importedDiagram = firstPartner(imported, "graphDiagram");
  const int32_t elemType = createObject("NodeType");
  link("ElemType", "graphDiagramType", elemType, imported);
  const Ids toolbars = {createObject("Toolbar"), createObject("Toolbar")};
  for (int32_t toolbar : toolbars) link("GraphDiagramType", "toolbar", imported, toolbar);
  const int32_t selectionMenu = createObject("PopUpDiagram");
  link("GraphDiagramType", "RClickCollection", imported, selectionMenu);
  const int32_t emptyMenu = createObject("PopUpDiagram");
  link("GraphDiagramType", "RClickEmpty", imported, emptyMenu);
  const int32_t palette = createObject("Palette");
  link("GraphDiagramType", "palette", imported, palette);
  // Without this deletion the own type would not be found and the merge would stop early, as in
  // the test before.
  DeleteObjectHard(projectDiagram);
  answerBoxes({"Error in change_project_diagram"});
  // The own type is returned although a box reports a failure, so the result alone does not say
  // that the merge was complete.
  EXPECT_EQ(procedure<T7_Var_2 (*)()>("change_project_diagram")().getCurrentObjID(), projectType);
  EXPECT_EQ(boxTexts(), Texts{"Error in change_project_diagram"});
  // The moved element type is added behind the one the project already had; neither replaces the
  // other.
  EXPECT_EQ(partnersOf(projectType, "elemType"), (Ids{ownSeed, elemType}));
  // The diagram is still linked to the imported type, because moving it comes after the step that
  // failed.
  EXPECT_EQ(firstPartner(importedDiagram, "graphDiagramType"), imported);
  for (int32_t toolbar : toolbars) EXPECT_TRUE(partnersOf(toolbar, "graphDiagramType").empty()) << toolbar;
  // The two menus are linked back to the type under different role names, cType for
  // RClickCollection and eType for RClickEmpty, so each has to be checked by its own.
  EXPECT_TRUE(partnersOf(selectionMenu, "cType").empty());
  EXPECT_TRUE(partnersOf(emptyMenu, "eType").empty());
  // The palette is moved, not just detached: it must be linked to the own type and no longer to
  // the imported one.
  EXPECT_EQ(partnersOf(palette, "graphDiagramType"), Ids{projectType});
}

TEST_F(ImportLookUps, TheTraceOfARelink) {
  const int32_t imported = elemTypeWith({"VQ#Name"});
  const int32_t element = elementWith({partnersOf(imported, "compartType")[0]});
  // One name compartment with a matching type gives the shortest successful path: a single pass of
  // the walk and a single call of the inner look-up.
  linkCompartType(elemTypeWith({"VQ#Name"}), element);
  // Object ids appear as # in this form of the trace, so the text does not depend on which objects
  // were created earlier.
  const std::string trace = neutralTrace();
  // The trace may begin with other entries, so the comparison starts at this procedure and runs to
  // the end of the text. The relink must therefore be the last thing traced.
  const size_t start = trace.find("  80 : procedure link_compartType");
  // The check must end the test when the entry is missing, because substr throws for a start of
  // npos.
  ASSERT_NE(start, std::string::npos) << trace;
  // The frame is the runtime's: "Return from" ends no line.
  EXPECT_EQ(trace.substr(start),
            "  80 : procedure link_compartType\n"
            "       elemType = #\n"
            "       element = #\n"
            "     89 : setPointerF name_compartType = get_compartType_by_id(elemType, \"VQ#Name\")\n"
            "         1 : function get_compartType_by_id\n"
            "          elemType = #\n"
            "          id = \"VQ#Name\"\n"
            "         4 : first compartType:CompartType from elemType by compartType else NotFound\n"
            "          compartType = #\n"
            "         5 : label Compare\n"
            "         6 : attr compartType.id == id else Next\n"
            "         7 : goto Found\n"
            "        14 : label Found\n"
            "        15 : return compartType\n"
            "      Return from  get_compartType_by_id        name_compartType = #\n"
            "     90 : first compartment:Compartment from element by compartment else End\n"
            "       compartment = #\n"
            "     91 : label Compare\n"
            "     92 : first compartType:CompartType from compartment by compartType else Failure\n"
            "       compartType = #\n"
            "     93 : attr compartType.id == \"VQ#Name\" else Next\n"
            "     94 : goto Relink\n"
            "     98 : label Relink\n"
            "     99 : first compartStyle:CompartStyle from compartment by compartStyle else Failure\n"
            "       compartStyle = #\n"
            "    100 : first name_compartStyle:CompartStyle from name_compartType by compartStyle else Failure\n"
            "       name_compartStyle = #\n"
            "    101 : deleteLink compartment.compartStyle.compartStyle\n"
            "    102 : deleteLink compartment.compartType.compartType\n"
            "    103 : addLink compartment.compartType.name_compartType\n"
            "    104 : addLink compartment.compartStyle.name_compartStyle\n"
            "    105 : goto End\n"
            "    109 : label End\n"
            "    110 : end\n"
            "   Return from  link_compartType ");
}

}  // namespace
}  // namespace main_import_testing
