/*
 * Puts a grid's node beside a column of buttons, or leaves the grid alone when the table needs
 * none. buildTableFrame first lets formerFrame clear the buttons of an earlier build, then reuses
 * that frame or has newFrame wrap the node, and finally fills the column through a short-lived
 * ButtonColumn. The window's maps are shared state: frameOfTable finds the frame again at the next
 * refresh, and componentOfControl and controlOfComponent tie the buttons to their components. Old
 * buttons have to leave these maps before their nodes are destroyed.
 */
#include "table_frame.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

#include "class_settings.h"
#include "dialog_grid.h"
#include "forms/dialog_form.h"
#include "handler_routes.h"
#include "platform/qt_ui.h"
#include "simple_settings.h"

namespace formara {
namespace {

using metamodel::VTable;
using metamodel::VTableType;

// A table without a type gets a default-constructed VTableType; isEditable and buildTableFrame
// test the id against 0 before they rely on the type's settings.
VTableType typeOf(const VTable& table) { return table.type().count() > 0 ? table.type().at(0) : VTableType(); }

bool isEditable(const VTable& table, bool readOnly) {
  if (readOnly) return false;
  const VTableType type = typeOf(table);
  // The || binds tighter than the ?:, so the table's own setting decides when it is present or
  // when there is no type, and the type's setting decides otherwise. A read-only window has
  // overruled both by then.
  return table.hasEditable() || type.isId(0) ? table.getEditable() : type.getEditable();
}

// The table's own caption, else its type's, else the default one.
QString caption(const WideString& own, const WideString& ofType, const char* fallback) {
  if (!own.empty()) return platform::toQString(own);
  if (!ofType.empty()) return platform::toQString(ofType);
  return QString::fromLatin1(fallback);
}

// The entry in controlOfComponent goes only if it still names this control. Insert and Delete are
// mapped to the table's component, whose entry there names the grid; without the comparison,
// dropping those buttons would make the window lose the grid.
void forgetControl(DialogForm& window, QWidget& control) {
  const auto entry = window.componentOfControl.find(&control);
  if (entry != window.componentOfControl.end()) {
    const auto mapped = window.controlOfComponent.find(entry->second);
    if (mapped != window.controlOfComponent.end() && mapped->second == &control) window.controlOfComponent.erase(mapped);
  }
  retireControl(window, control);
}

// The frame the table had before a refresh, emptied of its button column; null when the grid's
// node has none yet.
ComponentTreeNodeClass* formerFrame(ComponentTreeNodeClass& gridNode, DialogForm& window, const VTable& table) {
  const auto found = window.frameOfTable.find(table.asComponent());
  if (found == window.frameOfTable.end()) return nullptr;
  // A node built afresh has no parent yet: a frame recorded earlier went with its container,
  // and another node may since live where it lived.
  if (gridNode.parent == nullptr) window.frameOfTable.erase(found);
  // The null test has to come first: after the erase above, `found` is no longer valid and must
  // not be read. A recorded frame is reused only while it is still the grid node's parent.
  if (gridNode.parent == nullptr || gridNode.parent != found->second) return nullptr;
  ComponentTreeNodeClass* frame = found->second;
  for (auto child = frame->children.begin(); child != frame->children.end();) {
    if (*child == &gridNode) {
      ++child;
      continue;
    }
    // Walks the whole subtree, because the buttons sit one level below the column node. Each
    // control is forgotten while its node still exists; only then is the subtree destroyed and its
    // entry taken out of the frame.
    MyList<ComponentTreeNodeClass*> pending{*child};
    while (!pending.empty()) {
      ComponentTreeNodeClass* node = pending.front();
      pending.pop_front();
      if (node->control != nullptr) forgetControl(window, *node->control);
      pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
    DestroyComponentTree(*child);
    child = frame->children.erase(child);
  }
  return frame;
}

// A new frame in the grid node's place.
ComponentTreeNodeClass* newFrame(ComponentTreeNodeClass& gridNode, DialogForm& window, const VTable& table) {
  ComponentTreeNodeClass* frame = CreateComponentTreeNode(ComponentTreeNodeKind::HorizontalBox);
  if (ComponentTreeNodeClass* parent = gridNode.parent) {
    // Replacing the entry in place keeps the frame at the grid's position among its siblings. The
    // old parent is used here, before the grid node is attached to the frame.
    std::replace(parent->children.begin(), parent->children.end(), &gridNode, frame);
    frame->parent = parent;
  }
  AttachComponentTreeChildNode(frame, &gridNode);
  window.frameOfTable[table.asComponent()] = frame;
  return frame;
}

// Adds one vertical box to the frame and fills it from top to bottom in the order of the calls. It
// holds references to the grid and the window, so it must not outlive the build.
class ButtonColumn {
 public:
  ButtonColumn(ComponentTreeNodeClass& frame, DialogGrid& grid, QWidget* parentControl, DialogForm& window)
      : grid_(grid), parentControl_(parentControl), window_(window) {
    column_ = CreateComponentTreeChildNode(&frame, ComponentTreeNodeKind::VerticalBox);
    column_->verticalAlignment = -1;
    column_->maximumWidth = 0;
    const auto containers = grid.table().container();
    // The id of the table's first container, or 0 without one, is the width group given to the
    // buttons and the separator.
    group_ = containers.count() > 0 ? containers.at(0).id() : 0;
  }

  void addInsertAndDelete() {
    const VTable& table = grid_.table();
    const VTableType type = typeOf(table);
    QPushButton& insert = addButton(metamodel::Button(), caption(table.getInsertButtonCaption(),
                                                                 type.getInsertButtonCaption(), "Insert"));
    QPushButton& remove = addButton(metamodel::Button(), caption(table.getDeleteButtonCaption(),
                                                                 type.getDeleteButtonCaption(), "Delete"));
    // Mapped in this direction only: the table's entry in controlOfComponent has to go on naming
    // the grid.
    for (QPushButton* button : {&insert, &remove}) window_.componentOfControl[button] = table.asComponent();
    grid_.setInsertButton(&insert);
    grid_.setDeleteButton(&remove);
  }

  void addSeparator() {
    ComponentTreeNodeClass* node = CreateComponentTreeChildNode(column_, ComponentTreeNodeKind::Leaf);
    node->minimumRelativeWidth = node->preferredRelativeWidth = node->maximumRelativeWidth = 1.0;
    node->relativeWidthGroup = group_;
    // Equal minimum and maximum fix the line's height at 2.
    node->minimumHeight = node->maximumHeight = 2;
    auto* bevel = new QFrame(parentControl_);
    bevel->setFrameShape(QFrame::HLine);
    bevel->hide();
    node->control = bevel;
    grid_.attachControl(*bevel);
  }

  // Answers the number of the buttons' event handlers.
  int32_t addTypeButtons(const VTableType& type) {
    int32_t handlers = 0;
    const auto buttons = type.button();
    for (int32_t i = 0; i < buttons.count(); ++i) {
      const metamodel::Button button = buttons.at(i);
      QPushButton& control = addButton(button, QString());
      window_.componentOfControl[&control] = button.asComponent();
      window_.controlOfComponent[button.asComponent()] = &control;
      handlers += button.eventHandler().count();
    }
    return handlers;
  }

  // This leaf has no control, which is one reason formerFrame tests node->control for null.
  void addFiller() { CreateComponentTreeChildNode(column_, ComponentTreeNodeKind::Leaf); }

 private:
  // The relative width is set before applyButtonSettings, which receives the node and may replace
  // it; the group is set afterwards, so the column's own group stands. Insert and Delete come with
  // a default Button and a caption, the type's buttons with no text.
  QPushButton& addButton(const metamodel::Button& button, const QString& text) {
    ComponentTreeNodeClass* node = CreateComponentTreeChildNode(column_, ComponentTreeNodeKind::Leaf);
    auto* control = new QPushButton(text, parentControl_);
    control->hide();
    node->preferredRelativeWidth = 1.0;
    applyButtonSettings(button, *control, *node, window_);
    node->relativeWidthGroup = group_;
    grid_.attachControl(*control);
    return *control;
  }

  DialogGrid& grid_;
  QWidget* parentControl_;
  DialogForm& window_;
  ComponentTreeNodeClass* column_ = nullptr;
  int32_t group_ = 0;
};

}  // namespace

void buildTableFrame(DialogGrid& grid, ComponentTreeNodeClass& gridNode, QWidget* parentControl, DialogForm& window,
                     bool readOnly, int32_t& handlerCount) {
  const VTable& table = grid.table();
  const VTableType type = typeOf(table);
  const bool editable = isEditable(table, readOnly);
  const bool typeButtons = type.isNotId(0) && type.button().count() > 0;
  // Called before the early return below, so that buttons of an earlier build disappear even when
  // the table no longer needs any.
  ComponentTreeNodeClass* frame = formerFrame(gridNode, window, table);
  // A frame kept from before a refresh then holds the grid alone.
  if (!editable && !typeButtons) return;
  if (frame == nullptr) frame = newFrame(gridNode, window, table);
  frame->verticalAlignment = -1;
  frame->preferredHeight = gridNode.preferredHeight;
  frame->preferredRelativeHeight = 1.0;
  ButtonColumn column(*frame, grid, parentControl, window);
  if (editable) column.addInsertAndDelete();
  if (typeButtons) {
    // The separator stands between two groups of buttons, so it is left out when the type's
    // buttons are the only ones.
    if (editable) column.addSeparator();
    handlerCount += column.addTypeButtons(type);
  }
  column.addFiller();
}

}  // namespace formara
