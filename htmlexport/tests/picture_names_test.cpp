/*
 * Builds a diagram with one box and one compartment for each picture name, runs
 * KeepPicturesInFolder once over the whole diagram and compares what remains. A name that leads
 * out of the folder is emptied, and the others stay exactly as written.
 */
#include <gtest/gtest.h>

#include "manager/picture_names.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/session.h"

namespace {

TEST(PictureNamesTest, OnlyNamesInsideThePicturesFolderStay) {
  GESession session;
  GEDiagram& diagram = *session.CreateDiagram(nullptr);
  struct Case {
    const char16_t* name;
    bool kept;
  };
  // Going up does not by itself disqualify a name: "sub/../b.png" ends inside the folder and is
  // kept, while "sub/../../y.png" climbs one level above it and is emptied.
  const std::vector<Case> cases{{u"a.png", true},           {u"sub/../b.png", true},
                                {u"/p/Pictures/c.png", true}, {u"/etc/passwd", false},
                                {u"../x.png", false},        {u"sub/../../y.png", false},
                                {u"/p/Pictures/../z.png", false}};
  std::vector<GEBox*> boxes;
  for (const Case& c : cases) {
    boxes.push_back(diagram.CreateBox(nullptr));
    boxes.back()->Picture = c.name;
    boxes.back()->CreateCompartment(nullptr)->Picture = c.name;
  }
  diagram.Picture = u"../../background.png";
  pexo::KeepPicturesInFolder(diagram, u"/p/Pictures/");
  for (size_t i = 0; i < cases.size(); ++i) {
    const WideString expected = cases[i].kept ? cases[i].name : u"";
    EXPECT_EQ(boxes[i]->Picture, expected) << platform::toUtf8(cases[i].name);
    EXPECT_EQ(boxes[i]->GetCompartment(0)->Picture, expected) << platform::toUtf8(cases[i].name);
  }
  EXPECT_TRUE(diagram.Picture.empty());
}

}  // namespace
