// The window's "Diagram" and "Commands" menus, offered as a hidden menu bar that the main
// window merges while the window is active.
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <functional>
#include <string>

#include "head/messages.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "host/stored_diagram.h"
#include "host/trovi.h"
#include "palette/palette_items.h"
#include "platform/bstr.h"
#include "platform/ui_services.h"
#include "platform/vcl.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "toolbar/editor_tool_bar.h"
#include "toolbar/zoom_dialog.h"
#include "undo/undo_redo.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"

namespace host {
namespace {

// The three colour bytes are equal, so this grey reads the same whichever of red and blue comes
// first.
constexpr int32_t kDefaultBackground = 15658734;  // 0xEEEEEE
// The factor handed to the control each time compact mode is turned on.
constexpr double kCompactStretch = 1.2;

// One checkable entry of a choice menu. The name becomes the action's object name, by which its
// check mark is found again, so it must be unique within its menu. The value is both what a click
// passes on and what is compared with the current setting.
struct Choice {
  const char* name;
  const char* caption;
  int32_t value;
};

// Layout modes, by the control's numbers.
constexpr Choice kAlignmentModes[] = {
    {"Automatic1", "Automatic", 2}, {"SemiAutomatic1", "Semi-Automatic", 0}, {"Manual1", "Manual", 1}};
// Repositioning algorithms, by the control's numbers.
constexpr Choice kAlgorithms[] = {{"Flow1", "Flow", 2},   {"Universal1", "Universal", 3}, {"Symmetrical1", "Symmetrical", 5},
                                  {"Tree1", "Tree", 7},   {"Matrix1", "Matrix", 8},       {"Lanes1", "Lanes", 9}};

// The menu is the context object of the connection, so the handler is disconnected when the menu
// is destroyed. The action is returned so that the caller can add a shortcut or make it checkable.
template <typename Handler>
QAction* addItem(QMenu* menu, const char* name, const QString& caption, Handler handler) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  QObject::connect(item, &QAction::triggered, menu, handler);
  return item;
}

// The menu is only created and named here: its parent owns it but does not show it, so the caller
// still has to add it to a menu or the menu bar. The menu's own action gets the name too, which
// lets MenuItem find submenus as well as plain items.
QMenu* addMenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromLatin1(caption), parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Builds a submenu in which a click runs choose with the entry's value and the mark follows what
// current answers. The pointers first and last are kept by the handler below, so the table has to
// outlive the menu, as the constant tables above do.
QMenu* addChoices(QMenu* parent, const char* name, const char* caption, const Choice* first, const Choice* last,
                  std::function<void(int32_t)> choose, std::function<int32_t()> current) {
  QMenu* menu = addMenu(parent, name, caption);
  parent->addMenu(menu);
  for (const Choice* choice = first; choice != last; ++choice) {
    QAction* item = addItem(menu, choice->name, QString::fromLatin1(choice->caption),
                            [choose, value = choice->value] { choose(value); });
    item->setCheckable(true);
  }
  // Qt flips the mark of a checkable item at every click, and the setting can change without this
  // menu, so all marks are set anew before each showing. With a current layout style of 0,
  // "Semi-Automatic" is marked and the other two are cleared; a value outside the table leaves no
  // mark.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, first, last, current] {
    const int32_t value = current();
    for (const Choice* choice = first; choice != last; ++choice) {
      // The lookup is used without a null check: it relies on the loop above having created an
      // action for each name in the table.
      menu->findChild<QAction*>(QString::fromLatin1(choice->name))->setChecked(choice->value == value);
    }
  });
  return menu;
}

// Both an empty text and one that is no number give the default colour.
int32_t colourOf(const WideString& text) {
  return text.empty() ? kDefaultBackground : platform::StrToIntDef(text, kDefaultBackground);
}

}  // namespace

// Searches all levels below the menu bar by object name and gives null for an unknown name. The
// callers in this document use the result unchecked, so an item renamed in createMenus must be
// renamed there too.
QAction* TMyMDIForm::MenuItem(const char* name) const {
  return MainMenu->findChild<QAction*>(QString::fromLatin1(name));
}

