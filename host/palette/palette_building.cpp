// The palette bar of a diagram window and the user tool bar it owns: built from the diagram
// type's tool definition, armed by its buttons, fitted to the side the bar is docked on.
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "head/window_access.h"
#include "palette/user_tool_bar.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host {

namespace {

// Marks the deselect button; the other palette buttons carry their index in PaletteItems as tag.
constexpr int32_t kDeselectTag = 999;
constexpr int32_t kDefaultButtonSide = 16;
constexpr int32_t kFloatingColumns = 3;
constexpr int32_t kImageMargin = 4;
constexpr size_t kCaptionLettersWithoutPicture = 2;
const char* const kTag = "Tag";

// An area not listed, such as none at all, counts as left.
BarSide sideOf(Qt::ToolBarArea area) {
  switch (area) {
    case Qt::TopToolBarArea:
      return BarSide::Top;
    case Qt::BottomToolBarArea:
      return BarSide::Bottom;
    case Qt::RightToolBarArea:
      return BarSide::Right;
    default:
      return BarSide::Left;
  }
}

}  // namespace

// The buttons of the palette bar in rows of as many columns as the bar's side allows.
class PaletteGrid final : public QWidget {
 public:
  explicit PaletteGrid(QSize buttonSize) : buttonSize_(buttonSize) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    // Checking one button unchecks the others, so checking the deselect button also releases the
    // entry pressed before.
    group_.setExclusive(true);
  }

  void add(QToolButton* button) {
    button->setParent(this);
    button->setFixedSize(buttonSize_);
    group_.addButton(button);
    buttons_.push_back(button);
  }

  // The columns are a divisor and must be at least 1. The buttons leave the grid first, so that
  // none keeps a cell of the former arrangement. Seven buttons in 3 columns take (7 - 1) / 3 + 1 =
  // 3 rows.
  void arrange(int32_t columns) {
    for (QToolButton* button : buttons_) grid_->removeWidget(button);
    const int32_t count = static_cast<int32_t>(buttons_.size());
    for (int32_t index = 0; index < count; ++index) grid_->addWidget(buttons_[index], index / columns, index % columns);
    const int32_t rows = (count - 1) / columns + 1;
    setFixedSize(columns * buttonSize_.width(), rows * buttonSize_.height());
  }

  const std::vector<QToolButton*>& buttons() const { return buttons_; }
  QSize buttonSize() const { return buttonSize_; }

 private:
  QSize buttonSize_;
  QGridLayout* grid_ = nullptr;
  QButtonGroup group_;
  std::vector<QToolButton*> buttons_;
};

// Prototypes, template diagram and compartment holder are renewed together. The holder's box is
// created after the clean call, so CompartmentHolder does not keep a value from before it.
void TMyMDIForm::ForgetPrototypes() {
  Prototypes.Clear();
  DiagramWindow->GEDiagramClean(TemplateDiagram);
  CompartmentHolder = DiagramWindow->GEDiagramCreateBox(TemplateDiagram, 0);
}

// Both item lists are read first because the buttons are made from them, then the image list is
// set up because both bars take their icons from it. An earlier grid is not removed here;
// RebuildPaletteAndToolbar calls freePalette before this.
void TMyMDIForm::BuildPaletteAndToolbar() {
  ForgetPrototypes();
  ToolItems = toolItemsOf(DiagramType);
  PaletteItems = paletteItemsOf(DiagramType);

  QSize buttonSize(kDefaultButtonSide, kDefaultButtonSide);
  Images = std::make_unique<ImageList>(buttonSize);
  // Stays -1 without a deselect bitmap; ImageList::at then answers with an empty picture, and the
  // buttons keep the default side.
  int32_t deselectImage = -1;
  if (const std::optional<QImage> deselect = loadDeselectBitmap()) {
    buttonSize = deselect->size();
    // Images are lower than their button by the margin: a 24 by 24 bitmap gives 24 by 24 buttons
    // with 24 by 20 images.
    Images = std::make_unique<ImageList>(QSize(buttonSize.width(), buttonSize.height() - kImageMargin));
    deselectImage = Images->add(maskedPicture(*deselect, Images->size()));
  }

  QWidget* controlBar = VL_Mavo_GetMainControlBar();
  if (!ToolItems.empty() && controlBar) {
    ToolBarOfTools = std::make_unique<TUserToolBar>(controlBar, buttonSize);
    // The pictures are added from the last tool to the first. Each item keeps its own index, so
    // SetButtons can still go through the items in their sorted order.
    for (auto item = ToolItems.rbegin(); item != ToolItems.rend(); ++item) {
      item->ImageIndex = Images->addPicture(item->Picture);
    }
    ToolBarOfTools->SetButtons(ToolItems, *Images);
  }
  // The user tool bar is already built at this point, so a type with tools but no palette still
  // gets its tools.
  if (PaletteItems.empty()) {
    if (PaletteBar) PaletteBar->hide();
    return;
  }
  buildPaletteButtons(buttonSize, deselectImage);
}

