// The generated type_ids files, compiled into this test, fill their variables with the
// identifiers of a project holding the metamodel they were generated from.
#include <gtest/gtest.h>

#include "tests/interface_fixture.h"
#include "tests/type_ids/type_ids_metamodel.h"
#include "type_ids.h"

namespace {

class GeneratedTypeIds : public interface_test::SessionFixture {};

TEST_F(GeneratedTypeIds, FillsEveryVariableFromTheConnectedProject) {
  ASSERT_EQ(Connect(), 1);
  type_ids_test::BuildTypeIdMetamodel();
  GetTypeIdentifiers();
  EXPECT_EQ(idObjTCommand, GetObjectTypeIdByName(u"Command"));
  EXPECT_EQ(idObjTD__Form, GetObjectTypeIdByName(u"D::Form"));
  EXPECT_EQ(idObjTPos_X, GetObjectTypeIdByName(u"Pos-X"));
  EXPECT_EQ(idObjTPos_X_2, GetObjectTypeIdByName(u"Pos_X"));
  EXPECT_EQ(idObjTB_ve_, GetObjectTypeIdByName(u"B\u016Bve\\"));
  EXPECT_EQ(idPropTSay__hi_, GetPropertyTypeIdByName(0, u"Say \"hi\""));
  EXPECT_EQ(idLinkTCommand_next, GetLinkTypeIdByName(idObjTCommand, u"next"));
  EXPECT_EQ(idLinkTD__Form_command, GetLinkTypeIdByName(idObjTD__Form, u"command"));
  for (int32_t id : {idObjTCommand, idObjTD__Form, idObjTPos_X, idObjTPos_X_2, idObjTB_ve_, idPropTSay__hi_,
                     idLinkTCommand_next, idLinkTD__Form_command}) {
    EXPECT_NE(id, 0);
  }
}

}  // namespace
