/*
 * Creates types, links and objects directly on a model held in memory and gives tests access to
 * the boxes and log text that the model produces. The model is made first, then the message layer
 * is set up, and both are ready before the members of a derived fixture are initialized. At the
 * end the model goes before the message layer is reset.
 */
#pragma once
// A fresh model per test with its message log in the test's own folder, and short ways to
// build the metamodel pieces the tests need.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/codepage.h"
#include "platform/testing/recording_ui.h"
#include "repository/message_log.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/text_files.h"
#include "repository/time_stamps.h"

namespace model_test {

// The standing clock fixes the name of the log file, so LogText can work out the same name again.
inline platform::DateTime FixedDay() { return platform::DateTime{2026, 12, 13, 10, 0, 0, 0}; }

// An aggregate, so a test can give just the leading values, as in {cardinality1, cardinality2,
// role1, role2}, and leave the rest at their defaults.
struct LinkAttributes {
  uint8_t cardinality1 = myCard_Many;
  uint8_t cardinality2 = myCard_Many;
  uint8_t role1 = 0;
  uint8_t role2 = 0;
  uint8_t indifferent1 = 0;
  uint8_t indifferent2 = 0;
  uint8_t ordered1 = 0;
  uint8_t ordered2 = 0;
  uint8_t deleteWithPartner2 = 0;
};

class ModelFixture : public ::testing::Test {
 protected:
  // This is done in the constructor and not in SetUp because derived fixtures create entities in
  // their member initializers, which run before SetUp.
  ModelFixture() {
    folder_ = platform::fromUtf8(std::filesystem::current_path().string());
    SetMessageLogClock(&FixedDay);
    SetUpMessageLog(nullptr, folder_, folder_, u"OXU_REP");
  }
  ~ModelFixture() override {
    // The model is dropped by hand because members are destroyed only after this body, when the
    // message layer would already be reset.
    model.reset();
    ResetMessageLog();
    SetMessageLogClock(&platform::Now);
  }

  MyObjType* ObjType(const WideString& name, MyObjType* super = nullptr) {
    auto* type = new MyObjType(model.get(), 0, name);
    if (super != nullptr) type->SetAsExtensionOf(super);
    return type;
  }

  MyPropType* PropType(const WideString& name, uint8_t baseType = myBase_Text, MyObjType* owner = nullptr) {
    auto* type = new MyPropType(model.get(), 0, name);
    type->baseType = baseType;
    if (owner != nullptr) owner->AddPropType(type);
    return type;
  }

  // Both directions of an association, made the way metamodel editing makes them.
  MyLinkType* Association(const WideString& name, MyObjType* side1, MyObjType* side2, const LinkAttributes& a = {}) {
    // The two directions are crossed: for HasPart, side 1 is the whole and side 2 the part, while
    // its inverse has the part as side 1. Each object type receives the direction that starts from
    // it.
    auto* forward = new MyLinkType(model.get(), 0, name);
    auto* inverse = new MyLinkType(model.get(), 0, name + u"Inverse");
    MyLinkType::Pair(forward, inverse);
    forward->SideObjectType1 = inverse->SideObjectType2 = side1;
    forward->SideObjectType2 = inverse->SideObjectType1 = side2;
    side1->AddLinkType(forward);
    side2->AddLinkType(inverse);
    // Attributes are set on the forward type only. The inverse gets its own from the
    // synchronization, which therefore comes last, after the missing values have been derived.
    forward->Cardinality1 = a.cardinality1;
    forward->Cardinality2 = a.cardinality2;
    forward->Role1 = a.role1;
    forward->Role2 = a.role2;
    forward->Indifferent1 = a.indifferent1;
    forward->Indifferent2 = a.indifferent2;
    forward->Ordered1 = a.ordered1;
    forward->Ordered2 = a.ordered2;
    forward->DeleteWithPartner2 = a.deleteWithPartner2;
    forward->DeriveMissingAttributes();
    forward->SynchronizeInverseLinkType();
    return forward;
  }

  // Objects made with the default 0 still have distinct ids, which the visited lists of the
  // deletion tests depend on.
  MyObject* Object(MyObjType* type, int32_t id = 0) { return new MyObject(model.get(), id, type, 0); }

  // The next box must contain the text; the test's user answers OK.
  static void ExpectBox(std::u16string_view containing) {
    platform::testing::testUi().answerMessage(platform::ButtonOk, containing);
  }
  static size_t BoxCount() { return platform::testing::testUi().messages().size(); }
  // An index beyond the recorded boxes throws and so fails the test, instead of reading past the
  // end.
  static WideString BoxText(size_t index) { return platform::testing::testUi().messages().at(index).text; }

  // Everything written to the message log during the test.
  std::string LogText() const {
    const WideString file = MessageLogFileName(folder_, FixedDay(), kShortDateFormat);
    const auto bytes = ReadAnsiFile(platform::toUtf8(file));
    // If nothing was logged there may be no file, and the result is then empty text.
    return bytes ? platform::toUtf8(platform::ansiToWide(*bytes)) : std::string();
  }

  std::unique_ptr<MyModel> model = std::make_unique<MyModel>(u"RUV");

 private:
  WideString folder_;
};

}  // namespace model_test
