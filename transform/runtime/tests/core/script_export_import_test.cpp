// Transformation scripts: what addData writes for a selection, and what the reader makes of a
// script in another project.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/vcl.h"
#include "repository/my_link_type.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "script_project.h"
#include "t7/metamodel_editing.h"
#include "t7/natives.h"
#include "t7/script_natives.h"

namespace {

// Gives the class an attribute holding at most one value and answers the id of the property type,
// which set() needs.
int32_t attribute(int32_t classID, const char16_t* name, uint8_t baseType) {
  const int32_t id = CreatePropertyType1(name, u"", baseType, myCard_ZeroOrOne, u"");
  AddPropertyType(classID, id);
  return id;
}

int32_t object(int32_t classID) {
  const int32_t id = CreateObject(classID);
  EXPECT_NE(id, 0);
  return id;
}

// Values are passed as text whatever the attribute's base type, for example "42" for an integer or
// "true" for a boolean.
void set(int32_t objectID, int32_t attributeID, const std::u16string& value) {
  EXPECT_EQ(AddProperty(objectID, attributeID, value.c_str()), 1);
}

// The name a script uses for an object is built from its repository id, so object 17 is written as
// pp_17.
std::string pp(int32_t objectID) { return "pp_" + std::to_string(objectID); }

struct Export {
  std::string body;
  std::string declarations;
};

// addData uses its first argument both ways: it enters holding the selection and leaves holding
// the statements. The declarations are passed in too, because new ones are added behind those
// already there.
Export exportData(const std::string& selection, bool forImport, const std::string& declarations = "") {
  Export result{selection, declarations};
  T7_Func_addData(result.body, result.declarations, forImport);
  return result;
}

// The file the tool's export procedures write around addData's output.
void writeScriptFile(const Export& script, const std::string& fileName) {
  T7_Func_writeToFile("transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n" +
                          script.declarations + "begin;\n" + script.body + "end;\n\nendTransformation;\n",
                      fileName);
}

// Binary mode keeps the line ends exactly as the test wrote them, which matters where \r\n and \n
// are mixed. The stream closes with the statement, so the file can be read straight away.
void writeFile(const std::string& fileName, const std::string& text) { std::ofstream(fileName, std::ios::binary) << text; }

using ScriptExport = ScriptProject;

TEST_F(ScriptExport, OneClassInAPackageIsWrittenLineByLine) {
  // The class is made through the runtime's own function and then looked up by its full name,
  // since "Pkg::A" is the name the statements must show.
  t7::MM_addClass("Pkg::A");
  const int32_t classA = GetObjectTypeIdByName(u"Pkg::A");
  ASSERT_NE(classA, 0);
  const int32_t name = attribute(classA, u"name", myBase_Text);
  const int32_t a = object(classA);
  set(a, name, u"x\"y");

  // With forImport false the quote inside the value is escaped with a backslash. The same value
  // exported for import further down is written with the bare quote.
  const Export compiled = exportData("*", false, "kept\n");
  EXPECT_EQ(compiled.body, " addClass Pkg::A;\n addAttr Pkg::A.name:String;\n addObj " + pp(a) + ":Pkg::A;\n setAttr " +
                               pp(a) + ".name=\"x\\\"y\";\n");
  EXPECT_EQ(compiled.declarations, "kept\n pointer " + pp(a) + ":Pkg::A;\n") << "appended, never cleared";

  const Export forImport = exportData("*", true);
  EXPECT_NE(forImport.body.find(" setAttr " + pp(a) + ".name=\"x\"y\";\n"), std::string::npos) << forImport.body;
}

class ScriptSelection : public ScriptProject {
 protected:
  // There is a single link, from a[1] to b[2]. A selection can therefore be tested for its link
  // line by whether it takes both of these objects.
  ScriptSelection() {
    classA = CreateObjectType(0, u"A", u"");
    classB = CreateObjectType(0, u"B", u"");
    const int32_t link = CreateLinkType(u"toB", u"", u"toA", classA, myCard_Many, myRole_Indifferent, 0, classB,
                                        myCard_Many, myRole_Indifferent, 0);
    for (int i = 0; i < 3; ++i) a[i] = object(classA);
    for (int i = 0; i < 3; ++i) b[i] = object(classB);
    CreateLink(link, a[1], b[2]);
  }
  int32_t classA = 0, classB = 0;
  int32_t a[3] = {}, b[3] = {};
};

// One selection and what it should write. The object lists hold positions within the class,
// counted from 0, not repository ids. PrintTo makes gtest show the selection text when a case
// fails.
struct SelectionCase {
  friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << '"' << c.selection << '"'; }
  const char* selection;
  bool classes;            // both addClass lines
  std::vector<int> aObjects;
  std::vector<int> bObjects;
  bool link;
};

