/*
 * Lets the user choose alignment and size rules for boxes and shows their effect at once on three
 * sample boxes in a small preview diagram. Each of the four radio groups has a click handler that
 * recomputes the samples from the fixed table kSamples and the checked items, so clicks never
 * build on earlier results. A size handler ends by running the alignment handler of the same axis,
 * which also repaints. The caller reads the outcome through Choices(). The preview diagram comes
 * from the session and is given back to it in the destructor.
 */
#include "dialogs/align_size_form.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/diagram_preview.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/session.h"

namespace {

struct SampleBox {
  int32_t x, y, width, height;
};

// The first sample is the reference.
constexpr std::array<SampleBox, 3> kSamples{{{200, 120, 100, 40}, {40, 40, 120, 60}, {360, 200, 140, 50}}};
// These four limits are the smallest and largest sides found in kSamples (widths 100, 120, 140 and
// heights 40, 50, 60) and must be changed along with it.
constexpr int32_t kSmallestWidth = 100;
constexpr int32_t kLargestWidth = 140;
constexpr int32_t kSmallestHeight = 40;
constexpr int32_t kLargestHeight = 60;

// Where a sample of the size goes for the alignment: 0 keep, 1 the reference's low side,
// 2 its centre, 3 its high side.
int32_t AlignedAt(int32_t choice, int32_t own, int32_t reference, int32_t referenceSize, int32_t size) {
  switch (choice) {
    case 1: return reference;
    // For the second sample, 120 wide, against the reference at 200 with width 100: centred it
    // goes to 200 + 50 - 60 = 190, and aligned right to 200 + 100 - 120 = 180.
    case 2: return reference + referenceSize / 2 - size / 2;
    case 3: return reference + referenceSize - size;
    default: return own;
  }
}

int32_t SizedTo(int32_t choice, int32_t own, int32_t smallest, int32_t largest) {
  return choice == 1 ? smallest : choice == 2 ? largest : own;
}

}  // namespace

TAlignSizeForm::TAlignSizeForm(QWidget* owner, int32_t backgroundColor, GEBox& templ, GESession& session)
    : QDialog(owner), session_(session) {
  setObjectName("AlignSizeForm");
  setWindowTitle("Align/Size");
  // The grid has to be installed before the first AddGroup call, which fetches it through
  // layout().
  auto* layout = new QGridLayout(this);
  alignVertical_ = AddGroup("AlignVertical", " Align vertical ", {"No change", "Left", "Center", "Right"}, 0, 0,
                            &TAlignSizeForm::AlignVerticalClick);
  alignHorizontal_ = AddGroup("AlignHorizontal", " Align horizontal ", {"No change", "Top", "Center", "Bottom"}, 1, 0,
                              &TAlignSizeForm::AlignHorizontalClick);
  sizeWidth_ = AddGroup("SizeWidth", " Set width ", {"No change", "Shrink to min", "Grow to max"}, 2, 0,
                        &TAlignSizeForm::SizeWidthClick);
  sizeHeight_ = AddGroup("SizeHeight", " Set height ", {"No change", "Shrink to min", "Grow to max"}, 3, 0,
                         &TAlignSizeForm::SizeHeightClick);
  paintBox_ = new DiagramPreview(session, this);
  paintBox_->setObjectName("PaintBox1");
  paintBox_->SetColor(backgroundColor);
  paintBox_->setMinimumSize(519, 280);
  layout->addWidget(paintBox_, 1, 0, 1, 4);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&OK", QDialogButtonBox::AcceptRole)->setObjectName("OKButton");
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons, 2, 0, 1, 4);
  // Every caption whole at the font in use: the designed size grows to what the groups need,
  // and the width stays at that.
  const QSize size = layout->totalMinimumSize().expandedTo(QSize(519, 407));
  setMinimumSize(size);
  setMaximumWidth(size.width());
  resize(size);

  preview_ = session.CreateDiagram(nullptr);
  // The samples take their look from templ but their place and size from the table. The reference
  // is created first, so samples_[0] matches kSamples[0].
  for (size_t i = 0; i < kSamples.size(); ++i) {
    GEBox* sample = preview_->CreateBox(&templ);
    sample->SetPosition(kSamples[i].x, kSamples[i].y);
    sample->SetSize(kSamples[i].width, kSamples[i].height);
    samples_[i] = sample;
  }
  preview_->Refresh();
  paintBox_->SetDiagram(preview_);
}