// DiagramWindow must exist before this runs, since the handlers are bound to it here. The other
// state is read through this at the time of the click, so a later change of EditorDiagram or
// DiagramId is seen.
void TMyMDIForm::createMenus() {
  MainMenu = new QMenuBar(Form);
  MainMenu->hide();
  // Capturing this reference binds the handlers to the control itself, not to the local name, so
  // they remain valid after the method returns for as long as the control lives.
  EditorControl& control = *DiagramWindow;

  QMenu* diagram = addMenu(MainMenu, "Diagram1", "Diagram");
  MainMenu->addMenu(diagram);
  QMenu* background = addMenu(diagram, "DiagramBackground1", "Diagram Background");
  diagram->addMenu(background);
  addItem(background, "DiagrramBackground1", "Set Color", [this] { setBackgroundColour(); });
  addItem(background, "DefaultDiagramBackground1", "Apply Default", [this] { applyDefaultBackground(); });
  addItem(diagram, "SetDefaultStyle", "Set Default Style", [this] { ReapplyElementStyles(*this); });
  diagram->addSeparator();
  addChoices(diagram, "AlignmentMode", "Alignment Mode", std::begin(kAlignmentModes), std::end(kAlignmentModes),
             [&control](int32_t mode) { control.GEDiagramSetLayoutStyle(0, mode); },
             [&control] { return control.GEDiagramGetLayoutStyle(0); });
  // A choice here repositions the diagram at once, while the mark shows the layout the control
  // reports for the editor diagram.
  addChoices(diagram, "AutomaticAlignment1", "Automatic Alignment", std::begin(kAlgorithms), std::end(kAlgorithms),
             [&control](int32_t algorithm) { control.GEDiagramReposition(0, algorithm); },
             [this] { return DiagramWindow->GEDiagramGetLayout(EditorDiagram); });
  addItem(diagram, "CompactDiagramMode1", "Compact Diagram Mode", [this] { toggleCompactMode(); })->setCheckable(true);
  diagram->addSeparator();
  addItem(diagram, "SaveAsPicture1", "Save As Picture...", [&control] { control.GEDiagramSaveAsPicture(0, u""); });
  addItem(diagram, "ViewPageBoundaries1", "View Page Boundaries", [this] {
    // The flag is flipped first and then passed on, so the control receives the new state.
    PageBoundaries = !PageBoundaries;
    DiagramWindow->GESetOption(2, PageBoundaries);
  })->setCheckable(true);
  addItem(diagram, "PrintDiagram1", "Print Diagram", [&control] { control.GEDiagramPrint(0); });
  diagram->addSeparator();
  // Overview and zoom act through the editor tool bar, when the main window has one.
  QAction* overview = addItem(diagram, "DiagramOverview1", "Diagram Overview", [] {
    // The tool bar is looked up at each click and not kept, so one that appears or goes after the
    // menus were built is handled.
    if (TGEToolBar* bar = EditorToolBar()) bar->ShowSchemaClick1();
  });
  overview->setShortcut(QKeySequence(Qt::Key_F7));
  overview->setCheckable(true);
  QMenu* zoom = addMenu(diagram, "Zoom1", "Zoom");
  diagram->addMenu(zoom);
  // Qt shows what follows the tab in the shortcut column; it is caption text only and binds no
  // key.
  addItem(zoom, "ZoomIn1", QStringLiteral("In\tCtrl+>"), [] {
    if (TGEToolBar* bar = EditorToolBar()) bar->ZoomInClick();
  });
  addItem(zoom, "ZoomOut1", QStringLiteral("Out\tCtrl+<"), [] {
    if (TGEToolBar* bar = EditorToolBar()) bar->ZoomOutClick();
  });
  addItem(zoom, "ZoomCustom1", "Custom...", [this] { ShowZoomDialog(this, *DiagramWindow); });
  diagram->addSeparator();
  addItem(diagram, "SelectAll1", "Select All", [&control] { control.GEDiagramSetSelected(0, 0, 0); });
  diagram->addSeparator();
  addItem(diagram, "RefreshDiagram1", "Refresh Diagram", [this] {
    // Without an editor diagram there is nothing to bring in line, and the item does nothing.
    if (EditorDiagram != 0) ReconcileEditorDiagram(*this);
  });
  // The standard key sets bind every key combination the platform uses for the command, not just
  // one.
  addItem(diagram, "Undo1", "Undo", [this] { UndoFromWindow(DiagramId); })->setShortcuts(QKeySequence::Undo);
  addItem(diagram, "Redo1", "Redo", [this] { RedoFromWindow(DiagramId); })->setShortcuts(QKeySequence::Redo);
  connect(diagram, &QMenu::aboutToShow, this, [this] { updateDiagramMenu(); });

  QMenu* commands = addMenu(MainMenu, "Commands1", "Commands");
  MainMenu->addMenu(commands);
  addItem(commands, "Information1", "Information", [this] { showInformation(); })
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  QAction* retain = addItem(commands, "RetainIconSelection1", "Retain Icon Selection", [this] {
    toggleRetainIconSelection();
  });
  retain->setShortcut(QKeySequence(Qt::Key_F5));
  retain->setCheckable(true);
  addItem(commands, "AfterConfiguration1", "AfterConfiguration", [this] { RebuildPaletteAndToolbar(); });
  addItem(commands, "SaveAsDefaults1", "Save As Defaults", [this] { saveAsDefaults(); });
  // The mark is taken from the flag at each opening, which also corrects it when the flag was
  // changed elsewhere.
  connect(commands, &QMenu::aboutToShow, this, [this] { MenuItem("RetainIconSelection1")->setChecked(RetainIconSelection); });
}

void TMyMDIForm::updateDiagramMenu() {
  MenuItem("CompactDiagramMode1")->setChecked(CompactMode);
  MenuItem("ViewPageBoundaries1")->setChecked(PageBoundaries);
  // The control is asked for the overview's state because the switching is done through the tool
  // bar, not by this window.
  MenuItem("DiagramOverview1")->setChecked(DiagramWindow->GEGetOption(59) != 0);
  ShowUndoAndRedoOffered();
}

