// The align-and-size dialog: the samples follow the choices, and OK aligns and sizes the real
// selection through the diagram.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "darvik/diagram.h"
#include "dialogs/align_size_form.h"
#include "platform/qt_ui.h"
#include "tests/readable_dialog.h"
#include "tests/window_fixture.h"

namespace plano_test {
namespace {

// The fixture's box spans x 100 to 200 and y 100 to 150 and is the reference in the selection
// tests, where it is selected first.
struct AlignSizeTest : WindowFixture {
  AlignSizeTest() {
    diagram = session.CreateDiagram(nullptr);
    // A manual diagram: the layout library leaves the aligned boxes where they are put.
    diagram->LayoutType = 1;
    diagram->LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
    box = NewBox(100, 100, 100, 50);
    session.SetActiveDiagram(diagram);
  }

  // A box that the layout library learns the place and size of.
  GEBox* NewBox(int32_t x, int32_t y, int32_t width, int32_t height) {
    GEBox* b = diagram->CreateBoxFrom(nullptr);
    b->SetPosition(x, y);
    b->SetSize(width, height);
    return b;
  }

  // Picks a radio button by its place in the group, counted from 0. A real click makes the form
  // react as it would to a user.
  static void Choose(QDialog& form, const char* group, int item) {
    form.findChild<QGroupBox*>(group)->findChildren<QRadioButton*>().at(item)->click();
  }

  GEDiagram* diagram = nullptr;
};

// The clicks are applied in order to a fresh form, so a later click in the same group replaces an
// earlier one.
struct SampleCase {
  std::vector<std::pair<const char*, int>> clicks;
  // x, y, width and height of samples 2 and 3.
  std::array<int32_t, 4> second;
  std::array<int32_t, 4> third;
};

TEST_F(AlignSizeTest, EveryCaptionIsWhole) {
  TAlignSizeForm form(nullptr, 0xFFFFFF, *box, session);
  ExpectWholeControls(form);
}

TEST_F(AlignSizeTest, TheSamplesFollowTheChoices) {
  // The reference sample starts at x 200 and is 100 wide, so its centre is 250. AlignVertical 2
  // centres on it: 250 - 120 / 2 = 190 and 250 - 140 / 2 = 180. SizeWidth 1 takes the smallest
  // width, 100, and 2 the largest, 140. The fourth case goes back to item 0 and must restore the
  // starting places.
  const std::vector<SampleCase> cases{
      {{}, {40, 40, 120, 60}, {360, 200, 140, 50}},
      {{{"AlignVertical", 3}, {"SizeWidth", 2}}, {200, 40, 140, 60}, {200, 200, 140, 50}},
      {{{"AlignVertical", 2}}, {190, 40, 120, 60}, {180, 200, 140, 50}},
      {{{"AlignVertical", 1}, {"AlignVertical", 0}}, {40, 40, 120, 60}, {360, 200, 140, 50}},
      {{{"AlignHorizontal", 3}, {"SizeHeight", 1}}, {40, 120, 120, 40}, {360, 120, 140, 40}},
      {{{"AlignHorizontal", 2}, {"SizeWidth", 1}}, {40, 110, 100, 60}, {360, 115, 100, 50}},
  };
  for (const SampleCase& c : cases) {
    TAlignSizeForm form(nullptr, 0xFFFFFF, *box, session);
    for (const auto& [group, item] : c.clicks) Choose(form, group, item);
    // Sample counts from 0, so indexes 1 and 2 are the samples called 2 and 3; index 0 is the
    // reference.
    for (const auto& [index, expected] : {std::pair{1, c.second}, std::pair{2, c.third}}) {
      const GEBox& sample = form.Sample(index);
      EXPECT_EQ((std::array<int32_t, 4>{sample.X, sample.Y, sample.Width, sample.Height}), expected)
          << "sample " << index + 1 << " after " << c.clicks.size() << " clicks";
    }
    EXPECT_EQ(form.Sample(0).X, 200) << "the reference stays";
  }
  // The fixture's own diagram is the one left after all the forms are destroyed.
  EXPECT_EQ(session.Diagrams().size(), 1u) << "each form removes its preview diagram";
}

TEST_F(AlignSizeTest, OkAlignsAndSizesTheSelection) {
  GEBox* other = NewBox(300, 250, 60, 20);
  GEBox* third = NewBox(20, 400, 140, 80);
  diagram->Select(box);
  diagram->Select(other);
  diagram->Select(third);
  // The hook has to be set before AlignSizeDialog, since it clicks the buttons while the dialog is
  // up.
  platform::setModalHook([](QDialog& form) {
    Choose(form, "AlignVertical", 2);
    Choose(form, "AlignHorizontal", 1);
    Choose(form, "SizeWidth", 2);
    form.findChild<QPushButton*>("OKButton")->click();
  });
  EXPECT_EQ(session.AlignSizeDialog(), 1);
  // Widths grow to 140 first; x centred on the grown reference's centre 170; tops on its top.
  for (GEBox* b : {box, other, third}) {
    EXPECT_EQ(b->Width, 140);
    // The widest box, third, sets the width, so the reference grows from 100..200 to 100..240.
    // Aligning before sizing would use the old centre 150 and give 80 instead of 100.
    EXPECT_EQ(b->X, 170 - 70);
    EXPECT_EQ(b->Y, 100);
  }
  EXPECT_EQ(other->Height, 20) << "heights unchanged";
}

TEST_F(AlignSizeTest, CancelAndASingleBoxChangeNothing) {
  GEBox* other = NewBox(300, 250, 60, 20);
  int shown = 0;
  platform::setModalHook([&shown](QDialog& form) {
    ++shown;
    Choose(form, "AlignVertical", 1);
    form.findChild<QPushButton*>("CancelButton")->click();
  });
  diagram->Select(box);
  // With one box selected the result is 0, the same as for Cancel; the counter tells the two
  // apart.
  EXPECT_EQ(session.AlignSizeDialog(), 0);
  EXPECT_EQ(shown, 0) << "not opened for one box";
  diagram->Select(other);
  EXPECT_EQ(session.AlignSizeDialog(), 0);
  EXPECT_EQ(shown, 1);
  // The form had a choice clicked before Cancel, so an unchanged x shows that choices reach the
  // selection through OK alone.
  EXPECT_EQ(other->X, 300);
}

}  // namespace
}  // namespace plano_test