TAlignSizeForm::~TAlignSizeForm() {
  // The paint box is a child widget and is destroyed only after this body has run, so it must let
  // go of the diagram before the session removes it.
  paintBox_->SetDiagram(nullptr);
  session_.RemoveDiagram(preview_);
}

QButtonGroup* TAlignSizeForm::AddGroup(const char* name, const QString& caption, const QStringList& items,
                                       int32_t column, int32_t row, void (TAlignSizeForm::*handler)()) {
  auto* box = new QGroupBox(caption, this);
  box->setObjectName(name);
  auto* itemLayout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], box);
    // The button's id is its item index, which is what the handlers read back as the choice.
    group->addButton(radio, i);
    itemLayout->addWidget(radio);
  }
  // Item 0 is "No change". With one button checked from the start in an exclusive group,
  // checkedId() does not return -1. Checking it here runs no handler, as idClicked answers to
  // clicks only, so the samples need not exist yet.
  group->button(0)->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, handler);
  static_cast<QGridLayout*>(layout())->addWidget(box, row, column);
  return group;
}

std::array<int32_t, 4> TAlignSizeForm::Choices() const {
  // "No change" comes out as -1 and the other items count from 0: "Center" has index 2 and gives
  // 1.
  return {alignVertical_->checkedId() - 1, alignHorizontal_->checkedId() - 1, sizeWidth_->checkedId() - 1,
          sizeHeight_->checkedId() - 1};
}

void TAlignSizeForm::AlignVerticalClick() {
  const GEBox& reference = *samples_[0];
  const int32_t choice = alignVertical_->checkedId();
  for (size_t i = 0; i < samples_.size(); ++i) {
    GEBox& sample = *samples_[i];
    // The sample's own x is taken from the table, not from the box, so "No change" brings back the
    // starting place after any alignment. The sizes are the current ones, which may have been
    // changed by the width group.
    const int32_t x = i == 0 ? kSamples[0].x : AlignedAt(choice, kSamples[i].x, reference.X, reference.Width, sample.Width);
    sample.SetPosition(x, sample.Y);
  }
  paintBox_->update();
}

void TAlignSizeForm::AlignHorizontalClick() {
  const GEBox& reference = *samples_[0];
  const int32_t choice = alignHorizontal_->checkedId();
  for (size_t i = 0; i < samples_.size(); ++i) {
    GEBox& sample = *samples_[i];
    // With "Bottom", the second sample, 60 high, goes to 120 + 40 - 60 = 100, so its lower edge
    // meets the reference's at 160.
    const int32_t y =
        i == 0 ? kSamples[0].y : AlignedAt(choice, kSamples[i].y, reference.Y, reference.Height, sample.Height);
    sample.SetPosition(sample.X, y);
  }
  paintBox_->update();
}

// Centre and right alignment depend on the widths: the alignment is applied again.
void TAlignSizeForm::SizeWidthClick() {
  const int32_t choice = sizeWidth_->checkedId();
  for (size_t i = 0; i < samples_.size(); ++i) {
    GEBox& sample = *samples_[i];
    // The reference is resized like the others. "No change" restores the table's width, whatever
    // was chosen before.
    sample.SetSize(SizedTo(choice, kSamples[i].width, kSmallestWidth, kLargestWidth), sample.Height);
  }
  AlignVerticalClick();
}

void TAlignSizeForm::SizeHeightClick() {
  const int32_t choice = sizeHeight_->checkedId();
  for (size_t i = 0; i < samples_.size(); ++i) {
    GEBox& sample = *samples_[i];
    sample.SetSize(sample.Width, SizedTo(choice, kSamples[i].height, kSmallestHeight, kLargestHeight));
  }
  // Centre and bottom alignment use the heights, so y has to be worked out again after they
  // change.
  AlignHorizontalClick();
}
