/*
 * Puts captions in a modal list and turns the picked row back into a repository identifier or an
 * editor box. The two callers fill an identifier vector and a caption list in the same loop, so a
 * list row is also an index into the vector. They hand the captions to choose, which runs the
 * dialog and returns that row or -1. The row must be tested before it is used as an index.
 */
#include "views/choosers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "control/editor_control.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "window/diagram_window.h"

namespace host {

// The child widgets are parented to the dialog or its group, so Qt deletes them with it.
TChooseFromList::TChooseFromList(const char* formName, const QString& caption, QSize size, const char* listName,
                                 const QStringList& items) {
  setObjectName(QString::fromLatin1(formName));
  setWindowTitle(caption);
  resize(size);
  auto* group = new QGroupBox(this);
  auto* inside = new QVBoxLayout(group);
  List = new QListWidget(group);
  List->setObjectName(QString::fromLatin1(listName));
  List->addItems(items);
  inside->addWidget(List);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Cancel"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
}

int TChooseFromList::chosen() const {
  // OK can be pressed with nothing selected, so acceptance alone does not prove there is a row to
  // return.
  if (result() != QDialog::Accepted || List->selectedItems().isEmpty()) return -1;
  return List->row(List->selectedItems().front());
}

namespace {

// Runs the chooser; the chosen position or -1.
int choose(const char* formName, const char* caption, QSize size, const char* listName, const QStringList& items) {
  TChooseFromList form(formName, QString::fromLatin1(caption), size, listName, items);
  platform::showModal(form);
  return form.chosen();
}

}  // namespace

// Cancelling gives 0, which callers must tell apart from a diagram type's identifier.
int32_t ChooseProfileDiagramType() {
  const GraphDiagramTypeIds& ids = editorIds().graphDiagramType;
  std::vector<int32_t> types;
  QStringList captions;
  for (int32_t index = 0, count = GetObjectNum(ids.cls); index < count; ++index) {
    types.push_back(GetObjectIdByIndex(ids.cls, index));
    captions << platform::toQString(propertyText(types.back(), ids.caption));
  }
  const int chosen = choose("TChooseProfile", "Choose Profile", {370, 224}, "TypeList", captions);
  return chosen >= 0 ? types[static_cast<size_t>(chosen)] : 0;
}

// Compartment 0 supplies the list text, so whatever builds the boxes has to create their main text
// first. Cancelling leaves the active symbol and the scroll position as they were.
void MetamodelFind1Click(TMyMDIForm& window) {
  EditorControl& control = window.Control();
  std::vector<int32_t> boxes;
  QStringList texts;
  for (int32_t index = 0, count = control.GEDiagramGetBoxCount(window.EditorDiagram); index < count; ++index) {
    boxes.push_back(control.GEDiagramGetBox(window.EditorDiagram, index));
    texts << platform::toQString(control.GECompartmentGetText(control.GESymbolGetCompartment(boxes.back(), 0)));
  }
  const int chosen = choose("TChooseClass", "Choose Class", {406, 389}, "ClassList", texts);
  if (chosen < 0) return;
  // The scroll goes to the current symbol, so the picked box has to be made active first.
  control.GEDiagramSetActiveSymbol(boxes[static_cast<size_t>(chosen)]);
  control.GEDiagramScrollToCurrent();
}

}  // namespace host