// Asks about the same DiagramId that the two handlers pass on, so an item is enabled exactly when
// its command has something to do for this diagram. A disabled action ignores its shortcut too, so
// this matters even while the menu is closed.
void TMyMDIForm::UpdateUndoItems() {
  MenuItem("Undo1")->setEnabled(CanUndo(DiagramId) != 0);
  MenuItem("Redo1")->setEnabled(CanRedo(DiagramId) != 0);
}

// The colour chosen is the diagram's in the project too: a user action of its own, as "Save As
// Defaults" is, which Undo and Redo show in the window (ShowStoredBackground).
void TMyMDIForm::setBackgroundColour() {
  // The current colour is the dialog's starting value, and the same variable receives the choice.
  uint32_t colour = static_cast<uint32_t>(DiagramWindow->GEDiagramGetBkgColor(0));
  if (!platform::ui().chooseColor(colour)) return;
  // The checkpoint comes after the dialog, so a cancelled choice leaves no undo step, and before
  // the property changes, so that one Undo takes back just this colour.
  CreateCheckPoint();
  DiagramWindow->GEDiagramSetBkgColor(0, static_cast<int32_t>(colour));
  // The project keeps the colour as a decimal number in text form: 0xEEEEEE is stored as
  // "15658734".
  const WideString text = platform::fromUtf8(std::to_string(static_cast<int32_t>(colour)));
  AddProperty(DiagramId, editorIds().graphDiagram.bkgColor, text.c_str());
  ShowUndoAndRedoOffered();
}

// The editor's undo states keep no background: the window takes the one the project holds.
void TMyMDIForm::ShowStoredBackground() {
  const int32_t colour = StoredBackground(DiagramId);
  // The control is left alone when it already shows the stored colour.
  if (DiagramWindow->GEDiagramGetBkgColor(EditorDiagram) != colour) DiagramWindow->GEDiagramSetBkgColor(EditorDiagram, colour);
}

void TMyMDIForm::applyDefaultBackground() {
  int32_t colour = kDefaultBackground;
  if (IsOrdinary()) {
    // An ordinary window takes the colour of its diagram type; the other windows keep the
    // constant.
    colour = colourOf(propertyText(DiagramType, editorIds().graphDiagramType.bkgColor));
  }
  DiagramWindow->GEDiagramSetBkgColor(EditorDiagram, colour);
}

void TMyMDIForm::toggleCompactMode() {
  // The old mode is also the visibility the compartments need now: entering compact mode passes
  // false and hides them, leaving it passes true and shows them.
  const bool wasCompact = CompactMode;
  CompactMode = !CompactMode;
  bool changed = false;
  EditorControl& control = *DiagramWindow;
  for (int32_t index = 0, count = control.GEDiagramGetBoxCount(EditorDiagram); index < count; ++index) {
    // The operator |= makes the call for every symbol; a short-circuiting || would stop changing
    // compartments after the first success.
    changed |= SetCompartmentsVisible(control.GEDiagramGetBox(EditorDiagram, index), wasCompact);
  }
  for (int32_t index = 0, count = control.GEDiagramGetLineCount(EditorDiagram); index < count; ++index) {
    changed |= SetCompartmentsVisible(control.GEDiagramGetLine(EditorDiagram, index), wasCompact);
  }
  // One refresh after both loops covers all changed symbols, and none is made when nothing
  // changed.
  if (changed) control.GEDiagramRefresh(EditorDiagram);
  if (CompactMode) control.GEDiagramStretch(EditorDiagram, kCompactStretch);
}

void TMyMDIForm::showInformation() {
  EditorControl& control = *DiagramWindow;
  // The template's box count is reported less one, so 8 boxes there read as 7.
  const std::string text =
      "Diagram contains " + std::to_string(control.GEDiagramGetBoxCount(EditorDiagram)) + " boxes and " +
      std::to_string(control.GEDiagramGetLineCount(EditorDiagram)) + " lines" + " Template contains " +
      std::to_string(Prototypes.Count()) + " items:" + std::to_string(control.GEDiagramGetBoxCount(TemplateDiagram) - 1) +
      " boxes;" + std::to_string(control.GEDiagramGetLineCount(TemplateDiagram)) + " lines;" +
      std::to_string(control.GESymbolGetCompartmentCount(CompartmentHolder)) + " compartments";
  VL_Mavo_OkDialog(platform::fromUtf8(text).c_str());
}

// The looks the window shows become the defaults of their types: a user action of its own, so
// that one Undo takes them back alone and leaves the step before them as it was.
void TMyMDIForm::saveAsDefaults() {
  CreateCheckPoint();
  SaveStylesToRepository(*this);
  ShowUndoAndRedoOffered();
}

void TMyMDIForm::toggleRetainIconSelection() {
  // The flag still has its old value here: turning retention off also drops the chosen palette
  // item, while turning it on leaves the choice alone.
  if (RetainIconSelection) {
    // Checking a button from code emits no click in Qt, so the pending element is cancelled by the
    // explicit call below.
    if (Deselect) Deselect->setChecked(true);
    cancelPendingNew();
  }
  RetainIconSelection = !RetainIconSelection;
}

}  // namespace host
