// A main transformation library for the end-to-end test of the dialog engine: its procedures
// build dialogs and queue dialog commands as a tool's dialog procedures do, and record each
// call in calls.txt in the current folder.
#include <fstream>
#include <string>

#include "head/command_chain.h"
#include "metamodel/accessors.h"
#include "metamodel/registry.h"

// Exports unmangled entry points that open dialogs, react to their events and write what they saw
// to calls.txt. An Open procedure builds a form in the repository and queues a command to show it;
// event handlers on the form then name the procedure to run on a click or close, which reads the
// repository if needed and queues Close. Handlers hold the bare name, such as CloseOuter, while
// the export is T7_Func_CloseOuter, so the two must be renamed together. State passes between
// procedures through the repository, not through variables here.
#define TEST_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

// The temporary stream is closed at the end of the statement, so each line is written out before
// the procedure goes on, and append mode keeps the lines of earlier calls.
void record(const char* call) { std::ofstream("calls.txt", std::ios::app) << call << '\n'; }

// The enqueue call takes no argument, so the command must be complete in the repository before it.
// A default-constructed Form stands for no receiver, and then the link is left empty.
void queue(const std::u16string& info, const metamodel::Form& receiver) {
  const metamodel::Command command = metamodel::Command::create();
  command.setInfo(info);
  if (receiver.isNotId(0)) command.receiver().add(receiver.asComponent());
  VL_Mavo_EnqueueCmd();
}

// A form whose close box raises "Close" for the named procedure.
metamodel::Form formClosedBy(const std::u16string& procedure) {
  const metamodel::Form form = metamodel::Form::create();
  form.setButtonClickOnClose(false);
  const metamodel::EventHandler handler = metamodel::EventHandler::create();
  handler.setEventName(u"Close");
  handler.setProcedureName(procedure);
  form.asComponent().eventHandler().add(handler);
  return form;
}

// Common frame of the recorded procedures. The name is written first, so the call shows in
// calls.txt even if the body fails, and the metamodel is initialized before the body touches any
// object.
template <typename Body>
void procedure(const char* name, Body body) {
  record(name);
  metamodel::initialize(false);
  body();
}

}  // namespace

// Written without the procedure frame, since it needs no metamodel objects; its line shows that
// the library was loaded and started.
TEST_ENTRY void T7_LibMain() { record("T7_LibMain"); }
TEST_ENTRY void T7_StartSession() {}
TEST_ENTRY void T7_EndSession() {}

TEST_ENTRY void T7_Func_OpenOuter() {
  procedure("OpenOuter", [] { queue(u"ShowModal", formClosedBy(u"CloseOuter")); });
}
TEST_ENTRY void T7_Func_OpenNested() {
  // The command is in lower case here and in mixed case in OpenOuter, so both spellings go through
  // the engine.
  procedure("OpenNested", [] { queue(u"showmodal", formClosedBy(u"CloseNested")); });
}
// No receiver: the innermost running dialog.
TEST_ENTRY void T7_Func_CloseOuter() {
  procedure("CloseOuter", [] { queue(u"Close", metamodel::Form()); });
}
TEST_ENTRY void T7_Func_CloseNested() {
  procedure("CloseNested", [] { queue(u"Close", metamodel::Form()); });
}

// A non-modal window.
TEST_ENTRY void T7_Func_OpenWindow() {
  procedure("OpenWindow", [] { queue(u"Show", formClosedBy(u"CloseWindow")); });
}

