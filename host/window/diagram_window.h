#pragma once
// The MDI child window that shows one diagram in an editor control, with its palette bar, its
// user tool bar and its "Diagram" and "Commands" menus. Its fields are shared by the callback
// bridge, command execution, undo, the tool bars and consolidation.
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "consolidation/prototype_table.h"
#include "control/editor_control.h"
#include "palette/bar_fitting.h"
#include "palette/palette_items.h"
#include "palette/pictures.h"
#include "platform/wide_string.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;

namespace host {

class PaletteGrid;
class TUserToolBar;

// Pseudo diagrams that no repository object has.
constexpr int32_t kMetamodelDiagram = 99;
constexpr int32_t kProfileDiagram = 98;

// The window's private deferred message, posted to itself (wParam in the event).
constexpr int kWindowMessage = 1079;

class DeferredMessage final : public QEvent {
 public:
  explicit DeferredMessage(int32_t wParam);
  static QEvent::Type type();
  const int32_t WParam;
};

class TMyMDIForm final : public QMdiSubWindow {
 public:
  // A window for the diagram in the MDI area, showing it in the control; context is the
  // element to make active for an ordinary diagram and the diagram type for the profile window.
  TMyMDIForm(QMdiArea& area, std::unique_ptr<EditorControl> control, int32_t context, int32_t diagram);
  ~TMyMDIForm() override;

  // Always true: cancels a pending new symbol; an ordinary window saves its diagram and
  // announces the close to the transformations.
  bool PrepareClose();
  // Frees the window left from a project that is gone: nothing is saved or recorded.
  void Discard();

  void UpdateCaption();
  void ShowStoredBackground();
  int32_t NewEditorDiagram(int32_t algorithm);
  void PrepareSelectionCollection();
  bool SetCompartmentsVisible(int32_t symbol, bool visible);

  // The prototype symbols go, to be built again from their styles as they stand now.
  void ForgetPrototypes();
  void BuildPaletteAndToolbar();
  void RebuildPaletteAndToolbar();
  // Built anew where the tool definition now holds other entries than the palette and the tool
  // bar show: an Undo or a Redo takes entries away and brings them back without a command.
  void FollowPaletteAndToolbar();
  void PaletteButtonClick(QToolButton* button);
  void DeselectButtonClick();
  // The palette item of the armed button; null when none or the deselect button is armed.
  const TPaletteItem* ArmedItem() const;
  void PressDeselectButton();
  // The pop-up menu the transformations fill, at the place of the last right click.
  QMenu& UserMenu();
  // Closes the window once the control's report that runs now has returned; at once when none runs.
  void CloseWhenIdle();

  bool IsOrdinary() const { return DiagramId != kMetamodelDiagram && DiagramId != kProfileDiagram; }
  EditorControl& Control() { return *DiagramWindow; }
  QMenuBar* MainMenu1() const { return MainMenu; }
  QToolBar* IconBar() const { return PaletteBar; }
  QToolButton* DeselectButton() const { return Deselect; }
  // The palette's buttons as the bar reads them: the deselect button first.
  std::vector<QToolButton*> PaletteButtons() const;
  TUserToolBar* UserToolBar() const { return ToolBarOfTools.get(); }
  QAction* MenuItem(const char* name) const;
  // "Undo" and "Redo" of the "Diagram" menu enabled as the history offers them.
  void UpdateUndoItems();

  int32_t DiagramId = 0;
  int32_t DiagramType = 0;
  int32_t Collection = 0;
  bool Creating = false;
  BarSide IconBarSide = BarSide::Left;
  int32_t RightClickX = 0;
  int32_t RightClickY = 0;
  int32_t PendingAction = 0;
  bool IncompleteLoad = false;
  bool PageBoundaries = false;
  QPointer<QToolButton> ArmedButton;
  int32_t TemplateDiagram = 0;
  int32_t Rebuilding = 0;
  bool RecordUndoSteps = false;
  // The control keeps a change the transformations have already made: its next undo step
  // belongs to their step rather than opening one of its own.
  bool KeptChangeJoinsStep = false;
  // The editor step the control reported last; -1 before the first.
  int32_t LastUndoStep = -1;
  // The window shows the model anew after an undo or a redo: its next step is the state the
  // history stands at, no step of its own.
  bool ShowsHistoryState = false;
  WideString DiagramCaption;
  int32_t EditorDiagram = 0;
  std::vector<TPaletteItem> PaletteItems;
  std::vector<TToolbarItem> ToolItems;
  PrototypeTable Prototypes;
  int32_t CompartmentHolder = 0;
  bool RetainIconSelection = false;
  bool CompactMode = false;
  WideString FontName;
  int32_t FontCharset = 0;
  int32_t ContextElement = 0;
  // The pop-up menus of the metamodel and profile windows.
  QMenu* MetamodelMenu = nullptr;
  QMenu* ProfileMenu = nullptr;
  // Handlers of the window running now (the control's reports, pop-up items), nested ones
  // included: the window may not be deleted under them.
  int32_t BusyDepth = 0;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createForm();
  void createMenus();
  void presetControl();
  void loadDiagram(int32_t context);
  void activated();
  void deactivated();
  void linkToCurrentPointer(bool link);
  void cancelPendingNew();
  void freePalette();
  void buildPaletteButtons(QSize buttonSize, int32_t deselectImage);
  void createIconBar();
  static void showWithoutPicture(QToolButton& button, const WideString& caption);
  QToolButton* newIconButton(PaletteGrid* parent, int32_t tag);
  void fitIconBar();
  void watchRightPresses(QWidget* widget);

  void applyDefaultBackground();
  void setBackgroundColour();
  void toggleCompactMode();
  void showInformation();
  void saveAsDefaults();
  void toggleRetainIconSelection();
  void updateDiagramMenu();

  std::unique_ptr<EditorControl> DiagramWindow;
  QMainWindow* Form = nullptr;
  QMenuBar* MainMenu = nullptr;
  QToolBar* PaletteBar = nullptr;
  PaletteGrid* Grid = nullptr;
  QAction* GridAction = nullptr;
  QToolButton* Deselect = nullptr;
  std::unique_ptr<ImageList> Images;
  std::unique_ptr<TUserToolBar> ToolBarOfTools;
  QMenu* PopUpMenu = nullptr;
  bool discarded_ = false;
};

}  // namespace host
