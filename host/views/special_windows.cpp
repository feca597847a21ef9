// The metamodel and profile windows: how they are opened and what their pop-up menus do.
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <exception>

#include "control/editor_control.h"
#include "head/debug_output.h"
#include "host/trovi.h"
#include "views/choosers.h"
#include "views/instance_views.h"
#include "window/diagram_window.h"
#include "window/special_diagrams.h"

namespace host {
namespace {

// The active symbol's class code and first identifier, when there is an active symbol.
template <typename View>
void showForActiveSymbol(TMyMDIForm& window, View view) {
  EditorControl& control = window.Control();
  const int32_t symbol = control.GEDiagramGetActiveSymbol();
  // Without an active symbol the view is not called, so the menu item then does nothing.
  if (symbol != 0) view(control.GESymbolGetClassCode(symbol), control.GESymbolGetExtId(symbol));
}

// The prototype made for what the active symbol shows (a style), or 0.
int32_t prototypeOfActiveSymbol(TMyMDIForm& window) {
  EditorControl& control = window.Control();
  const int32_t symbol = control.GEDiagramGetActiveSymbol();
  if (symbol == 0) return 0;
  const int32_t shown = control.GESymbolGetExtId(symbol);
  // An identifier of 0 skips the lookup, so a symbol that shows nothing gives 0 just as a missing
  // active symbol does.
  return shown != 0 ? window.Prototypes.Find(PrototypeKind::Box, shown) : 0;
}

// The window is the menu's parent and also the context of each connection, so Qt removes both with
// the window and no lambda runs on a window that is gone.
QMenu* metamodelMenu(TMyMDIForm& window) {
  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("MetamodelMenu"));
  menu->addAction(QStringLiteral("Show instance's properties"), &window,
                  [&window] { showForActiveSymbol(window, ShowInstanceProperties); });
  menu->addAction(QStringLiteral("Show instance's links"), &window,
                  [&window] { showForActiveSymbol(window, ShowInstanceLinks); });
  menu->addAction(QStringLiteral("Find class"), &window, [&window] { MetamodelFind1Click(window); });
  menu->addAction(QStringLiteral("Information"), &window, [&window] { window.MenuItem("Information1")->trigger(); });
  return menu;
}

QMenu* profileMenu(TMyMDIForm& window) {
  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("ProfileMenu"));
  QAction* appearance = menu->addAction(QStringLiteral("Type appearance"), &window, [&window] {
    // The prototype is looked up anew at the click, and the dialog edits that prototype, not the
    // active symbol itself.
    if (const int32_t prototype = prototypeOfActiveSymbol(window)) window.Control().GESymbolStyleDialog(prototype);
  });
  // The active symbol can change between two openings of the menu, so the item's state is worked
  // out each time the menu is about to show.
  QObject::connect(menu, &QMenu::aboutToShow, &window,
                   [&window, appearance] { appearance->setEnabled(prototypeOfActiveSymbol(window) != 0); });
  return menu;
}

template <typename Body>
bool guarded(Body body) noexcept {
  // An exception that left a noexcept function would end the program; a std::exception is written
  // to the debug output and becomes the answer false.
  try {
    return body();
  } catch (const std::exception& error) {
    DebugOutputC(error.what());
    return false;
  }
}

}  // namespace

void CreateSpecialMenu(TMyMDIForm& window) {
  // The same DiagramId later decides in specialWindowCallback which of the two menu fields is
  // read, so both places must agree.
  if (window.DiagramId == kMetamodelDiagram) {
    window.MetamodelMenu = metamodelMenu(window);
  } else if (window.DiagramId == kProfileDiagram) {
    window.ProfileMenu = profileMenu(window);
  }
}

}  // namespace host

extern "C" {

bool VL_Trovi_OpenMetaModel() noexcept {
  VL_Trovi_OpenEditor(0, host::kMetamodelDiagram, 0);
  return true;
}

bool VL_Trovi_OpenProfile() noexcept {
  return host::guarded([] {
    const int32_t diagramType = host::ChooseProfileDiagramType();
    // A choice of 0 answers false before any editor is opened, the same answer as after a caught
    // exception.
    if (diagramType == 0) return false;
    VL_Trovi_OpenEditor(0, host::kProfileDiagram, diagramType);
    return true;
  });
}

}  // extern "C"
