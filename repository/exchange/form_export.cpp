/*
 * Lets the user choose what an export covers, what it is for and which linked partners go along.
 * The constructor builds both tabs, connects the buttons and lists, and then fills the controls
 * from the settings. Choosing a type in the tree sets the scope type at once and refills the
 * object list; the other choices are written back when Next is clicked. The settings belong to the
 * caller, which goes on with them only if the dialog was accepted.
 */
#include "exchange/form_export.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/vcl.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"

namespace {

// The order has to match the values of ExportPurpose, because the index of the chosen button is
// stored as the purpose.
constexpr const char16_t* kPurposes[5] = {u"Add data to another project", u"Return data after working offline",
                                          u"Create project copy for working offline", u"Obtain human readable format",
                                          u"Obtain text file for spelling check"};

// How the list shows an object: its first value, if any, and its identifier.
QString ObjectLabel(const MyObject& object) {
  // An object 57 whose first value is "Pump" is shown as "Pump  [57]", one without values as "57".
  // The identifier keeps objects with equal values apart.
  const WideString id = platform::IntToStr(object.id());
  if (object.values().Count() == 0) return platform::toQString(id);
  return platform::toQString(object.PropertyValue(object.values().Id(0)) + u"  [" + id + u"]");
}

}  // namespace

TFormExport::TFormExport(QWidget* owner, MyModel& model, exchange::ExportSettings& settings)
    : QDialog(owner), model_(model), settings_(settings) {
  setWindowTitle(QStringLiteral("Export Project Data"));
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
  PageControl = new QTabWidget(this);
  PageControl->addTab(MakeSelectTab(), QStringLiteral("Select "));
  PageControl->addTab(MakeAdvancedTab(), QStringLiteral("Advanced"));
  ButtonNext = new QPushButton(QStringLiteral("Next"), this);
  ButtonNext->setDefault(true);
  ButtonCancel = new QPushButton(QStringLiteral("Cancel"), this);
  ButtonHelp = new QPushButton(QStringLiteral("Help"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {ButtonNext, ButtonCancel, ButtonHelp}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  layout->addLayout(buttons);
  connect(CheckBoxStandard, &QCheckBox::clicked, this, [this] { CheckBoxStandardClick(); });
  connect(TreeViewObjTypes, &QTreeWidget::currentItemChanged, this, [this] { TreeViewObjTypesChange(); });
  connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
  // Comes last because it uses controls from both tabs, which must exist by then.
  FormCreate();
}

QWidget* TFormExport::MakeSelectTab() {
  // Made without a parent: addTab hands it over to the tab widget. The controls inside belong to
  // the tab and go with it.
  auto* tab = new QWidget;
  TreeViewObjTypes = new QTreeWidget(tab);
  TreeViewObjTypes->setHeaderHidden(true);
  ListBoxObjs = new QListWidget(tab);
  auto* layout = new QGridLayout(tab);
  layout->addWidget(new QLabel(QStringLiteral("Object types:"), tab), 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Objects:"), tab), 0, 1);
  layout->addWidget(TreeViewObjTypes, 1, 0);
  layout->addWidget(ListBoxObjs, 1, 1);
  return tab;
}

QWidget* TFormExport::MakeAdvancedTab() {
  auto* tab = new QWidget;
  auto* purpose = new QGroupBox(QStringLiteral(" Purpose of export "), tab);
  auto* purposeLayout = new QGridLayout(purpose);
  // The buttons share one parent, so Qt lets only one of them be checked. Three go in a column: 0
  // to 2 stand in the first, 3 and 4 in the second, with button 4 at row 1, column 1.
  for (int i = 0; i < 5; ++i) {
    RadioGroupPurpose[i] = new QRadioButton(platform::toQString(kPurposes[i]), purpose);
    purposeLayout->addWidget(RadioGroupPurpose[i], i % 3, i / 3);
  }
  auto* include = new QGroupBox(QStringLiteral(" Include objects via links "), tab);
  CheckBoxStandard = new QCheckBox(QStringLiteral("Standard"), include);
  CheckBoxIncludeMembers = new QCheckBox(QStringLiteral("Include group members"), include);
  CheckBoxIncludeDepPartners = new QCheckBox(QStringLiteral("Include dependent partners"), include);
  CheckBoxIncludeGroups = new QCheckBox(QStringLiteral("Include referenced group objects"), include);
  CheckBoxIncludeIndepPartners = new QCheckBox(QStringLiteral("Include referenced independent partners"), include);
  auto* includeLayout = new QVBoxLayout(include);
  for (QCheckBox* box : {CheckBoxStandard, CheckBoxIncludeMembers, CheckBoxIncludeDepPartners, CheckBoxIncludeGroups,
                         CheckBoxIncludeIndepPartners}) {
    includeLayout->addWidget(box);
  }
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(purpose);
  layout->addWidget(include);
  return tab;
}

void TFormExport::FormCreate() {
  QFont font = TreeViewObjTypes->font();
  if (!model_.fontName.empty()) font.setFamily(platform::toQString(model_.fontName));
  TreeViewObjTypes->setFont(font);
  ListBoxObjs->setFont(font);
  // Nothing is selected in the tree yet, so the scope is cleared to match. If the user picks no
  // type it stays empty, and the export covers the whole project.
  settings_.scopeType = nullptr;
  settings_.scopeObject = nullptr;
  CheckBoxIncludeMembers->setChecked(settings_.includeMembers);
  CheckBoxIncludeDepPartners->setChecked(settings_.includeDependentPartners);
  CheckBoxIncludeGroups->setChecked(settings_.includeGroups);
  CheckBoxIncludeIndepPartners->setChecked(settings_.includeIndependentPartners);
  CheckBoxStandard->setChecked(true);
  // Setting the check mark from code doesn't emit clicked, so the handler is called here to bring
  // the other boxes into line.
  CheckBoxStandardClick();
  // The limit keeps a purpose above 4 from reaching past the five buttons.
  RadioGroupPurpose[std::min<int>(settings_.purpose, 4)]->setChecked(true);
  FillTypeTree();
  PageControl->setCurrentIndex(1);
}

// Each object type under its super type, sorted by name on every level.
void TFormExport::FillTypeTree() {
  // This is a copy, so sorting it leaves the model's own order alone.
  std::vector<MyObjType*> types = model_.objTypes();
  std::sort(types.begin(), types.end(), [](const MyObjType* a, const MyObjType* b) { return a->Name() < b->Name(); });
  std::map<const MyObjType*, QTreeWidgetItem*> nodes;
  // Makes a type's node on demand, after that of its super type. If "Axle" is sorted before its
  // super type "Part", the call for "Axle" makes the node of "Part" first, and the later turn of
  // "Part" finds it in the map. That lookup keeps each type to one node.
  std::function<QTreeWidgetItem*(MyObjType*)> nodeOf = [&](MyObjType* type) -> QTreeWidgetItem* {
    if (auto found = nodes.find(type); found != nodes.end()) return found->second;
    QTreeWidgetItem* parent = type->superType() ? nodeOf(type->superType()) : nullptr;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeViewObjTypes);
    node->setText(0, platform::toQString(type->FullName()));
    // The identifier stored here leads TreeViewObjTypesChange back from the node to the type.
    node->setData(0, Qt::UserRole, type->id());
    nodes[type] = node;
    return node;
  };
  for (MyObjType* type : types) nodeOf(type);
}

// Item 0 stands for the whole type; the type's own objects and those of its subtypes follow.
void TFormExport::FillObjectList() {
  // Without a type the list stays empty, even without the item for all objects.
  if (settings_.scopeType == nullptr) return;
  std::vector<std::pair<QString, int32_t>> items;
  for (int32_t i = 0; i < settings_.scopeType->GetTotalInstanceNum(); ++i) {
    const MyObject* object = settings_.scopeType->GetTotalInstanceByIndex(i);
    items.emplace_back(ObjectLabel(*object), object->id());
  }
  // Sorts by label as text and then by identifier, so an object without values labelled "10" comes
  // before one labelled "9".
  std::sort(items.begin(), items.end());
  auto* whole = new QListWidgetItem(QStringLiteral("(all objects)"), ListBoxObjs);
  whole->setData(Qt::UserRole, 0);
  for (const auto& [label, id] : items) {
    auto* item = new QListWidgetItem(label, ListBoxObjs);
    item->setData(Qt::UserRole, id);
  }
}

void TFormExport::CheckBoxStandardClick() {
  // The standard choice only disables the other boxes. Their check marks stay and are still stored
  // by ButtonNextClick.
  const bool enabled = !CheckBoxStandard->isChecked();
  for (QCheckBox* box :
       {CheckBoxIncludeMembers, CheckBoxIncludeDepPartners, CheckBoxIncludeGroups, CheckBoxIncludeIndepPartners}) {
    box->setEnabled(enabled);
  }
}

void TFormExport::TreeViewObjTypesChange() {
  const QTreeWidgetItem* node = TreeViewObjTypes->currentItem();
  settings_.scopeType =
      node ? static_cast<MyObjType*>(model_.GetTypeById(myCat_ObjType, node->data(0, Qt::UserRole).toInt())) : nullptr;
  // An object chosen before belongs to the previous type. The list is cleared as well, because
  // FillObjectList only appends to it.
  settings_.scopeObject = nullptr;
  ListBoxObjs->clear();
  FillObjectList();
}

// Writes the choices into the caller's settings. The scope type is not read here, since
// TreeViewObjTypesChange has kept it up to date.
void TFormExport::ButtonNextClick() {
  settings_.standardInclusion = CheckBoxStandard->isChecked();
  settings_.includeMembers = CheckBoxIncludeMembers->isChecked();
  settings_.includeDependentPartners = CheckBoxIncludeDepPartners->isChecked();
  settings_.includeGroups = CheckBoxIncludeGroups->isChecked();
  settings_.includeIndependentPartners = CheckBoxIncludeIndepPartners->isChecked();
  settings_.scopeObject = nullptr;
  const int row = ListBoxObjs->currentRow();
  // Row -1 means that nothing is selected and row 0 stands for all objects; both leave the object
  // null, so the whole type is exported. From row 1 on, the item carries the identifier of its
  // object.
  if (settings_.scopeType != nullptr && row > 0) {
    settings_.scopeObject = model_.GetObjectById(0, ListBoxObjs->item(row)->data(Qt::UserRole).toInt());
  }
  for (uint8_t i = 0; i < 5; ++i) {
    if (RadioGroupPurpose[i]->isChecked()) settings_.purpose = i;
  }
  // Closes the dialog with the result that AskScopeAndPurpose tests for, so the settings must be
  // complete by now.
  accept();
}

// Does not undo a type already chosen in the tree; the caller gives up this export and resets the
// settings at the start of the next.
void TFormExport::ButtonCancelClick() { reject(); }
