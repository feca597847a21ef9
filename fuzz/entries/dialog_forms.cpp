// The dialog engine's readers of D# objects: the input is a project's data file. Every form it
// holds gets its window, which builds the form's controls and layout from its components, tables
// and trees. For the contents of tables and trees, each form is shown as the "Show" command
// shows it; its tables get a row inserted, their first row and column moved to the end and the
// selected row deleted, as the user's buttons and drags do; every node the file holds is
// selected, expanded, collapsed and, the first, deleted by the tree commands of each tree the
// form shows; and the form is refreshed, which reads all of it again.
#include <vector>

#include "dialog_grid.h"
#include "dialog_project.h"
#include "forms/dialog_form.h"
#include "reader_entries.h"
#include "repository/oxu_rep.h"
#include "tree_commands.h"

namespace fuzzentry {

namespace {

using metamodel::Form;
using metamodel::TreeNode;

// Read before any form is shown: showing one may make or delete objects.
template <typename T>
std::vector<T> InstancesOfFile() {
  std::vector<T> instances;
  for (int32_t i = 0; i < T::instanceCount(); ++i) instances.push_back(T::instance(i));
  return instances;
}

void WorkTables(formara::DialogForm& window) {
  for (formara::DialogGrid* grid : window.findChildren<formara::DialogGrid*>()) {
    metamodel::VTableRow inserted;
    grid->insertRow(inserted);
    if (grid->dataRowCount() > 1) grid->moveDataRow(0, grid->dataRowCount() - 1);
    if (grid->dataColumnCount() > 1) grid->moveDataColumn(0, grid->dataColumnCount() - 1);
    grid->deleteSelectedRow();
  }
}

// One command object of the kind for all the nodes of an input, each node linked in turn.
template <typename TreeCommand>
class TreeCommandOfKind {
 public:
  TreeCommandOfKind() : command_(TreeCommand::create()) {}
  ~TreeCommandOfKind() { command_.destroy(); }
  TreeCommandOfKind(const TreeCommandOfKind&) = delete;
  TreeCommandOfKind& operator=(const TreeCommandOfKind&) = delete;

  void run(QWidget* tree, const TreeNode& node) const {
    if (ObjectExists(node.id()) == 0) return;
    command_.treeNode().add(node);
    formara::executeTreeCommand(command_.asCommand(), tree);
    if (ObjectExists(node.id()) != 0) command_.treeNode().remove(node);
  }

 private:
  TreeCommand command_;
};

void WorkTrees(const formara::DialogForm& window, const std::vector<metamodel::Tree>& trees,
               const std::vector<TreeNode>& nodes) {
  const TreeCommandOfKind<metamodel::SelectTreeNodeCmd> select;
  const TreeCommandOfKind<metamodel::ExpandTreeNodeCmd> expand;
  const TreeCommandOfKind<metamodel::CollapseTreeNodeCmd> collapse;
  const TreeCommandOfKind<metamodel::DeleteTreeNodeCmd> remove;
  for (const metamodel::Tree& tree : trees) {
    QWidget* control = window.controlOf(tree.asComponent());
    if (control == nullptr) continue;
    for (const TreeNode& node : nodes) {
      select.run(control, node);
      expand.run(control, node);
      collapse.run(control, node);
    }
    if (!nodes.empty()) remove.run(control, nodes.front());
  }
}

}  // namespace

int FeedDialogForms(const uint8_t* data, size_t size) {
  const DialogInput input;
  if (!input.ready()) return 0;
  input.readDataFile(data, size);
  for (const Form& form : InstancesOfFile<Form>()) {
    if (ObjectExists(form.id()) != 0) input.build(form);
  }
  return 0;
}

int FeedDialogContents(const uint8_t* data, size_t size) {
  const DialogInput input;
  if (!input.ready()) return 0;
  input.readDataFile(data, size);
  const std::vector<metamodel::Tree> trees = InstancesOfFile<metamodel::Tree>();
  const std::vector<TreeNode> nodes = InstancesOfFile<TreeNode>();
  for (const Form& form : InstancesOfFile<Form>()) {
    if (ObjectExists(form.id()) == 0) continue;
    formara::DialogForm& window = input.show(form);
    WorkTables(window);
    WorkTrees(window, trees, nodes);
    input.refresh(window);
  }
  return 0;
}

}  // namespace fuzzentry