void TMyMDIForm::buildPaletteButtons(QSize buttonSize, int32_t deselectImage) {
  // Qt moves a bar that the window already holds, so a rebuild docks the palette on the left
  // again, in step with the IconBarSide set below.
  Form->addToolBar(Qt::LeftToolBarArea, PaletteBar);
  Grid = new PaletteGrid(buttonSize);
  Deselect = newIconButton(Grid, kDeselectTag);
  Deselect->setToolTip(QStringLiteral("Deselect icon"));
  Deselect->setIcon(QIcon(Images->at(deselectImage)));
  Deselect->setChecked(true);
  connect(Deselect, &QToolButton::clicked, this, [this] { DeselectButtonClick(); });
  for (size_t index = 0; index < PaletteItems.size(); ++index) {
    TPaletteItem& item = PaletteItems[index];
    // The index becomes the tag by which ArmedItem finds the entry, so PaletteItems must keep its
    // order as long as these buttons exist.
    QToolButton* button = newIconButton(Grid, static_cast<int32_t>(index));
    item.ImageIndex = Images->addPicture(item.Picture);
    button->setIcon(QIcon(Images->at(item.ImageIndex)));
    button->setToolTip(QString::fromStdU16String(item.Caption));
    if (item.ImageIndex < 0) showWithoutPicture(*button, item.Caption);
    connect(button, &QToolButton::clicked, this, [this, button] { PaletteButtonClick(button); });
  }
  PaletteBar->setIconSize(Images->size());
  GridAction = PaletteBar->addWidget(Grid);
  IconBarSide = BarSide::Left;
  PaletteBar->setMinimumSize(buttonSize);
  // Comes after the buttons are added, because the fit depends on their number and does nothing
  // without a grid.
  fitIconBar();
  PaletteBar->show();
}

QToolButton* TMyMDIForm::newIconButton(PaletteGrid* parent, int32_t tag) {
  auto* button = new QToolButton(parent);
  button->setProperty(kTag, tag);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setIconSize(Images->size());
  parent->add(button);
  return button;
}

// An entry without its picture shows the start of its caption in a raised frame; a flat
// button with nothing on it would be found only by hovering over it.
void TMyMDIForm::showWithoutPicture(QToolButton& button, const WideString& caption) {
  button.setAutoRaise(false);
  button.setToolButtonStyle(Qt::ToolButtonTextOnly);
  button.setText(QString::fromStdU16String(caption.substr(0, kCaptionLettersWithoutPicture)));
}

// Chooses the column count and lets the grid lay itself out. A floating bar has a fixed number of
// columns and leaves IconBarSide as it was; a docked bar is measured against the central widget,
// or the whole window when there is none.
void TMyMDIForm::fitIconBar() {
  if (!PaletteBar || !Grid) return;
  const QSize button = Grid->buttonSize();
  const BarFitting fitting{button.width(), button.height(), static_cast<int32_t>(Grid->buttons().size()), 0};
  if (PaletteBar->isFloating()) {
    Grid->arrange(kFloatingColumns);
    return;
  }
  IconBarSide = sideOf(Form->toolBarArea(PaletteBar));
  const QSize space = Form->centralWidget() ? Form->centralWidget()->size() : Form->size();
  // An upright bar goes from height to width and back to columns: ten 16-pixel buttons in height
  // 100 need width 32, hence 2 columns. A level bar divides the width directly.
  const int32_t columns = isUpright(IconBarSide) ? columnsIn(fitting, fittedWidth(fitting, space.height()))
                                                 : columnsIn(fitting, space.width());
  Grid->arrange(columns);
}

std::vector<QToolButton*> TMyMDIForm::PaletteButtons() const {
  return Grid ? Grid->buttons() : std::vector<QToolButton*>{};
}

