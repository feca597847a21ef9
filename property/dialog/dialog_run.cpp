/*
 * Carries one property diagram from the repository into a form and back. Names are bound first,
 * then rows are built from the diagram, the form runs modally, and on acceptance the control
 * values are stored. An event object linked to the diagram then records the outcome, and the
 * command is removed last. Rows are matched by index alone, so panel and diagram must keep the
 * same order.
 */
#include "dialog/dialog_run.h"

#include <QCheckBox>
#include <memory>

#include "metamodel/accessors.h"
#include "metamodel/property_error.h"
#include "platform/qt_ui.h"
#include "rules/row_rules.h"
#include "view/property_dialog_form.h"

namespace property {
namespace {

void fillRow(const PropertyRow& shown, Row row, FieldKind kind) {
  if (shown.box) shown.box->setChecked(row.checkBox().at(0).checked());
  if (!shown.field) return;
  shown.field->setValue(row.inputField().at(0).value());
  if (kind != FieldKind::Menu) return;
  // Only the first menu of the row supplies choices.
  const Role<MenuItem> items = row.menu().at(0).menuItem();
  const int32_t count = items.count();
  for (int32_t i = 0; i < count; ++i) shown.field->addChoice(items.at(i).value());
}

void addRows(PropertyDiagramPanel& panel, const PropertyDiagram& diagram, int32_t rowCount) {
  const Role<Row> rows = diagram.row();
  for (int32_t i = 0; i < rowCount; ++i) {
    const Row row = rows.at(i);
    const bool hasInputField = row.inputField().count() > 0;
    const FieldKind kind = fieldKindOf(hasInputField, row.single(), row.menu().count() > 0);
    const bool hasCheckBox = row.checkBox().count() > 0;
    // The name comes from the row's first name field; the label rule may add a colon when an input
    // field follows.
    const WideString label = labelTextOf(row.nameField().at(0).name(), hasInputField);
    fillRow(panel.addRow(kind, hasCheckBox, label), row, kind);
  }
}

// Every value is written, changed or not.
void writeBack(const PropertyDiagramPanel& panel, const PropertyDiagram& diagram) {
  for (int i = 0; i < panel.rowCount(); ++i) {
    const Row row = diagram.row().at(i);
    const PropertyRow& shown = panel.row(i);
    // The same tests as in fillRow, so a value is written only where a control was there to show
    // it.
    if (shown.box) row.checkBox().at(0).setChecked(shown.box->isChecked());
    if (shown.field) row.inputField().at(0).setValue(shown.field->value());
  }
}

void reportOutcome(bool accepted, const PropertyDiagram& diagram) {
  if (accepted) {
    OkPropertyEvent::create().propertyDiagram().link(diagram.id);
  } else {
    CancelPropertyEvent::create().propertyDiagram().link(diagram.id);
  }
}

}  // namespace

void runPropertyDialog(QWidget* owner) {
  // Must come before any handle is used, since the accessors take their identifiers from this
  // table.
  BindPropertyMetamodelIds();
  // Owned here, so the form is also destroyed when one of the checks below throws.
  auto form = std::make_unique<PropertyDialogForm>(owner);
  const PropertyDgrCmd command = PropertyDgrCmd::instance(0);
  if (command.propertyDiagram().count() == 0) throw PropertyError(u"There is no PropertyDiagram to show.");
  const PropertyDiagram diagram = command.propertyDiagram().at(0);

  const WideString caption = diagram.caption();
  form->setWindowTitle(platform::toQString(caption.empty() ? u"Property Dialog" : caption));
  const int32_t rowCount = diagram.row().count();
  if (rowCount == 0) throw PropertyError(u"There are no rows in PropertyDiagram!");
  addRows(form->panel(), diagram, rowCount);

  const bool accepted = form->runModal();
  // Values are stored before the event is created, so they are already in place once the event
  // exists.
  if (accepted) writeBack(form->panel(), diagram);
  reportOutcome(accepted, diagram);
  form.reset();
  // Not reached after an exception; ShowPropertyDialog deletes the command in that case.
  command.remove();
}

}  // namespace property