namespace {

// Links the component into the container and hands it back with its own type, so that a caller can
// create, add and set properties in one expression. Components are added in the order they should
// appear.
template <typename T>
T added(const metamodel::Class& container, T component) {
  container.asContainer().component().add(component.asComponent());
  return component;
}

metamodel::Item itemOf(const std::u16string& value) {
  const metamodel::Item item = metamodel::Item::create();
  item.setValue(value);
  return item;
}

void handle(const metamodel::Class& component, const std::u16string& eventName, const std::u16string& procedure) {
  const metamodel::EventHandler handler = metamodel::EventHandler::create();
  handler.setEventName(eventName);
  handler.setProcedureName(procedure);
  component.asComponent().eventHandler().add(handler);
}

// Boxes, tabs and every simple control; OK reads the values, Cancel closes.
void buildEveryControlForm() {
  const metamodel::Form form = metamodel::Form::create();
  form.setCaption(u"Every control");
  const auto top = added(form, metamodel::VerticalBox::create());
  added(top, metamodel::Label::create()).setCaption(u"Name");
  added(top, metamodel::InputField::create()).setText(u"old name");
  const auto tabs = added(form, metamodel::TabContainer::create());
  const auto general = added(tabs, metamodel::Tab::create());
  general.setCaption(u"General");
  added(general, metamodel::CheckBox::create()).setCaption(u"Visible");
  added(general, metamodel::RadioButton::create()).setCaption(u"Left");
  added(general, metamodel::RadioButton::create()).setCaption(u"Right");
  added(general, metamodel::TextArea::create());
  const auto choices = added(tabs, metamodel::Tab::create());
  choices.setCaption(u"Choices");
  const auto combo = added(choices, metamodel::ComboBox::create());
  combo.setEditable(false);
  for (const char16_t* value : {u"red", u"green"}) combo.item().add(itemOf(value));
  const auto list = added(choices, metamodel::ListBox::create());
  for (const char16_t* value : {u"one", u"two", u"three"}) list.item().add(itemOf(value));
  const auto buttons = added(form, metamodel::HorizontalBox::create());
  const auto ok = added(buttons, metamodel::Button::create());
  ok.setCaption(u"OK");
  // The button sits inside a horizontal box, not directly in the form, so its role as default
  // button is a separate link to the form.
  ok.defaultButtonForm().add(form);
  handle(ok, u"Click", u"ReadValues");
  const auto cancel = added(buttons, metamodel::Button::create());
  cancel.setCaption(u"Cancel");
  cancel.cancelButtonForm().add(form);
  // Cancel shares the procedure of the outer form's close box, which works for this form because
  // it queues Close without a receiver.
  handle(cancel, u"Click", u"CloseOuter");
  // Queued last, when the whole tree of controls and handlers is in place.
  queue(u"ShowModal", form);
}

// Cuts each UTF-16 unit down to one char, which is exact for ASCII, the only kind of text the
// forms here are built with. A character such as U+00E9 would become a single byte, not UTF-8.
std::string narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

}  // namespace

TEST_ENTRY void T7_Func_OpenEveryControl() { procedure("OpenEveryControl", buildEveryControlForm); }

// Reads what the user entered from the repository only, as a tool's procedure does.
TEST_ENTRY void T7_Func_ReadValues() {
  procedure("ReadValues", [] {
    std::string values = "name=" + narrow(metamodel::InputField::instance(0).asTextBox().getText());
    values += " visible=" + std::to_string(metamodel::CheckBox::instance(0).getChecked());
    values += " right=" + std::to_string(metamodel::RadioButton::instance(1).getSelected());
    values += " notes=" + narrow(metamodel::TextArea::instance(0).asTextBox().getText());
    // Reads the first selected item, so an entry must be chosen in both the combo box and the list
    // box before OK is clicked.
    values += " colour=" + narrow(metamodel::ComboBox::instance(0).selected().at(0).getValue());
    values += " number=" + narrow(metamodel::ListBox::instance(0).selected().at(0).getValue());
    // Adds a second line to calls.txt, right after the line ReadValues that the frame wrote.
    record(values.c_str());
    queue(u"Close", metamodel::Form());
  });
}

namespace {

metamodel::TreeNode treeNodeOf(const std::u16string& text) {
  const metamodel::TreeNode node = metamodel::TreeNode::create();
  node.setText(text);
  return node;
}

// A text box of two lines and a tree; OK reads the flagged lines and the selected node.
void buildLinesAndTreeForm() {
  const metamodel::Form form = metamodel::Form::create();
  form.setCaption(u"Lines and tree");
  const auto box = added(form, metamodel::MultiLineTextBox::create());
  for (const char16_t* text : {u"first", u"second"}) {
    const metamodel::TextLine line = metamodel::TextLine::create();
    line.setText(text);
    box.textLine().add(line);
  }
  const auto tree = added(form, metamodel::Tree::create());
  const metamodel::TreeNode a = treeNodeOf(u"A");
  // A1 hangs below A, so the tree has two levels and a selection can be a child as well as a top
  // node.
  a.childNode().add(treeNodeOf(u"A1"));
  a.setExpanded(true);
  tree.treeNode().add(a);
  tree.treeNode().add(treeNodeOf(u"B"));
  const auto ok = added(form, metamodel::Button::create());
  ok.setCaption(u"OK");
  ok.defaultButtonForm().add(form);
  handle(ok, u"Click", u"ReadLinesAndTree");
  queue(u"ShowModal", form);
}

// The text with the object's flags: "+" inserted, "*" edited, "-" deleted.
template <typename Flagged>
std::string flagged(std::string text, const Flagged& object) {
  if (object.getInserted()) text += "+";
  if (object.getEdited()) text += "*";
  if (object.getDeleted()) text += "-";
  return text;
}

}  // namespace