// gtest accepts only letters, digits and underscores in these names, so other characters become
// underscores. The index keeps names apart that would otherwise fall together: "A(1,*)B(2)" at
// index 5 becomes n5_A_1___B_2_. The cast is needed because isalnum is undefined for negative
// values.
std::string selectionName(const ::testing::TestParamInfo<SelectionCase>& info) {
  std::string name = "n" + std::to_string(info.index) + "_";
  for (const char* c = info.param.selection; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// Joins the two classes and six objects of ScriptSelection with one row of the table. The project
// is built anew for each row, so the rows cannot affect one another.
class ScriptSelectionTable : public ScriptSelection, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ScriptSelectionTable, SelectsClassesAndObjectsByPosition) {
  const SelectionCase& c = GetParam();
  const Export script = exportData(c.selection, true);
  const auto has = [&](const std::string& line) { return script.body.find(line) != std::string::npos; };
  EXPECT_EQ(has(" addClass A;\n") && has(" addClass B;\n"), c.classes) << script.body;
  // The association needs both of its classes, so it is expected exactly where both class lines
  // are.
  EXPECT_EQ(has(" addAssoc "), c.classes);
  // All six objects are checked in each row, so an object written without being selected fails
  // just as a missing one does.
  for (int i = 0; i < 3; ++i) {
    const bool wantA = std::find(c.aObjects.begin(), c.aObjects.end(), i) != c.aObjects.end();
    const bool wantB = std::find(c.bObjects.begin(), c.bObjects.end(), i) != c.bObjects.end();
    EXPECT_EQ(has(" addObj " + pp(a[i]) + ":A;\n"), wantA) << c.selection << " A#" << i;
    EXPECT_EQ(has(" addObj " + pp(b[i]) + ":B;\n"), wantB) << c.selection << " B#" << i;
  }
  EXPECT_EQ(has(" addLink " + pp(a[1]) + ".toB." + pp(b[2]) + ";\n"), c.link);
}

// "*0" takes the classes without objects, and so does an empty list for its one class, as in
// "A()". In "A(1,*)" the star adds the remaining objects after position 1, giving all three.
// "A()B(0,2)" includes b[2] but not a[1], so no link is written, while "A(1,*)B(2)" has both ends
// and writes it.
INSTANTIATE_TEST_SUITE_P(
    Selections, ScriptSelectionTable,
    ::testing::Values(SelectionCase{"", false, {}, {}, false}, SelectionCase{"*", true, {0, 1, 2}, {0, 1, 2}, true},
                      SelectionCase{"*1", true, {0, 1, 2}, {0, 1, 2}, true}, SelectionCase{"*0", true, {}, {}, false},
                      SelectionCase{"A()B(0,2)", true, {}, {0, 2}, false},
                      SelectionCase{"A(1,*)B(2)", true, {0, 1, 2}, {2}, true}),
    selectionName);

TEST_F(ScriptSelection, ABadListElementWritesNothing) {
  // A star is refused in front of a position, although it may follow one. "A(1,y)" starts with a
  // good position and still changes nothing, so the failure leaves no partial output. The body
  // keeps the selection it came in with.
  for (const char* selection : {"A(x)", "A(*,1)", "A(1,y)"}) {
    Export script{selection, "before"};
    EXPECT_THROW(T7_Func_addData(script.body, script.declarations, true), platform::EConvertError) << selection;
    EXPECT_EQ(script.body, selection);
    EXPECT_EQ(script.declarations, "before");
  }
}

// The selection text is replaced by nothing at all, not left standing in the body, and the
// declarations passed in are kept.
TEST_F(ScriptSelection, EmptySelectionLeavesTheStatementsEmpty) {
  const Export script = exportData("", true, "decl");
  EXPECT_EQ(script.body, "");
  EXPECT_EQ(script.declarations, "decl");
}

// Base holds two attributes and Derived one of its own, while Bare has none. This shows in one
// export what is written at the declaring class and what is written with the object.
TEST_F(ScriptExport, InheritanceValuesAndLinkTypesAreWrittenOnce) {
  const int32_t base = CreateObjectType(0, u"Base", u"");
  const int32_t derived = CreateObjectType(base, u"Derived", u"");
  const int32_t bare = CreateObjectType(0, u"Bare", u"");
  const int32_t label = attribute(base, u"label", myBase_Text);
  const int32_t size = attribute(base, u"size", myBase_Integer);
  const int32_t kind = attribute(derived, u"kind", myBase_Enumeration);
  // SetEnum is expected to answer 0 here, unlike AddProperty in set(), where 1 is expected.
  EXPECT_EQ(SetEnum(kind, u"big", 1), 0);
  // The arguments after each class describe the end at that class. The export writes Bare's end
  // first, as [0..1] without order, and then Derived's as [*]{ordered}.
  const int32_t pair = CreateLinkType(u"next", u"", u"previous", derived, myCard_Many, myRole_Indifferent, 1, bare,
                                      myCard_ZeroOrOne, myRole_Indifferent, 0);
  const int32_t d = object(derived);
  const int32_t n = object(bare);
  set(d, kind, u"big");
  CreateLink(pair, d, n);

  // Base is left out of this selection, so its subclass is written without the addRel line. The
  // inherited label still gets a value line, because values go by the object and not by the
  // declaring class.
  const Export only = exportData("Derived(*)Bare(*)", true);
  const auto has = [&](const std::string& line) { return only.body.find(line) != std::string::npos; };
  EXPECT_FALSE(has("addRel")) << "super class not selected";
  EXPECT_FALSE(has("addAttr Derived.label")) << "inherited";
  EXPECT_TRUE(has(" setAttr " + pp(d) + ".label=\"\";\n")) << "string without value: two quotes";
  EXPECT_FALSE(has(pp(d) + ".size=")) << "integer without value";
  EXPECT_TRUE(has(" addAttr Derived.kind:;\n")) << "enumeration: empty type";
  EXPECT_TRUE(has(" setAttr " + pp(d) + ".kind=big;\n")) << "enumeration values unquoted";
  EXPECT_TRUE(has(" addObj " + pp(n) + ":Bare;\n")) << "class without attributes";
  EXPECT_TRUE(has(" addAssoc Bare.[0..1]next/previous[*]{ordered}.Derived;\n")) << only.body;
  // The first and the last place found being equal means the text occurs once. The checks for the
  // full lines rule out that it is absent.
  EXPECT_EQ(only.body.find("addAssoc"), only.body.rfind("addAssoc")) << "the inverse is not written again";
  EXPECT_TRUE(has(" addLink " + pp(d) + ".next." + pp(n) + ";\n"));
  EXPECT_EQ(only.body.find("addLink"), only.body.rfind("addLink"));

  // With Base selected as well, the inheritance line appears.
  const Export all = exportData("*", true);
  EXPECT_NE(all.body.find(" addRel Derived.subClassOf.Base;\n"), std::string::npos);
  EXPECT_NE(all.body.find(" setAttr " + pp(d) + ".label=\"\";\n"), std::string::npos);
  (void)label;
  (void)size;
}

// A source project with every kind of declaration; exported for import, read into an empty one.
class ScriptRoundTrip : public ScriptProject {
 protected:
  // Builds the source project, exports it and then records its description. All of this happens
  // while the source is still connected, because the tests go on to connect another project and
  // have just the file and these two strings to compare with.
  ScriptRoundTrip() {
    const int32_t thing = CreateObjectType(0, u"Thing", u"A described thing");
    const int32_t part = CreateObjectType(thing, u"Part", u"");
    const int32_t whole = CreateObjectType(0, u"Whole", u"");
    const int32_t text = attribute(thing, u"text", myBase_Text);
    const int32_t count = attribute(thing, u"count", myBase_Integer);
    const int32_t ratio = attribute(part, u"ratio", myBase_Float);
    const int32_t flag = attribute(part, u"flag", myBase_Boolean);
    // The association runs from Thing to itself, so a Part can be at either end through
    // inheritance.
    const int32_t uses = CreateLinkType(u"uses", u"", u"usedBy", thing, myCard_OneOrMore, myRole_Indifferent, 1, thing,
                                        myCard_One, myRole_Indifferent, 0);
    const int32_t parts = CreateLinkType(u"parts", u"", u"owner", whole, myCard_Many, myRole_Whole, 1, part,
                                         myCard_ZeroOrOne, myRole_PartOf, 0);
    // The two Things, two Parts and one Whole are the numbers behind the counts expected after a
    // repeated import.
    const int32_t t0 = object(thing), t1 = object(thing), p0 = object(part), p1 = object(part), w = object(whole);
    set(t0, text, u"");
    set(t1, text, u"say \"hi\" \\ there\nsecond line\r\nthird");
    set(t1, count, u"42");
    set(p0, ratio, u"2.5");
    set(p0, flag, u"true");
    set(p1, text, u"a;b");
    // t0 and t1 link to each other. Whichever is written first, one of these links points to an
    // object that comes later in the script, unless objects are written before links.
    CreateLink(uses, t0, t1);
    CreateLink(uses, t0, p0);
    CreateLink(uses, t1, t0);
    // p1 is linked before p0, although it was created after it, so link order and creation order
    // differ on the ordered end.
    CreateLink(parts, w, p1);
    CreateLink(parts, w, p0);
    writeScriptFile(exportData("*", true), "ExportResult.txt");
    metamodel = describeMetamodel();
    data = describeData();
  }
  std::string metamodel;
  std::string data;
};

// The comparison is made on descriptions of the two projects and not on ids, since the imported
// objects are new ones. The empty message list shows that nothing was reported on the way.
TEST_F(ScriptRoundTrip, AnEmptyProjectGetsTheSameMetamodelAndData) {
  connectEmpty("Target");
  T7_Func_import_metamodel_and_data("ExportResult.txt");
  EXPECT_EQ(describeMetamodel(), metamodel);
  EXPECT_EQ(describeData(), data);
  EXPECT_TRUE(ui().messages().empty());
}

// Classes, attributes and link types are found again by name and not doubled. Objects have no such
// identity, so each import adds a full set, giving two Wholes.
TEST_F(ScriptRoundTrip, ASecondImportMakesTheObjectsAgainAndTheMetamodelOnce) {
  connectEmpty("Target");
  T7_Func_import_metamodel_and_data("ExportResult.txt");
  T7_Func_import_metamodel_and_data("ExportResult.txt");
  EXPECT_EQ(describeMetamodel(), metamodel);
  EXPECT_EQ(GetObjectNum(GetObjectTypeIdByName(u"Whole")), 2);
  // The count for Thing includes its subclass: two Things and two Parts make 4, and two imports
  // make 8.
  EXPECT_EQ(GetObjectNum(GetObjectTypeIdByName(u"Thing")), 8) << "two own and two parts, twice";
}

// Thing exists beforehand with a description other than the source's. The import has to put Part
// under it without replacing that text.
TEST_F(ScriptRoundTrip, AddRelKeepsTheDescriptionOfAnExistingClass) {
  connectEmpty("Target");
  CreateObjectType(0, u"Thing", u"Kept text");
  T7_Func_import_metamodel_and_data("ExportResult.txt");
  platform::BstrHolder fullName, description;
  int32_t extendsID = 0;
  GetObjectTypeAttributes1(GetObjectTypeIdByName(u"Part"), fullName.out(), description.out(), &extendsID);
  EXPECT_EQ(extendsID, GetObjectTypeIdByName(u"Thing"));
  GetObjectTypeAttributes1(GetObjectTypeIdByName(u"Thing"), fullName.out(), description.out(), &extendsID);
  EXPECT_EQ(std::u16string(description.get()), u"Kept text");
}

// The export leaves the type of an enumeration attribute empty, and the reader makes a text
// attribute of it. The value is kept, but the list of allowed values is not carried over as an
// enumeration.
TEST_F(ScriptExport, EnumerationAndDateAttributesComeBackAsText) {
  const int32_t c = CreateObjectType(0, u"C", u"");
  const int32_t kind = attribute(c, u"kind", myBase_Enumeration);
  SetEnum(kind, u"red", 1);
  set(object(c), kind, u"red");
  writeScriptFile(exportData("*", true), "ExportResult.txt");
  connectEmpty("Target");
  T7_Func_import_metamodel_and_data("ExportResult.txt");
  const int32_t imported = GetPropertyTypeIdByName(GetObjectTypeIdByName(u"C"), u"kind");
  ASSERT_NE(imported, 0);
  EXPECT_EQ(GetPropertyBaseType(imported), myBase_Text);
  EXPECT_NE(describeData().find("kind=[red]"), std::string::npos) << describeData();
}

// Scripts written by hand, for the reader's own rules.
class ScriptReader : public ScriptProject {
 protected:
  // One class with one text attribute and an association to itself is enough for scripts that
  // create objects, set values and link them.
  ScriptReader() {
    classC = CreateObjectType(0, u"C", u"");
    name = attribute(classC, u"name", myBase_Text);
    link = CreateLinkType(u"to", u"", u"from", classC, myCard_Many, myRole_Indifferent, 0, classC, myCard_Many,
                          myRole_Indifferent, 0);
  }
  // Puts four lines in front of the statements, the fourth being "begin;", so the reader finds it
  // within its first five. No end line is added, and a test that needs one writes it itself.
  static std::string script(const std::string& statements) {
    return "transformation T;\r\n\r\nmain procedure p();\r\nbegin;\r\n" + statements;
  }
  int32_t objects() const { return GetObjectNum(classC); }
  int32_t classC = 0, name = 0, link = 0;
};

TEST_F(ScriptReader, LinesAreReadAsTheirRulesSay) {
  // The number is the count of objects the script should create, compared both with what the
  // import answers and with what the project then holds.
  struct Case {
    const char* what;
    std::string file;
    int32_t objects;
  };
  const Case cases[] = {
      {"statements", script(" addObj pp_1:C;\r\n addObj pp_2:C;\r\n"), 2},
      {"an end line stops", script(" addObj pp_1:C;\r\n end\r\n addObj pp_2:C;\r\n"), 1},
      {"end; does not", script(" addObj pp_1:C;\r\n end;\r\n addObj pp_2:C;\r\n"), 2},
      {"a line without its blank loses its first letter", script(" addObj pp_1:C;\r\naddObj pp_2:C;\r\n"), 1},
      {"no begin within five lines loses five lines",
       "1\n2\n3\n4\n addObj pp_1:C;\n addObj pp_2:C;\n addObj pp_3:C;\n", 2},
      {"lines without separators do nothing", script(" addObj pp_1;\r\n addObj\r\n bogus x;\r\n"), 0},
  };
  // Each case gets its own empty project, numbered by its place in the table. classC is assigned
  // anew because an id from the previous project does not hold in the next one, and objects()
  // counts by it.
  for (const Case& c : cases) {
    connectEmpty(std::string("Target") + std::to_string(&c - cases));
    classC = CreateObjectType(0, u"C", u"");
    writeFile("s.txt", c.file);
    EXPECT_EQ(T7_Func_import_metamodel_and_data("s.txt"), c.objects) << c.what;
    EXPECT_EQ(objects(), c.objects) << c.what;
  }
}

TEST_F(ScriptReader, ValuesAndLinksGoToMappedObjectsOnly) {
  // The numbers in pp_5 and pp_6 are labels within the script, tied to the new objects as addObj
  // runs. pp_9 and pp_7 were not created, so their value and link are dropped while the statements
  // around them still work. The first value runs over two lines, and its line break must survive.
  writeFile("s.txt", script(" addObj pp_5:C;\n addObj pp_6:C;\n setAttr pp_5.name=\"one\ntwo\";\n"
                            " setAttr pp_9.name=\"lost\";\n addLink pp_5.to.pp_6;\n addLink pp_5.to.pp_7;\n"
                            " setAttr pp_6.name=\"\";\nend\n"));
  T7_Func_import_metamodel_and_data("s.txt");
  ASSERT_EQ(objects(), 2);
  // Index 0 is the object made for pp_5, the first addObj in the script.
  const int32_t first = GetObjectIdByIndex(classC, 0);
  EXPECT_EQ(GetLinkedObjectNum(first, link), 1) << "the unmapped partner gets no link";
  EXPECT_NE(describeData().find("name=[one\ntwo]"), std::string::npos) << describeData();
}

TEST_F(ScriptReader, SetPointerFBindsACompartmentTypeById) {
  const int32_t elemType = CreateObjectType(0, u"ElemType", u"");
  const int32_t compartType = CreateObjectType(0, u"CompartType", u"");
  const int32_t elemId = attribute(elemType, u"id", myBase_Text);
  const int32_t compartId = attribute(compartType, u"id", myBase_Text);
  const int32_t compartTypes = CreateLinkType(u"compartType", u"", u"elemType", elemType, myCard_Many,
                                              myRole_Indifferent, 0, compartType, myCard_Many, myRole_Indifferent, 0);
  const int32_t box = object(elemType);
  set(box, elemId, u"Box");
  // other is linked before wanted, so taking the first partner of the box would give the wrong
  // one. It has to be picked by its id, "Name".
  const int32_t other = object(compartType), wanted = object(compartType);
  set(other, compartId, u"Other");
  set(wanted, compartId, u"Name");
  CreateLink(compartTypes, box, other);
  CreateLink(compartTypes, box, wanted);
  const int32_t target = CreateObjectType(0, u"T", u"");
  CreateLinkType(u"type", u"", u"users", target, myCard_Many, myRole_Indifferent, 0, compartType, myCard_Many,
                 myRole_Indifferent, 0);
  // pp_3 gets its object from the project and not from addObj. getCompartType(Box,Name) goes from
  // the ElemType whose id is Box to its CompartType whose id is Name, and addLink can then use
  // pp_3 like any other pointer.
  writeFile("s.txt", script(" setPointerF pp_3 = getCompartType(Box,Name);\n addObj pp_4:T;\n"
                            " addLink pp_4.type.pp_3;\n"));
  T7_Func_import_metamodel_and_data("s.txt");
  const int32_t t = GetObjectIdByIndex(target, 0);
  EXPECT_EQ(GetLinkedObjectId(t, GetLinkTypeIdByName(target, u"type")), wanted);
}

// The part after "pp_" must be a number. pp_1 is created before the error and is not taken back,
// and pp_2 is not reached, which gives the count of 1.
TEST_F(ScriptReader, ANonNumberIdentifierEndsTheImportNamingTheLine) {
  writeFile("s.txt", script(" addObj pp_1:C;\n addObj pp_x:C;\n addObj pp_2:C;\n"));
  try {
    T7_Func_import_metamodel_and_data("s.txt");
    // Placed inside the try so that an import that finishes quietly counts as a failure.
    FAIL() << "no conversion error";
  } catch (const platform::EConvertError& error) {
    EXPECT_NE(std::string(error.what()).find("addObj pp_x:C;"), std::string::npos) << error.what();
  }
  EXPECT_EQ(objects(), 1) << "what ran stays";
}

TEST_F(ScriptReader, AMissingFileIsNamedInItsBox) {
  // The answer is prepared together with the text the box should show. The import then returns
  // normally, without throwing for the missing file.
  ui().answerMessage(platform::ButtonOk, u"File not found - Missing.txt");
  T7_Func_import_metamodel_and_data("Missing.txt");
  EXPECT_EQ(ui().messages().size(), 1u);
}

}  // namespace
