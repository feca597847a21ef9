/*
 * Checks how a model's objects, values and links are written as XML and read back, in a compact
 * and a readable form, and how imports fill objects and create their link partners. Each test
 * starts from a new model that holds a small metamodel, then builds objects by hand or loads a
 * literal text. Round trips replace the model between writing and reading, so what is found
 * afterwards can only come from the text. Written texts are compared with golden files and
 * hand-written pieces. Refused texts must leave the objects as they were, and an expected message
 * box is announced before the call that shows it.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "repository/data_xml.h"
#include "repository/metamodel_xml.h"
#include "repository/my_heap.h"
#include "repository/my_id_list.h"
#include "repository/xml_reader.h"
#include "repository/xml_writer.h"
#include "xml_golden.h"

namespace {

using xmltest::withFixedTime;

// Teams with ordered members, a single leader and persons with a single and a many-valued
// property. Property type 3 belongs to no type.
constexpr std::u16string_view kMetamodel =
    u"<RUV_Metamodel>"
    u"<PropertyType Id=\"3\" Name=\"Legacy\"><Cardinality>1</Cardinality></PropertyType>"
    u"<PropertyType Id=\"4\" Name=\"Name\"><Cardinality>1</Cardinality></PropertyType>"
    u"<PropertyType Id=\"5\" Name=\"Nick\"><Cardinality>2</Cardinality></PropertyType>"
    u"<ObjectType Id=\"1\" Name=\"Team\"><PropertyType Id=\"4\" Name=\"Name\"/></ObjectType>"
    u"<ObjectType Id=\"2\" Name=\"Person\"><PropertyType Id=\"4\" Name=\"Name\"/>"
    u"<PropertyType Id=\"5\" Name=\"Nick\"/></ObjectType>"
    u"<LinkType Id=\"6\" Name=\"members\"><InverseLinkType Id=\"7\" Name=\"teams\"/>"
    u"<SideObjectType1 Id=\"1\" Name=\"Team\"/><Cardinality1>2</Cardinality1>"
    u"<SideObjectType2 Id=\"2\" Name=\"Person\"/><Cardinality2>2</Cardinality2><Ordered2>1</Ordered2></LinkType>"
    u"<LinkType Id=\"7\" Name=\"teams\"><InverseLinkType Id=\"6\" Name=\"members\"/>"
    u"<SideObjectType1 Id=\"2\" Name=\"Person\"/><Cardinality1>2</Cardinality1>"
    u"<SideObjectType2 Id=\"1\" Name=\"Team\"/><Cardinality2>2</Cardinality2><Ordered1>1</Ordered1></LinkType>"
    u"<LinkType Id=\"8\" Name=\"leader\"><InverseLinkType Id=\"9\" Name=\"leads\"/>"
    u"<SideObjectType1 Id=\"1\" Name=\"Team\"/><Cardinality1>2</Cardinality1>"
    u"<SideObjectType2 Id=\"2\" Name=\"Person\"/><Cardinality2>1</Cardinality2></LinkType>"
    u"<LinkType Id=\"9\" Name=\"leads\"><InverseLinkType Id=\"8\" Name=\"leader\"/>"
    u"<SideObjectType1 Id=\"2\" Name=\"Person\"/><Cardinality1>1</Cardinality1>"
    u"<SideObjectType2 Id=\"1\" Name=\"Team\"/><Cardinality2>2</Cardinality2></LinkType>"
    u"</RUV_Metamodel>";

// These repeat the Id attributes in kMetamodel; change both together. The inverse of leader, type
// 9, has no constant.
constexpr int32_t kTeam = 1, kPerson = 2, kName = 4, kNick = 5, kMembers = 6, kTeams = 7, kLeader = 8;
// The identifiers a new model gives its first three objects. They fit BuildSample only because it
// creates the team first, then Ann, then Bob; the literal texts and golden files use the same
// numbers.
constexpr int32_t kRed = 2000000001, kAnn = 2000000002, kBob = 2000000003;

// Holds the model under test and looks up its types and objects by identifier on each call, so the
// helpers keep working after the model is replaced.
class DataXml : public model_test::ModelFixture {
 protected:
  DataXml() { FreshModel(); }

  // Replaces the model, so pointers to types or objects taken before the call must not be used
  // after it. Tests keep identifiers across the call instead and look the objects up again.
  void FreshModel() {
    model = std::make_unique<MyModel>(u"RUV");
    EXPECT_TRUE(GetMetamodelFromXMLString(*model, kMetamodel));
    model->dataLoaded = true;
  }

  // The static_cast checks nothing at run time, so the category asked for must be that of the
  // class cast to. These three lookups keep each pair together in one place.
  MyObjType* Type(int32_t id) const { return static_cast<MyObjType*>(model->GetTypeById(myCat_ObjType, id)); }
  MyPropType* Prop(int32_t id) const { return static_cast<MyPropType*>(model->GetTypeById(myCat_PropType, id)); }
  MyLinkType* Link(int32_t id) const { return static_cast<MyLinkType*>(model->GetTypeById(myCat_LinkType, id)); }
  // Gives null where no object has the identifier; the tests of dropped and refused objects rely
  // on that. Callers that dereference the result need the object to exist.
  MyObject* Obj(int32_t id) const { return model->GetObjectById(0, id); }

  void AddValue(MyObject* object, int32_t propType, WideString value) { object->AddPropertyNX(Prop(propType), value); }

  // The order of the three Object calls decides the identifiers: Red gets 2000000001, Ann
  // 2000000002 and Bob 2000000003. A new object put between them would break the constants and the
  // golden files.
  void BuildSample() {
    MyObject* red = Object(Type(kTeam));
    MyObject* ann = Object(Type(kPerson));
    MyObject* bob = Object(Type(kPerson));
    AddValue(red, kName, u"Red");
    AddValue(ann, kName, u"Ann");
    AddValue(ann, kNick, u"A");
    // Spaces at both ends show whether the writer or the reader trims a value, and the markup
    // characters in his nick show whether one is escaped and restored.
    AddValue(bob, kName, u"  Bob  ");
    AddValue(bob, kNick, u"<b&b>");
    red->AddLinkX(1, Link(kMembers), ann, -1);
    red->AddLinkX(1, Link(kMembers), bob, 0);  // Bob first: the order is the user's
    red->AddLinkX(1, Link(kLeader), ann, -1);
  }

  // Uses EXPECT, since gtest's ASSERT macros return without a value and can't stand in a function
  // that returns one. After a failed write the caller gets whatever text there is.
  WideString Compact(int mode = kProjectDataMode) {
    WideString text;
    EXPECT_TRUE(PutDataAsXMLString1(*model, mode, text));
    return text;
  }

  // Sums the instances of each object type, so an object that a load created only as a link
  // partner is counted too. That is how leftovers of a refused file are noticed.
  size_t ObjectCount() const {
    size_t count = 0;
    for (const MyObjType* type : model->objTypes()) count += type->GetInstanceNum();
    return count;
  }

  // Keeps the order in which the object lists its partners, so comparing the result with a vector
  // checks the order as well as the content. The object must exist.
  std::vector<int32_t> Partners(int32_t object, int32_t linkType) const {
    std::vector<int32_t> partners;
    for (int32_t i = 0; i < Obj(object)->LinkValueNum(linkType); ++i)
      partners.push_back(Obj(object)->LinkValueByIndex(linkType, i));
    return partners;
  }

  // Expects the model to hold the sample and nothing else. A failed ASSERT leaves only this
  // function, not the test that called it.
  void ExpectSampleContent() {
    ASSERT_EQ(ObjectCount(), 3u);
    EXPECT_EQ(Obj(kRed)->PropertyValueN(kName), u"Red");
    EXPECT_EQ(Obj(kBob)->PropertyValueN(kName), u"  Bob  ");
    EXPECT_EQ(Obj(kAnn)->PropertyValueN(kNick), u"A");
    EXPECT_EQ(Obj(kBob)->PropertyValueN(kNick), u"<b&b>");
    // Bob was added last but at position 0, so a reader that sorted partners by identifier would
    // give Ann, Bob and fail here.
    EXPECT_EQ(Partners(kRed, kMembers), (std::vector<int32_t>{kBob, kAnn}));
    // The text holds only the team's members link; the person's side of the pair has to be
    // restored by the reader.
    EXPECT_EQ(Partners(kAnn, kTeams), (std::vector<int32_t>{kRed}));
    EXPECT_EQ(Partners(kRed, kLeader), (std::vector<int32_t>{kAnn}));
    // Loading marks an object as read; carl in the test of the refused file shows that the mark is
    // not left on an object whose load was taken back.
    EXPECT_TRUE(Obj(kAnn)->read());
  }
};

TEST_F(DataXml, CompactFormsMatchTheGoldenFiles) {
  BuildSample();
  // Written out by hand: the team holds the ordered members (Bob first) and, as the single side
  // of the leader pair, its leader; the persons write none of the pairs' other directions. Only
  // the nick with markup needs CDATA; the spaces around Bob stay.
  const std::string teamAndBob =
      "\r\n <O O=\"2000000001\" T=\"1\">\r\n <P T=\"4\">Red</P>\r\n <L T=\"6\">2000000003</L>\r\n"
      " <L T=\"6\">2000000002</L>\r\n <L T=\"8\">2000000002</L></O>\r\n"
      " <O O=\"2000000002\" T=\"2\">\r\n <P T=\"4\">Ann</P>\r\n <P T=\"5\">A</P></O>\r\n"
      " <O O=\"2000000003\" T=\"2\">\r\n <P T=\"4\">  Bob  </P>\r\n <P T=\"5\"><![CDATA[<b&b>]]></P></O>";
  // Checks the golden file itself against the hand-written text. A golden file renewed from wrong
  // output would satisfy the comparison below but not this one.
  EXPECT_NE(xmltest::goldenBytes("xml_data_compact.xml").find(teamAndBob), std::string::npos);
  // The root carries the time of writing, which differs from run to run; withFixedTime puts a
  // constant one in its place before the bytes are compared.
  EXPECT_EQ(withFixedTime(Compact()), xmltest::goldenBytes("xml_data_compact.xml"));
  // The exchange form names every type after its identifier.
  EXPECT_NE(xmltest::goldenBytes("xml_data_exchange.xml")
                .find("\r\n <RUV_Data_Exchange Time=\"2026.12.14 08:00:00 U\">\r\n <O O=\"2000000001\" T=\"1\" N=\"Team\">"
                      "\r\n <P T=\"4\" N=\"Name\">Red</P>\r\n <L T=\"6\" N=\"members\">2000000003</L>"),
            std::string::npos);
  EXPECT_EQ(withFixedTime(Compact(kDataExchangeMode)), xmltest::goldenBytes("xml_data_exchange.xml"));
}

TEST_F(DataXml, ReadableFormMatchesTheGoldenFile) {
  BuildSample();
  WideString text;
  ASSERT_TRUE(PutDataAsXMLString(*model, 1, text));
  // Values stand on lines of their own, a tab before the space; members are the pair's writing
  // side (the lower identifier), so the persons write no link.
  EXPECT_NE(xmltest::goldenBytes("xml_data_readable.xml")
                .find("\r\n <Link TypeId=\"6\" TypeName=\"members\">\r\n\t <Partner>2000000002</Partner></Link>\r\n"
                      " <Link TypeId=\"8\" TypeName=\"leader\">\r\n\t <Partner>2000000002</Partner></Link></Object>\r\n"
                      " <Object Id=\"2000000002\" TypeId=\"2\" TypeName=\"Person\">\r\n"
                      " <Property TypeId=\"4\" TypeName=\"Name\">\r\n\t <Value>Ann</Value></Property>\r\n"
                      " <Property TypeId=\"5\" TypeName=\"Nick\">\r\n\t <Value>A</Value></Property></Object>"),
            std::string::npos);
  EXPECT_EQ(withFixedTime(text), xmltest::goldenBytes("xml_data_readable.xml"));
}

// The model is left without objects, so the whole text is the XML declaration and an empty root
// and can be compared in full. Mode 9 has no root of its own and gets the same one as mode 4.
TEST_F(DataXml, RootsOfTheModes) {
  struct Case {
    int mode;
    const char* root;
  };
  for (const Case& c : {Case{0, "RUV_Data_Exchange"}, Case{1, "RUV_Return_Data"},
                        Case{2, "RUV_Data_For_Working_Offline"}, Case{4, "RUV_Project_Data"},
                        Case{9, "RUV_Project_Data"}}) {
    const std::string text = withFixedTime(Compact(c.mode));
    EXPECT_EQ(text, std::string("<?xml version=\"1.0\"?>\r\n <") + c.root +
                        " Time=\"2026.12.14 08:00:00 U\"></" + c.root + ">");
  }
  // The readable writer reads its mode numbers differently: its mode 2 gives the root
  // RUV_Project_Data, while the compact writer's mode 2 gives RUV_Data_For_Working_Offline.
  WideString text;
  ASSERT_TRUE(PutDataAsXMLString(*model, 2, text));
  EXPECT_NE(text.find(u"<RUV_Project_Data "), WideString::npos);
}

TEST_F(DataXml, CompactFileReadsBack) {
  BuildSample();
  const WideString written = Compact();
  // Drops the objects just written, so the checks below see only what the reader made of the text.
  FreshModel();
  ASSERT_TRUE(GetDataFromXMLString1(*model, written));
  ExpectSampleContent();
  EXPECT_TRUE(Type(kPerson)->loaded);
  // Partners named before their own elements join their type's list first, so the objects of a
  // type may come back in another order; their content does not change.
  const WideString again = Compact();
  // The second round starts from a text written by a loaded model instead of one built by hand. It
  // compares content, not the two texts, as the order of the objects may differ.
  FreshModel();
  ASSERT_TRUE(GetDataFromXMLString1(*model, again));
  ExpectSampleContent();
}

// GetDataFromXMLString1 takes the readable form as well as the compact one; the caller does not
// tell it which form the text has.
TEST_F(DataXml, ReadableFileReadsBackThroughTheDataFileReader) {
  BuildSample();
  WideString written;
  ASSERT_TRUE(PutDataAsXMLString(*model, 1, written));
  FreshModel();
  ASSERT_TRUE(GetDataFromXMLString1(*model, written));
  ExpectSampleContent();
}

// An object holds one value per property type whatever the cardinality; a file that carries a
// second one keeps the first and says so in the log.
TEST_F(DataXml, SecondValueOfAManyValuedPropertyIsLogged) {
  ASSERT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Project_Data><O O=\"2000000002\" T=\"2\">"
                                            u"<P T=\"5\">one</P><P T=\"5\">two</P></O></RUV_Project_Data>"));
  // The load still returns true: the second value is dropped without refusing the file.
  EXPECT_EQ(Obj(kAnn)->PropertyValueNum(kNick), 1);
  EXPECT_EQ(Obj(kAnn)->PropertyValueN(kNick), u"one");
  EXPECT_NE(LogText().find("can't add a new value \"Nick=two\""), std::string::npos);
}

TEST_F(DataXml, LongValuesSurviveTheRoundTrip) {
  // 70000 characters are more than 16 bits can count: a length cut to 16 bits would come out as
  // 70000 - 65536 = 4464, and the comparison at the end would fail.
  const WideString longName(70000, u'n');
  MyObject* person = Object(Type(kPerson));
  // Taken before the model is replaced, as the pointer to the person can't be used after that.
  const int32_t id = person->id();
  AddValue(person, kName, longName);
  const WideString written = Compact();
  FreshModel();
  ASSERT_TRUE(GetDataFromXMLString1(*model, written));
  ASSERT_TRUE(Obj(id));
  EXPECT_EQ(Obj(id)->PropertyValueN(kName), longName);
}

// A start tag is rendered once per type into a buffer of its own; one longer than that buffer is
// still written whole.
TEST_F(DataXml, ALongTypeNameIsWrittenWholeInTheExchangeForm) {
  const WideString longName(1000, u'N');
  // Renaming the type changes the N attribute that the exchange form writes in each start tag of
  // this property. The compact project form writes no names and would not reach the case.
  Prop(kName)->Rename(longName);
  MyObject* person = Object(Type(kPerson));
  AddValue(person, kName, u"Ann");
  const WideString written = Compact(kDataExchangeMode);
  EXPECT_NE(written.find(u"<P T=\"4\" N=\"" + longName + u"\">Ann</P>"), WideString::npos);
}

TEST_F(DataXml, EmptyRootLoadsNothing) {
  // A root closed in its own tag counts as a complete file without objects, not as one that broke
  // off. Both root names, with and without attributes, must load and return true.
  EXPECT_TRUE(GetDataFromXMLString1(*model, u"<?xml version=\"1.0\"?>\r\n <RUV_Project_Data Time=\"t\" />"));
  EXPECT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Repository/>"));
  EXPECT_EQ(ObjectCount(), 0u);
}

TEST_F(DataXml, WrongRootsAndEmptyTextsAreRefused) {
  // Three refusals with different causes: a root meant for another use, a project data root given
  // to GetDataFromXMLString, which does not take it, and a text that ends before any root. The
  // last gets a message about the end of the text, not about the root.
  ExpectBox(u"Outdated or inappropriate data file.");
  EXPECT_FALSE(GetDataFromXMLString1(*model, u"<RUV_Return_Data></RUV_Return_Data>"));
  ExpectBox(u"Outdated or inappropriate data file.");
  EXPECT_FALSE(GetDataFromXMLString(*model, u"<RUV_Project_Data/>"));
  ExpectBox(u"(Load Project Data) Warning! Project may be damaged. Unexpected end of import text.");
  EXPECT_FALSE(GetDataFromXMLString1(*model, u""));
}

TEST_F(DataXml, ObjectsOfUnknownTypesAreRemovedWithALogLine) {
  // The object of type 99 is skipped together with its property, and reading goes on behind its
  // end tag: the next object is still loaded and is the one counted.
  ASSERT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Project_Data><O O=\"2000000005\" T=\"99\"><P T=\"4\">x</P></O>"
                                            u"<O O=\"2000000006\" T=\"2\"/></RUV_Project_Data>"));
  EXPECT_EQ(ObjectCount(), 1u);
  EXPECT_NE(LogText().find("Object 2000000005 of unknown type (id 99) removed."), std::string::npos);
}

// Plain decimal identifiers take a short way; every other form must still read as the general
// conversion reads it, and a number beyond 32 bits as none.
TEST_F(DataXml, IdentifiersInEveryNumberFormRead) {
  // The kept forms are plain digits, leading blanks, a plus sign, leading zeros and hexadecimal
  // with "$" or "0x". In ASCII "/" stands just before "0" and ":" just after "9", so a digit check
  // that is off by one would let them through. 2147483650 is 2147483648 + 2: a conversion that
  // lost the top bit would read it as 2, the type Person.
  struct Case {
    std::u16string_view objectId, typeId;
    bool kept;
  };
  // Eight digits and more are taken eight at a time: characters just outside "0".."9" there.
  for (const Case& c : {Case{u"2000000002", u"2", true}, Case{u" 2000000002", u"$2", true},
                        Case{u"+2000000002", u"0x2", true}, Case{u"2000000002", u"2147483650", false},
                        Case{u"2000000002", u"00000002", true}, Case{u"2000000002", u"0000000002", true},
                        Case{u"2000000002", u" 00000002", true}, Case{u"2000000002", u"0000000:2", false},
                        Case{u"2000000002", u"/00000002", false}, Case{u"2000000002", u"00000002/", false}}) {
    // The cases use the same object identifier, so without a new model an object kept by one case
    // would still be found in the next.
    FreshModel();
    const WideString text = u"<RUV_Project_Data><O O=\"" + WideString(c.objectId) + u"\" T=\"" + WideString(c.typeId) +
                            u"\"><P T=\"4\">Ann</P></O></RUV_Project_Data>";
    // The load succeeds even where the object is dropped; only the lookup that follows tells the
    // two outcomes apart.
    ASSERT_TRUE(GetDataFromXMLString1(*model, text)) << platform::toUtf8(text);
    ASSERT_EQ(Obj(kAnn) != nullptr, c.kept) << platform::toUtf8(text);
    if (c.kept) {
      EXPECT_EQ(Obj(kAnn)->PropertyValueN(kName), u"Ann");
    }
  }
  // The log line shows the type identifier as the file wrote it, although the number does not fit
  // a signed 32-bit integer. The log outlives the models replaced in the loop.
  EXPECT_NE(LogText().find("of unknown type (id 2147483650) removed."), std::string::npos);
}

TEST_F(DataXml, ValuesATypeCannotHaveAreDropped) {
  // Read before the load because only the increase matters.
  const int32_t corrections = model->loadCorrections;
  // One Team with five entries it can't keep: Nick belongs to Person, type 3 belongs to no object
  // type, types 77 and 55 are not in the metamodel, and link type 7 starts from a Person. The
  // object itself stays.
  ASSERT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Project_Data><O O=\"2000000005\" T=\"1\">"
                                            u"<P T=\"5\">nick</P><P T=\"3\">legacy</P><P T=\"77\">lost</P>"
                                            u"<L T=\"7\">2000000009</L><L T=\"55\">2000000009</L></O>"
                                            u"</RUV_Project_Data>"));
  const std::string log = LogText();
  EXPECT_NE(log.find("Team \"2000000005\": can't possess property Nick. Value \"nick\" removed."), std::string::npos);
  EXPECT_NE(log.find("Team \"2000000005\": unknown property (type id 77) \"lost\" removed."), std::string::npos);
  EXPECT_NE(log.find("Team \"2000000005\": can't have link teams. Value \"2000000009\" removed."), std::string::npos);
  EXPECT_NE(log.find("Team \"2000000005\": unknown link (type id 55) to object 2000000009 removed."),
            std::string::npos);
  // A property type that exists but belongs to no object type is dropped without a log line,
  // unlike the other four entries.
  EXPECT_EQ(log.find("legacy"), std::string::npos);
  // The counter goes up by one for this load, not by one for each dropped entry.
  EXPECT_EQ(model->loadCorrections, corrections + 1);
  // The partners of dropped links must not be created: 2000000009 would make the count two.
  EXPECT_EQ(ObjectCount(), 1u);
}

// The refused link and the unknown element make two.
TEST_F(DataXml, RefusedLinksCountTheirObjectsAsIncorrect) {
  ExpectBox(u"Warning! About 2 incorrect objects detected. Project data do not correspond to metamodel. See LOG file "
            u"for details.");
  ASSERT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Project_Data><O O=\"2000000001\" T=\"1\">"
                                            u"<L T=\"8\">2000000002</L><L T=\"8\">2000000003</L></O>"
                                            u"<O O=\"2000000002\" T=\"2\"/><O O=\"2000000003\" T=\"2\"/>"
                                            u"<Stray/></RUV_Project_Data>"));
  // A team has at most one leader, so the first link stays and the one to Bob is refused. The file
  // still loads, and the box only warns.
  EXPECT_EQ(Partners(kRed, kLeader), (std::vector<int32_t>{kAnn}));
  EXPECT_NE(LogText().find("Unknown data entity skipped: |type=2 <Stray></Stray>|"), std::string::npos);
}

TEST_F(DataXml, LinkWrittenFromOneSideIsRestoredOnBoth) {
  ASSERT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Project_Data><O O=\"2000000002\" T=\"2\"></O>"
                                            u"<O O=\"2000000001\" T=\"1\"><L T=\"6\">2000000002</L></O>"
                                            u"</RUV_Project_Data>"));
  // Ann's own element comes first and names no link, so this side can only come from the team's
  // element read after it.
  EXPECT_EQ(Partners(kAnn, kTeams), (std::vector<int32_t>{kRed}));
  EXPECT_EQ(Partners(kRed, kMembers), (std::vector<int32_t>{kAnn}));
}

// A node with ordered parts, each part of at most one node: the side that keeps the order is
// not the one the pair would otherwise be written from. Old readable files, written from the
// parts' side, still read.
class OrderedRuns : public DataXml {
 protected:
  // The types live in the model, so this has to run again after each FreshModel and create them in
  // the same order. The written texts name types by identifier and can be read back only if the
  // new types get the same ones.
  void AddNodes() {
    node = ObjType(u"Node");
    item = ObjType(u"Item");
    parts = Association(u"parts", node, item, {myCard_ZeroOrOne, myCard_Many, 0, 0, 0, 0, 0, 1});
  }

  // Needs nodeId to be set first. It asks the current model, so the same call serves before and
  // after a round trip.
  std::vector<int32_t> Run() const { return Partners(nodeId, parts->id()); }

  MyObjType* node = nullptr;
  MyObjType* item = nullptr;
  MyLinkType* parts = nullptr;
  // An identifier and not a pointer, as it has to outlast the model the node was created in.
  int32_t nodeId = 0;
};

TEST_F(OrderedRuns, ComeBackInTheirOrderFromBothForms) {
  for (const bool readable : {false, true}) {
    FreshModel();
    AddNodes();
    // Secures the premise of the test: by the usual rule the pair would be written from the item's
    // side, where the order of the parts is lost. If the rule gave the other answer, the round
    // trip would prove nothing about that case.
    ASSERT_EQ(CompareLinkDirection(parts), 1) << "the pair would be written from the parts";
    std::vector<MyObject*> items;
    for (int i = 0; i < 4; ++i) items.push_back(Object(item));
    MyObject* whole = Object(node);
    nodeId = whole->id();
    // Each item goes in at position 0, so items created as 1, 2, 3, 4 end up as 4, 3, 2, 1. A
    // reader that fell back to the order of identifiers would then be noticed.
    for (MyObject* each : items) whole->AddLinkX(1, parts, each, 0);
    const std::vector<int32_t> written = Run();
    ASSERT_EQ(written.front(), items.back()->id());
    WideString text;
    if (readable)
      ASSERT_TRUE(PutDataAsXMLString(*model, 1, text));
    else
      text = Compact();
    FreshModel();
    // Points node, item and parts at the types of the new model; Run below uses parts.
    AddNodes();
    ASSERT_TRUE(GetDataFromXMLString1(*model, text));
    EXPECT_EQ(Run(), written) << (readable ? "readable" : "compact");
  }
}

TEST_F(OrderedRuns, ReadableFilesWrittenFromThePartsStillRead) {
  AddNodes();
  // The item's element names the pair by its inverse type, since the link is seen from the part
  // there.
  const int32_t items = parts->InverseLinkType->id();
  const std::u16string_view file = u"<RUV_Repository>"
                                   u"<Object Id=\"2000000001\" TypeId=\"%N\"></Object>"
                                   u"<Object Id=\"2000000002\" TypeId=\"%I\"><Link TypeId=\"%L\"><Partner>2000000001</Partner>"
                                   u"</Link></Object></RUV_Repository>";
  WideString text(file);
  // The type identifiers are known only at run time, so two-character marks stand for them in the
  // text. Each mark occurs once, and find must hit it, as replace throws on a position past the
  // end.
  for (auto [mark, id] : {std::pair{u"%N", node->id()}, {u"%I", item->id()}, {u"%L", items}}) {
    text.replace(text.find(mark), 2, platform::IntToStr(id));
  }
  nodeId = 2000000001;
  ASSERT_TRUE(GetDataFromXMLString1(*model, text));
  EXPECT_EQ(Run(), std::vector<int32_t>{2000000002});
}

TEST_F(DataXml, PartnersAheadOfTheirElementsAreCreatedAndCompleted) {
  ASSERT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Project_Data><O O=\"2000000001\" T=\"1\"><L T=\"6\">2000000002</L>"
                                            u"</O><O O=\"2000000002\" T=\"2\"><P T=\"4\">Ann</P></O>"
                                            u"</RUV_Project_Data>"));
  // Ann was created by the team's link with no more than the type from the link's far side. Her
  // own element must fill that object instead of being taken for a duplicate.
  EXPECT_EQ(Obj(kAnn)->PropertyValueN(kName), u"Ann");
  EXPECT_EQ(Obj(kAnn)->type(), Type(kPerson));
}

TEST_F(DataXml, CopyOfAnotherProjectAsksFirst) {
  model->projectName = u"Mine";
  // The Project element stands between two objects, so the team has already been read when the
  // question is asked. Answering No must therefore remove it again, which the count of 0 checks.
  const std::u16string_view file =
      u"<RUV_Project_Data><O O=\"2000000001\" T=\"1\"/><Project>Theirs</Project><O O=\"2000000002\" T=\"2\"/>"
      u"</RUV_Project_Data>";
  platform::testing::testUi().answerMessage(platform::ButtonNo,
                                            u"A copy of project \"Theirs\" will be loaded. Continue?");
  ExpectBox(u"Outdated or inappropriate data file.");
  EXPECT_FALSE(GetDataFromXMLString1(*model, file));
  EXPECT_EQ(ObjectCount(), 0u);

  // The same text is loaded into the same model again. It gives both objects only if the refused
  // attempt left nothing behind.
  platform::testing::testUi().answerMessage(platform::ButtonYes, u"Theirs");
  EXPECT_TRUE(GetDataFromXMLString1(*model, file));
  EXPECT_EQ(ObjectCount(), 2u);
}

TEST_F(DataXml, IntervalAndDeletedObjects) {
  ASSERT_TRUE(GetDataFromXMLString1(*model, u"<RUV_Project_Data><Interval A=\"5000\" B=\"5200\"/>"
                                            u"<D O=\"5007\" X=\"1\"/><ProjectType>x</ProjectType></RUV_Project_Data>"));
  EXPECT_EQ(model->intervalStart(), 5000);
  EXPECT_EQ(model->intervalEnd(), 5200);
  // The deleted object 5007 still holds its number: the next identifier is 5008 and not 5000, the
  // start of the interval, so a number once used is not given to another object.
  EXPECT_EQ(model->GetNewIdentifier(myCat_Object), 5008);
}

// Each bound is made negative once, one of them with the smallest 32-bit value, whose negation
// does not fit in 32 bits. The model is not replaced between the two, so the second pass also
// starts from what the first refusal left.
TEST_F(DataXml, IntervalWithANegativeBoundIsRefused) {
  for (const std::u16string_view interval :
       {u"<Interval A=\"-2147483648\" B=\"5200\"/>", u"<Interval A=\"5000\" B=\"-1\"/>"}) {
    ExpectBox(u"Import data may not correspond to metamodel");
    EXPECT_FALSE(GetDataFromXMLString1(*model, u"<RUV_Project_Data>" + WideString(interval) + u"</RUV_Project_Data>"));
    EXPECT_EQ(model->intervalStart(), 0);
    // A refused interval must not stop the model from giving out identifiers.
    EXPECT_NE(model->GetNewIdentifier(myCat_Object), 0);
  }
}

// A file that breaks off must not leave half its objects behind for a later save to write.
TEST_F(DataXml, RefusedFileLeavesTheObjectsAsTheyWere) {
  BuildSample();
  // The fourth object, so it gets 2000000004, the identifier the damaged text uses. It has no name
  // and no links, so anything the text gave it would show.
  MyObject* carl = Object(Type(kPerson));
  const WideString before = Compact();
  const int32_t changes = model->dataChanges;
  // A value and a link for objects that exist, a new partner, then the text breaks off.
  const std::u16string_view damaged =
      u"<RUV_Project_Data><O O=\"2000000004\" T=\"2\"><P T=\"4\">Carl</P></O>"
      u"<O O=\"2000000001\" T=\"1\"><L T=\"6\">2000000004</L><L T=\"6\">2000000077</L></O>"
      u"<O O=\"2000000002\" T=\"2\"><P T=\"4\">Ann";
  // The boxes come from the inside out: first the broken text, then the object being read, then
  // the whole project.
  ExpectBox(u"Unexpected character in import text");
  ExpectBox(u"(LoadObject) Warning! Project may be damaged. Unexpected end of import text.");
  ExpectBox(u"(Load Project Data) Warning! Project may be damaged. Import data may not correspond to metamodel:");
  EXPECT_FALSE(GetDataFromXMLString1(*model, damaged));
  // Comparing the whole text covers Carl's name, the team's new link to him and the new partner in
  // one step.
  EXPECT_EQ(withFixedTime(Compact()), withFixedTime(before));
  EXPECT_FALSE(carl->read());
  EXPECT_EQ(Obj(2000000077), nullptr);
  EXPECT_EQ(model->dataChanges, changes);
  // The partner 2000000077 existed for a while during the load. The next identifier must still
  // follow Carl's 2000000004 and not be 2000000078.
  EXPECT_EQ(model->GetNewIdentifier(myCat_Object), 2000000005);
}

TEST_F(DataXml, RefusedReadableFileLeavesNothingBehind) {
  // In the readable form an unknown property type refuses the whole file, while the compact form
  // drops such a value with a log line. The object before it was complete and has to go too.
  ExpectBox(u"(LoadObject) Warning! Project may be damaged. Import data may not correspond to metamodel:\r\n "
            u"type=1 <Property TypeId=\"99\">");
  EXPECT_FALSE(GetDataFromXMLString1(*model, u"<RUV_Repository><Object Id=\"2000000001\" TypeId=\"1\"></Object>"
                                             u"<Object Id=\"2000000002\" TypeId=\"2\"><Property TypeId=\"99\">"
                                             u"<Value>x</Value></Property></Object></RUV_Repository>"));
  EXPECT_EQ(ObjectCount(), 0u);

  // The model is empty again at this point, so the duplicate is the second element of the text
  // itself and not an object left by the call above.
  ExpectBox(u"Duplicate object: 2000000001/Team.");
  ExpectBox(u"(OpenProject) Warning! Project may be damaged.");
  EXPECT_FALSE(GetDataFromXMLString1(*model, u"<RUV_Repository><Object Id=\"2000000001\" TypeId=\"1\"/>"
                                             u"<Object Id=\"2000000001\" TypeId=\"1\"/></RUV_Repository>"));
  EXPECT_EQ(ObjectCount(), 0u);
}

// Ann is made a Person as the team's member and then declared a Team by her own element. A
// project being opened keeps her a Person and says so in the log; an imported file is refused.
struct UnrelatedTypeCase {
  // Becomes the last part of the test's name, where gtest allows only letters, digits and
  // underscores.
  const char* label;
  std::u16string_view text;
};

class UnrelatedType : public DataXml, public ::testing::WithParamInterface<UnrelatedTypeCase> {};

TEST_P(UnrelatedType, OpeningKeepsTheFirstType) {
  // Leaves out the third argument, so the check takes its default, which is the lenient one for
  // opening a project.
  EXPECT_TRUE(GetDataFromXMLString1(*model, GetParam().text));
  ASSERT_TRUE(Obj(kAnn));
  EXPECT_EQ(Obj(kAnn)->type(), Type(kPerson));
  EXPECT_NE(LogText().find("Person \"2000000002\": can't extend object type to Team."), std::string::npos)
      << LogText();
}

TEST_P(UnrelatedType, ImportIsRefused) {
  ExpectBox(u"Object 2000000002 is a Person as a link partner and can't be a Team.");
  ExpectBox(u"Warning! Project may be damaged. Import data may not correspond to metamodel:");
  EXPECT_FALSE(GetDataFromXMLString1(*model, GetParam().text, DataFileCheck::Refuse));
  // The count covers Ann as well, who was created only as a link partner.
  EXPECT_EQ(ObjectCount(), 0u);
}

// Runs both tests on both forms, four runs in all, with names such as
// Forms/UnrelatedType.ImportIsRefused/Compact. In each text the link of type 6 makes 2000000002 a
// Person before its own element says type 1.
INSTANTIATE_TEST_SUITE_P(
    Forms, UnrelatedType,
    ::testing::Values(
        UnrelatedTypeCase{"Compact", u"<RUV_Data_For_Working_Offline><O O=\"2000000001\" T=\"1\">"
                                     u"<L T=\"6\">2000000002</L></O><O O=\"2000000002\" T=\"1\"/>"
                                     u"</RUV_Data_For_Working_Offline>"},
        UnrelatedTypeCase{"Readable", u"<RUV_Repository><Object Id=\"2000000001\" TypeId=\"1\">"
                                      u"<Link TypeId=\"6\"><Partner>2000000002</Partner></Link></Object>"
                                      u"<Object Id=\"2000000002\" TypeId=\"1\"></Object></RUV_Repository>"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DataXml, ObjectOfTheReadableModeInACompactRun) {
  BuildSample();
  WideString text;
  {
    // The export process writes into text and is destroyed at the end of the block, so the
    // comparison sees the text after the process has ended.
    MyExportProcess process(text, MyExportProcess::ExportFileMode);
    // The mode decides the form of the element: this function otherwise writes compact elements,
    // but here the result has the long names and the line breaks of the readable form.
    PutAsXMLString1(*Obj(kBob), kReadableObjectMode, process);
  }
  EXPECT_EQ(text, u"\r\n <Object Id=\"2000000003\" TypeId=\"2\" TypeName=\"Person\">"
                  u"\r\n <Property TypeId=\"4\" TypeName=\"Name\">\r\n\t <Value>  Bob  </Value></Property>"
                  u"\r\n <Property TypeId=\"5\" TypeName=\"Nick\">\r\n\t <Value><![CDATA[<b&b>]]></Value></Property>"
                  u"</Object>");
}

// Values and links collected from an element of another project: partners named by their
// old identifiers get new objects, recorded so that later elements find them.
TEST_F(DataXml, ObjectsAreFilledFromCollectedValuesAndLinks) {
  MyImportProcess process(u"", MyImportProcess::NewIdsMode);
  MyObject* team = Object(Type(kTeam));
  MyIdList values(kIdListUnsorted);
  MyIdList links(kIdListUnsorted);
  ASSERT_EQ(StoreValueInList(&values, kName, u"Imported"), 1);
  // A link entry is a pair of link type and old partner identifier. The same type is added twice,
  // so the list must be of a kind that takes repeated keys.
  ASSERT_EQ(links.Add1(kMembers, 77), 1);
  ASSERT_EQ(links.Add1(kMembers, 78), 1);
  EXPECT_EQ(AddFromXMLString(*team, process, values, links), 1);
  EXPECT_EQ(team->PropertyValueN(kName), u"Imported");
  EXPECT_TRUE(team->read());
  const std::vector<int32_t> members = Partners(team->id(), kMembers);
  ASSERT_EQ(members.size(), 2u);
  // The partners come in the order in which the links were collected, and each old identifier
  // leads to the object made for it.
  EXPECT_EQ(process.NewIdOf(77), members[0]);
  EXPECT_EQ(process.NewIdOf(78), members[1]);
  EXPECT_EQ(Obj(members[0])->type(), Type(kPerson));
}

TEST_F(DataXml, MergeNormalisesTheValues) {
  // Loading a second metamodel text into the same model extends it: Person, already known by its
  // identifier 2, gains a property type and the fixture's types stay.
  ASSERT_TRUE(GetMetamodelFromXMLString(*model, u"<RUV_Metamodel><PropertyType Id=\"20\" Name=\"Active\">"
                                                u"<BaseType>3</BaseType><Cardinality>1</Cardinality></PropertyType>"
                                                u"<ObjectType Id=\"2\" Name=\"Person\">"
                                                u"<PropertyType Id=\"20\" Name=\"Active\"/></ObjectType></RUV_Metamodel>"));
  MyImportProcess process(u"", MyImportProcess::KeepIdsMode);
  MyIdList values(kIdListSortedRepeated);
  MyIdList links(kIdListSortedRepeated);
  ASSERT_EQ(StoreValueInList(&values, 20, u"true"), 1);
  MyObject* merged = Object(Type(kPerson));
  MyObject* added = Object(Type(kPerson));
  // The merge runs first and both calls share the same lists. The add still stores "true", so the
  // merge turns its own copy into "1" and leaves the collected value as it was.
  EXPECT_EQ(MergeFromXMLString(*merged, process, values, links), 1);
  EXPECT_EQ(AddFromXMLString(*added, process, values, links), 1);
  EXPECT_EQ(added->PropertyValueN(20), u"true");
  EXPECT_EQ(merged->PropertyValueN(20), u"1");
}

// The partner rule of imports into projects that share objects by identifier: class
// definitions and diagram types are kept, other objects get new identifiers.
TEST_F(DataXml, SharedPartnersOfClassDomainAndDiagramTypesAreKept) {
  // Class falls under the rule through its package ClassDomain, the other type through its own
  // name, as the two log lines show. Person matches neither and serves as the counterexample.
  ASSERT_TRUE(GetMetamodelFromXMLString(
      *model,
      u"<RUV_Metamodel><Package Id=\"30\" Name=\"ClassDomain\"/>"
      u"<ObjectType Id=\"31\" Name=\"Class\"><Package Id=\"30\" Name=\"ClassDomain\"/></ObjectType>"
      u"<ObjectType Id=\"32\" Name=\"diagram type\"/>"
      u"<LinkType Id=\"40\" Name=\"uses\"><InverseLinkType Id=\"41\" Name=\"usedBy\"/>"
      u"<SideObjectType1 Id=\"1\" Name=\"Team\"/><Cardinality1>2</Cardinality1>"
      u"<SideObjectType2 Id=\"31\" Name=\"Class\"/><Cardinality2>2</Cardinality2></LinkType>"
      u"<LinkType Id=\"41\" Name=\"usedBy\"><InverseLinkType Id=\"40\" Name=\"uses\"/>"
      u"<SideObjectType1 Id=\"31\" Name=\"Class\"/><SideObjectType2 Id=\"1\" Name=\"Team\"/></LinkType>"
      u"<LinkType Id=\"42\" Name=\"shows\"><InverseLinkType Id=\"43\" Name=\"shownIn\"/>"
      u"<SideObjectType1 Id=\"1\" Name=\"Team\"/><Cardinality1>2</Cardinality1>"
      u"<SideObjectType2 Id=\"32\" Name=\"diagram type\"/><Cardinality2>2</Cardinality2></LinkType>"
      u"<LinkType Id=\"43\" Name=\"shownIn\"><InverseLinkType Id=\"42\" Name=\"shows\"/>"
      u"<SideObjectType1 Id=\"32\" Name=\"diagram type\"/><SideObjectType2 Id=\"1\" Name=\"Team\"/></LinkType>"
      u"</RUV_Metamodel>"));
  // These objects already have the identifiers that the imported links name, which is what makes
  // the partners duplicates.
  for (auto [type, id] : {std::pair{31, 5001}, std::pair{32, 5002}, std::pair{kPerson, 5003}})
    Object(Type(type), id)->SetRead(true);

  struct Case {
    int32_t linkType, oldId;
    bool kept;
    int32_t recorded;  // what the import then maps the old identifier to; -1: the new object
    const char* logLine;
  };
  // Old identifier 5001 keeps its object and is mapped to itself, 5002 keeps its object but
  // NewIdOf answers 0 for it, and 5003 gets a new Person to which it is then mapped.
  for (const Case& c : {
           Case{40, 5001, true, 5001,
                "Warning! (3) Package ClassDomain: Duplicate-by-id object skipped in import:\r\n Class (id=5001)."},
           Case{42, 5002, true, 0,
                "Warning! (3) Type diagram type: Duplicate-by-id object skipped in import:\r\n diagram type (id=5002)."},
           Case{kMembers, 5003, false, -1,
                "Warning! (2) Duplicate-by-id object generated new id in import:\r\n Person (id=5003)."},
       }) {
    // A process of its own for each case keeps the identifiers mapped by one case out of the next.
    MyImportProcess process(u"", MyImportProcess::NewIdsMode);
    MyObject* team = Object(Type(kTeam));
    MyIdList values(kIdListSortedRepeated);
    MyIdList links(kIdListSortedRepeated);
    links.Add1(c.linkType, c.oldId);
    EXPECT_EQ(AddFromXMLStringKAVU(*team, process, values, links), 1);
    const std::vector<int32_t> partners = Partners(team->id(), c.linkType);
    ASSERT_EQ(partners.size(), 1u) << c.oldId;
    EXPECT_EQ(partners[0] == c.oldId, c.kept) << c.oldId;
    // The new object's identifier can't be known beforehand, so for -1 the partner actually linked
    // is the expected value.
    EXPECT_EQ(process.NewIdOf(c.oldId), c.recorded < 0 ? partners[0] : c.recorded) << c.oldId;
    EXPECT_NE(LogText().find(c.logLine), std::string::npos) << c.logLine;
  }
}

TEST_F(DataXml, RenumberingImportRecordsPartners) {
  MyImportProcess process(u"", MyImportProcess::NewIdsMode);
  MyObject* first = ImportPartnerObject(*model, process, 77, Type(kPerson));
  ASSERT_TRUE(first);
  EXPECT_NE(first->id(), 77);
  EXPECT_EQ(process.NewIdOf(77), first->id());
  // A second request for the same old identifier returns the object already made, so several links
  // to one partner do not multiply it.
  EXPECT_EQ(ImportPartnerObject(*model, process, 77, Type(kPerson)), first);
  // 0 names no partner: nothing is created and null comes back.
  EXPECT_EQ(ImportPartnerObject(*model, process, 0, Type(kPerson)), nullptr);
  ASSERT_TRUE(process.newIdList());
  // One entry after three calls: the repeated request and the one for 0 recorded nothing.
  EXPECT_EQ(process.newIdList()->Ids(), std::vector<int32_t>{first->id()});
}

}  // namespace