TEST_ENTRY void T7_Func_OpenLinesAndTree() { procedure("OpenLinesAndTree", buildLinesAndTreeForm); }

TEST_ENTRY void T7_Func_ReadLinesAndTree() {
  procedure("ReadLinesAndTree", [] {
    const auto box = metamodel::MultiLineTextBox::instance(0);
    std::string values = "lines=";
    for (int32_t i = 0; i < box.textLine().count(); ++i) {
      const metamodel::TextLine line = box.textLine().at(i);
      // The comma goes before every entry but the first. With the second line flagged as deleted,
      // the result starts "lines=first,second-".
      values += (i > 0 ? "," : "") + flagged(narrow(line.getText()), line);
    }
    // Needs a selected node, since the first entry of the selection is read.
    values += " selected=" + narrow(metamodel::Tree::instance(0).selected().at(0).getText());
    record(values.c_str());
    queue(u"Close", metamodel::Form());
  });
}

namespace {

metamodel::VTableColumnType tableColumn(const metamodel::VTable& table, const std::u16string& caption,
                                        const metamodel::Class& component) {
  const metamodel::VTableColumnType column = metamodel::VTableColumnType::create();
  column.setCaption(caption);
  // The component arrives as a general Class so that a text box and a check box can both be
  // passed; assign turns it into the handle type that the link takes.
  column.defaultComponent().add(metamodel::TableComponent().assign(component));
  table.columnType().add(column);
  return column;
}

// An editable table of names with a check-box column, two rows; OK reads the rows.
void buildTableForm() {
  const metamodel::Form form = metamodel::Form::create();
  form.setCaption(u"Table");
  const auto table = added(form, metamodel::VTable::create());
  table.setEditable(true);
  tableColumn(table, u"Name", metamodel::TextBox::create());
  tableColumn(table, u"Done", metamodel::CheckBox::create()).setDefaultValue(u"false");
  for (const char16_t* name : {u"a", u"b"}) {
    const metamodel::VTableRow row = metamodel::VTableRow::create();
    // Cells match columns by position, so the name comes first and the check-box value second. The
    // check box is stored as the text "false", like its column's default.
    for (const char16_t* value : {name, u"false"}) {
      const metamodel::VTableCell cell = metamodel::VTableCell::create();
      cell.setValue(value);
      row.vTableCell().add(cell);
    }
    table.vTableRow().add(row);
  }
  const auto ok = added(form, metamodel::Button::create());
  ok.setCaption(u"OK");
  ok.defaultButtonForm().add(form);
  handle(ok, u"Click", u"ReadTable");
  queue(u"ShowModal", form);
}

// Joins both cells and the row's flags: a row named a whose box was ticked and which is flagged as
// edited reads "a:true*", given that the cell then holds "true".
std::string rowText(const metamodel::VTableRow& row) {
  return flagged(narrow(row.vTableCell().at(0).getValue()) + ":" + narrow(row.vTableCell().at(1).getValue()), row);
}

}  // namespace

TEST_ENTRY void T7_Func_OpenTable() { procedure("OpenTable", buildTableForm); }

// The rows in the table's order, deleted ones included, and the selected row.
TEST_ENTRY void T7_Func_ReadTable() {
  procedure("ReadTable", [] {
    const auto table = metamodel::VTable::instance(0);
    std::string values = "rows=";
    for (int32_t i = 0; i < table.vTableRow().count(); ++i) {
      values += (i > 0 ? "," : "") + rowText(table.vTableRow().at(i));
    }
    // Names the selected row by its first cell, so a row must be selected when OK is clicked.
    // Ending on row b gives " selected=b".
    values += " selected=" + narrow(table.selectedRow().at(0).vTableCell().at(0).getValue());
    record(values.c_str());
    queue(u"Close", metamodel::Form());
  });
}
