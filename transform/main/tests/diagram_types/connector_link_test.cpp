// The connector line that ties a palette entry to the element type it creates.
#include "diagram_types/domain_project.h"
#include "repository/oxu_rep.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;

class ConnectorLink : public main_testing::DomainTest {
 protected:
  void SetUp() override {
    DomainTest::SetUp();
    elemType = createObject("NodeType");
    typeBox = boxOf("class");
    link("Element", "target_type", typeBox, elemType);
  }
  // A box of the type whose id is given, linked to nothing it defines. The default tool draws
  // no palette entries yet: their types are made here.
  int32_t boxOf(const std::string& typeId) const {
    int32_t type = typeById("ElemType", typeId);
    if (type == 0) {
      type = createObject("NodeType");
      setAttr(type, "id", typeId);
    }
    const int32_t box = createObject("Node");
    link("Element", "elemType", box, type);
    return box;
  }
  int32_t paletteBox(const std::string& typeId) {
    const int32_t box = boxOf(typeId);
    const int32_t entry = createObject(typeId == "paletteBox" ? "PaletteBox" : "PaletteLine");
    link("Element", "target_paletteElement", box, entry);
    entries.push_back(entry);
    return box;
  }
  void connect(int32_t start, int32_t end) {
    const int32_t connector = createObject("Edge");
    link("Edge", "start", connector, start);
    link("Edge", "end", connector, end);
    runOn("diagramType_create_connector", connector);
  }

  int32_t elemType = 0;
  int32_t typeBox = 0;
  Ids entries;
};

TEST_F(ConnectorLink, EitherDirectionLinksTheEntryToTheType) {
  connect(paletteBox("paletteBox"), typeBox);
  connect(typeBox, paletteBox("paletteLine"));
  EXPECT_EQ(partnersOf(entries[0], "elemType"), Ids{elemType});
  EXPECT_EQ(partnersOf(entries[1], "elemType"), Ids{elemType});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ConnectorLink, EndsOfOneKindOrNotYetDefinedLinkNothing) {
  const int32_t first = paletteBox("paletteBox");
  connect(first, paletteBox("paletteBox"));
  connect(typeBox, typeBox);
  connect(boxOf("paletteBox"), typeBox);
  connect(paletteBox("paletteBox"), boxOf("class"));
  for (int32_t entry : entries) EXPECT_TRUE(partnersOf(entry, "elemType").empty());
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