// Remembers the button for ArmedItem and tells the diagram control what is to be drawn: option 29
// with the line type for a line, option 28 for boxes and pins. The tag is compared with the
// deselect tag before it is used as an index.
void TMyMDIForm::PaletteButtonClick(QToolButton* button) {
  ArmedButton = button;
  Creating = true;
  const int32_t tag = button->property(kTag).toInt();
  if (tag != kDeselectTag && PaletteItems[static_cast<size_t>(tag)].ItemKind == PaletteItemKind::Line) {
    DiagramWindow->GESetOption(29, PaletteItems[static_cast<size_t>(tag)].LineType);
  } else {
    DiagramWindow->GESetOption(28, 0);
  }
}

void TMyMDIForm::DeselectButtonClick() { cancelPendingNew(); }

// Null when no button is armed or its tag is no index of the list. The pointer leads into
// PaletteItems, so it must not be kept across a rebuild, which clears that list.
const TPaletteItem* TMyMDIForm::ArmedItem() const {
  if (!ArmedButton) return nullptr;
  const int32_t tag = ArmedButton->property(kTag).toInt();
  if (tag < 0 || tag >= static_cast<int32_t>(PaletteItems.size())) return nullptr;
  return &PaletteItems[static_cast<size_t>(tag)];
}

void TMyMDIForm::PressDeselectButton() {
  // Checking by code does not emit clicked, so this changes only the look of the bar and does not
  // run DeselectButtonClick.
  if (Deselect) Deselect->setChecked(true);
}

void TMyMDIForm::createIconBar() {
  PaletteBar = new QToolBar(QStringLiteral("Palette"), Form);
  PaletteBar->setObjectName(QStringLiteral("IconBar"));
  PaletteBar->setFloatable(true);
  PaletteBar->setMovable(true);
  Form->addToolBar(Qt::LeftToolBarArea, PaletteBar);
  Form->installEventFilter(this);
  // Floating, docking and a change between upright and level alter the columns, so both signals
  // fit the grid again.
  connect(PaletteBar, &QToolBar::topLevelChanged, this, [this] { fitIconBar(); });
  connect(PaletteBar, &QToolBar::orientationChanged, this, [this] { fitIconBar(); });
}

void TMyMDIForm::freePalette() {
  // The bar's action owns the grid and its buttons.
  if (GridAction) {
    // The action is taken off the bar before it is deleted. Grid and Deselect point to widgets
    // that go with it; they are set to null because fitIconBar, PaletteButtons and
    // PressDeselectButton test them.
    PaletteBar->removeAction(GridAction);
    delete GridAction;
  }
  GridAction = nullptr;
  Grid = nullptr;
  Deselect = nullptr;
  PaletteItems.clear();
  ToolItems.clear();
  ToolBarOfTools.reset();
  Images.reset();
}

// Reads the definition afresh and rebuilds only when something shown or used has changed, so an
// unchanged type keeps its buttons and the armed entry.
void TMyMDIForm::FollowPaletteAndToolbar() {
  // ImageIndex is left out on purpose: freshly read items still have -1 there, while the built
  // ones hold their place in the image list.
  const auto sameShown = [](const PictureItem& a, const PictureItem& b) {
    return a.Element == b.Element && a.Caption == b.Caption && a.Picture == b.Picture && a.Nr == b.Nr;
  };
  const auto samePalette = [&](const TPaletteItem& a, const TPaletteItem& b) {
    return sameShown(a, b) && a.ItemKind == b.ItemKind && a.LineType == b.LineType;
  };
  const std::vector<TPaletteItem> palette = paletteItemsOf(DiagramType);
  const std::vector<TToolbarItem> tools = toolItemsOf(DiagramType);
  // With both ends given, std::equal also compares the lengths, so an added or removed entry
  // counts as a change.
  if (std::equal(palette.begin(), palette.end(), PaletteItems.begin(), PaletteItems.end(), samePalette) &&
      std::equal(tools.begin(), tools.end(), ToolItems.begin(), ToolItems.end(), sameShown)) {
    return;
  }
  RebuildPaletteAndToolbar();
}

void TMyMDIForm::RebuildPaletteAndToolbar() {
  // The armed button goes with the others: nothing may stay armed through it.
  cancelPendingNew();
  // A new user tool bar starts hidden. Whether this window is the active one is noted first, so
  // that the new bar can be shown again at the end.
  const bool active = ActiveDiagramId() == DiagramId;
  if (active && ToolBarOfTools) ToolBarOfTools->GoInActive();
  freePalette();
  BuildPaletteAndToolbar();
  if (active && ToolBarOfTools) ToolBarOfTools->GoActive();
}

}  // namespace host
