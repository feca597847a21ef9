#pragma once
// Undo tests start from a saved and reconnected project, so that the history is empty and holds
// nothing of the data made for them. A dump shows all the data that undo restores: the instance
// order of each type, every object's read flag, values and links in their stored order (each
// link shows on both ends).
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "interface_fixture.h"
#include "repository/metamodel_xml.h"
#include "repository/my_heap.h"

namespace undo_test {

class UndoFixture : public interface_test::ConnectedFixture {
 protected:
  void SetUp() override {
    ConnectedFixture::SetUp();
    bigBox = CreateObjectType(box, u"BigBox", u"");
    event = CreateObjectType(0, u"Event", u"");
    click = CreateObjectType(event, u"LClickEvent", u"");
    member = CreateLinkType(u"member", u"", u"memberOf", box, 2, 0, 1, circle, 2, 0, 1);
    target = CreateLinkType(u"target", u"", u"targetOf", event, 2, 0, 0, box, 2, 0, 0);
    b1 = NewBox(u"one");
    b2 = NewBox(u"two");
    c1 = CreateObject(circle);
    c2 = CreateObject(circle);
    c3 = CreateObject(circle);
    p1 = NewPart(b1);
    p2 = NewPart(b1);
    p3 = NewPart(b2);
    CreateLink(member, b1, c1);
    CreateLink(member, b1, c2);
    CreateLink(member, b2, c1);
    CreateLink(next, b1, c3);
    ASSERT_EQ(SaveRequest(11), 1);
    ASSERT_EQ(Reconnect(), 1);
  }

  // The table cases of the tests reach the data and the helpers from outside.
 public:
  using ConnectedFixture::box;
  using ConnectedFixture::circle;
  using ConnectedFixture::has;
  using ConnectedFixture::kind;
  using ConnectedFixture::name;
  using ConnectedFixture::next;
  using ConnectedFixture::size;

  int32_t NewBox(const char16_t* text) {
    const int32_t id = CreateObject(box);
    AddProperty(id, name, text);
    return id;
  }

  int32_t NewPart(int32_t whole) {
    const int32_t id = CreateObject(part);
    CreateLink(has, whole, id);
    return id;
  }

  // What the host does for a click: the old events go, a check point, the new event.
  int32_t Click() {
    for (int32_t i = GetObjectNum(event) - 1; i >= 0; --i) DeleteObjectHard(GetObjectIdByIndex(event, i));
    CreateCheckPoint();
    return CreateObject(click);
  }

  static std::vector<int32_t> Partners(int32_t object, int32_t linkType) {
    std::vector<int32_t> partners;
    for (int32_t i = 0; i < GetLinkedObjectNum(object, linkType); ++i) {
      partners.push_back(GetLinkedObjectIdByIndex(object, linkType, i));
    }
    return partners;
  }

  static std::string Dump() {
    const MyModel* model = GetModel();
    std::ostringstream out;
    for (const MyObjType* type : model->objTypes()) {
      out << "type " << type->id() << ":";
      for (int32_t i = 0; i < type->GetInstanceNum(); ++i) out << ' ' << type->GetInstanceByIndex(i)->id();
      out << '\n';
      for (int32_t i = 0; i < type->GetInstanceNum(); ++i) DumpObject(*model, *type->GetInstanceByIndex(i), out);
    }
    return out.str();
  }

  // The whole metamodel as its file holds it, without the time of writing.
  static std::string Metamodel() {
    WideString text;
    EXPECT_TRUE(PutTypesAsXMLString(*GetModel(), 1, 0, text));
    return std::regex_replace(platform::toUtf8(text), std::regex("Time=\"[^\"]*\""), "");
  }

  int32_t bigBox = 0, event = 0, click = 0, member = 0, target = 0;
  int32_t b1 = 0, b2 = 0, c1 = 0, c2 = 0, c3 = 0, p1 = 0, p2 = 0, p3 = 0;

 private:
  static void DumpObject(const MyModel& model, const MyObject& object, std::ostringstream& out) {
    out << "  " << object.id() << (object.read() ? " read" : "") << " values";
    const MyIdList& values = object.values();
    for (int32_t i = 0; i < values.Count(); ++i) {
      out << ' ' << values.Id(i) << '=' << platform::toUtf8(model.heap().Text(values.Value(i)).value_or(u"?"));
    }
    out << " links";
    const MyIdList& links = object.links();
    for (int32_t i = 0; i < links.Count(); ++i) out << ' ' << links.Id(i) << '>' << links.Value(i);
    out << '\n';
  }
};

}  // namespace undo_test
