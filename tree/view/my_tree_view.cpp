#include "view/my_tree_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>

#include "head/lifecycle.h"
#include "model/node_text.h"
#include "platform/qt_ui.h"
#include "view/name_size_delegate.h"

namespace vltree {
namespace {

constexpr int kDiagramRole = Qt::UserRole;

// A name wider than the narrow panel is read whole in its tool tip.
QTreeWidgetItem* newNode(std::u16string_view prefix, std::u16string_view caption) {
  const QString text = platform::toQString(nodeText(prefix, caption));
  auto* node = new QTreeWidgetItem(QStringList{text});
  node->setToolTip(0, text);
  return node;
}

QTreeWidgetItem* diagramTypeNode(const DiagramTypeEntry& type) {
  QTreeWidgetItem* node = newNode(kDiagramTypePrefix, type.caption);
  QList<QTreeWidgetItem*> diagrams;
  diagrams.reserve(static_cast<qsizetype>(type.diagrams.size()));
  for (const DiagramEntry& diagram : type.diagrams) {
    QTreeWidgetItem* leaf = newNode(kDiagramPrefix, diagram.caption);
    leaf->setData(0, kDiagramRole, diagram.id);
    diagrams.append(leaf);
  }
  node->addChildren(diagrams);
  return node;
}

// Repaints once, when all the nodes have been replaced.
class UpdateBracket {
 public:
  explicit UpdateBracket(QWidget& view) : view_(view) { view_.setUpdatesEnabled(false); }
  ~UpdateBracket() { view_.setUpdatesEnabled(true); }
  UpdateBracket(const UpdateBracket&) = delete;
  UpdateBracket& operator=(const UpdateBracket&) = delete;

 private:
  QWidget& view_;
};

}  // namespace

TMyTreeView::TMyTreeView(QWidget* panel) : QTreeWidget(panel) {
  setObjectName(QStringLiteral("ProjectTree"));
  setHeaderHidden(true);
  // Long names are read in full by scrolling sideways rather than cut by the panel's width.
  setTextElideMode(Qt::ElideNone);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new NameSizeDelegate(this));
  if (panel->layout()) panel->layout()->addWidget(this);

  TreePopup = new QMenu(this);
  TreePopup->setObjectName(QStringLiteral("TreePopup"));
  PrintDiagram = TreePopup->addAction(QStringLiteral("Print diagram"), this, &TMyTreeView::PrintDiagramClick);
  PrintDiagram->setObjectName(QStringLiteral("PrintDiagram"));
  ExportHTML = TreePopup->addAction(QStringLiteral("Export model to HTML"), this, &TMyTreeView::ExportHTMLClick);
  ExportHTML->setObjectName(QStringLiteral("ExportHTML"));
}

void TMyTreeView::showNoProject() {
  const UpdateBracket bracket(*this);
  clear();
  addTopLevelItem(new QTreeWidgetItem(QStringList{platform::toQString(kNoProjectText)}));
  projectShown_ = false;
}

void TMyTreeView::showProject(const WideString& projectName, const std::vector<DiagramTypeEntry>& types) {
  const UpdateBracket bracket(*this);
  clear();
  QTreeWidgetItem* root = newNode(kProjectPrefix, projectName);
  QList<QTreeWidgetItem*> typeNodes;
  typeNodes.reserve(static_cast<qsizetype>(types.size()));
  for (const DiagramTypeEntry& type : types) typeNodes.append(diagramTypeNode(type));
  root->addChildren(typeNodes);
  addTopLevelItem(root);
  expandAll();
  projectShown_ = true;
}

int32_t TMyTreeView::diagramOf(const QTreeWidgetItem* item) { return item ? item->data(0, kDiagramRole).toInt() : 0; }

void TMyTreeView::contextMenuEvent(QContextMenuEvent* event) {
  // A menu asked for from the keyboard has no node under the pointer.
  const bool fromPointer = event->reason() != QContextMenuEvent::Keyboard;
  PopupDiagramId = fromPointer ? diagramOf(itemAt(event->pos())) : 0;
  PrintDiagram->setEnabled(PopupDiagramId != 0);
  ExportHTML->setEnabled(projectShown_);
  TreePopup->popup(event->globalPos());
  event->accept();
}

// The node under the double click itself, not the last place the pointer moved to.
void TMyTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int32_t diagram = diagramOf(itemAt(event->position().toPoint()));
  QTreeWidget::mouseDoubleClickEvent(event);
  if (diagram != 0 && openDiagram) openDiagram(diagram);
}

// A right click selects the node under the pointer before its menu opens.
void TMyTreeView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    if (QTreeWidgetItem* node = itemAt(event->position().toPoint())) setCurrentItem(node);
  }
  QTreeWidget::mousePressEvent(event);
}

void TMyTreeView::PrintDiagramClick() {
  if (PopupDiagramId != 0) VL_Mavo_PrintDiagram(PopupDiagramId);
}

void TMyTreeView::ExportHTMLClick() { VL_Mavo_ExportProjectToHTML(); }

}  // namespace vltree
