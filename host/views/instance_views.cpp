/*
 * Shows repository data in a modal grid whose row 0 holds headings and whose column 0 holds object
 * identifiers. Each Show method collects type identifiers, objects and cell texts, passes them to
 * fillRows and then writes the column headings. Edits come back through the grid's itemChanged
 * signal, are stored in the repository and are read again from there. The grid's own writes raise
 * the same signal, so filling_ is set around them to keep them from being taken for edits.
 */
#include "views/instance_views.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "platform/bstr.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "views/repository_reading.h"

namespace host {
namespace {

constexpr int32_t kBoxClassCode = 9;
constexpr int kDefaultColumnWidth = 80;

QString text(const WideString& wide) { return platform::toQString(wide); }
QString number(int32_t value) { return QString::number(value); }
QString instances(int32_t cls) { return number(GetObjectNum(cls)) + QStringLiteral(" inst."); }

std::vector<int32_t> objectsOf(int32_t cls) {
  std::vector<int32_t> objects;
  for (int32_t index = 0, count = GetObjectNum(cls); index < count; ++index) {
    objects.push_back(GetObjectIdByIndex(cls, index));
  }
  return objects;
}

// The holder owns the string the repository returns, and the text is copied out before the holder
// goes.
WideString valueOf(int32_t object, int32_t propertyType) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, propertyType);
  return value.text();
}

// Tells whether a cardinality code allows at most one partner; the codes 1 and 3 do.
bool singlePartner(uint8_t cardinality) { return cardinality == 1 || cardinality == 3; }

}  // namespace

// The labels and the grid start empty; one of the Show methods has to run before the dialog is
// displayed. Pass editable for the property view alone, because the edit handler reads grid
// columns as property types.
TViewInstances::TViewInstances(QWidget* owner, bool editable, int32_t cls)
    : QDialog(owner), cls_(cls), editable_(editable) {
  resize(535, 318);
  auto* layout = new QGridLayout(this);
  QLabel** labels[] = {&TypeName, &TypeId, &NumInst, &TypeName2, &TypeId2, &NumInst2};
  const char* names[] = {"TypeName", "TypeId", "NumInst", "TypeName2", "TypeId2", "NumInst2"};
  // Three labels to a row: index 4, TypeId2, lands in row 1, column 1.
  for (int index = 0; index < 6; ++index) {
    *labels[index] = new QLabel(this);
    (*labels[index])->setObjectName(QString::fromLatin1(names[index]));
    layout->addWidget(*labels[index], index / 3, index % 3);
  }
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(OKButton, 0, 3, Qt::AlignRight);
  InstanceGrid = new QTableWidget(this);
  InstanceGrid->setObjectName(QStringLiteral("InstanceGrid"));
  InstanceGrid->horizontalHeader()->hide();
  InstanceGrid->verticalHeader()->hide();
  InstanceGrid->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  InstanceGrid->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
  layout->addWidget(InstanceGrid, 2, 0, 1, 4);
  // The signal comes for changes made in code as well as by the user, hence the test of filling_.
  connect(InstanceGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_) InstanceGridSetEditText(item->column(), item->row(), item->text());
  });
}

// The table takes ownership of the new item and deletes the one it replaces, so a heading can be
// written over an earlier cell. Call it with filling_ set.
void TViewInstances::setCell(int row, int column, const QString& cellText, bool editable) {
  auto* item = new QTableWidgetItem(cellText);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  InstanceGrid->setItem(row, column, item);
}

// Needs one entry in cells for each object, in the same order; an entry may be shorter than the
// columns, and the rest of its row is then blank. Columns counts the identifier column too, so
// three property types need 4. The heading cells after the corner are left to the caller.
void TViewInstances::fillRows(const QString& corner, const std::vector<int32_t>& objects, int columns,
                              const std::vector<std::vector<QString>>& cells) {
  filling_ = true;
  InstanceGrid->setRowCount(static_cast<int>(objects.size()) + 1);
  InstanceGrid->setColumnCount(columns);
  setCell(0, 0, corner);
  for (size_t row = 0; row < objects.size(); ++row) {
    const int gridRow = static_cast<int>(row) + 1;
    setCell(gridRow, 0, number(objects[row]));
    for (int column = 1; column < columns; ++column) {
      const auto& values = cells[row];
      // Column 0 is the identifier, so grid column 1 shows values[0].
      const size_t at = static_cast<size_t>(column - 1);
      setCell(gridRow, column, at < values.size() ? values[at] : QString(), editable_);
    }
  }
  // The flag is cleared here whatever it was before, so callers set it again before they write
  // their headings.
  filling_ = false;
}

void TViewInstances::classHeader() {
  setWindowTitle(QStringLiteral("Object type"));
  TypeName->setText(text(fullTypeName(cls_)));
  TypeId->setText(QStringLiteral("Id:") + number(cls_));
  NumInst->setText(instances(cls_));
}

// Columns follow the order of the property type list, which InstanceGridSetEditText reads again to
// map a column back to its property type.
void TViewInstances::ShowClassProperties() {
  classHeader();
  const std::vector<int32_t> propertyTypes = takeIds(GetPropertyTypeIdList(cls_));
  const std::vector<int32_t> objects = objectsOf(cls_);
  std::vector<std::vector<QString>> cells;
  for (int32_t object : objects) {
    std::vector<QString>& row = cells.emplace_back();
    for (int32_t propertyType : propertyTypes) row.push_back(text(valueOf(object, propertyType)));
  }
  fillRows(QStringLiteral("Repository Id."), objects, static_cast<int>(propertyTypes.size()) + 1, cells);
  filling_ = true;
  for (size_t column = 0; column < propertyTypes.size(); ++column) {
    setCell(0, static_cast<int>(column) + 1, text(shortTypeName(propertyTypes[column])));
  }
  filling_ = false;
}

void TViewInstances::ShowClassLinks() {
  classHeader();
  std::vector<int32_t> linkTypes = takeIds(GetLinkTypeIdList(cls_));
  // A cell has room for one partner, so link types that allow several on the far side get no
  // column.
  std::erase_if(linkTypes, [](int32_t linkType) { return !singlePartner(linkTypeEnds(linkType).cardinality2); });
  const std::vector<int32_t> objects = objectsOf(cls_);
  std::vector<std::vector<QString>> cells;
  for (int32_t object : objects) {
    std::vector<QString>& row = cells.emplace_back();
    for (int32_t linkType : linkTypes) {
      const int32_t partner = GetLinkedObjectId(object, linkType);
      // No partner is 0 and gives a blank cell, not the digit 0.
      row.push_back(partner != 0 ? number(partner) : QString());
    }
  }
  fillRows(QStringLiteral("Repository Id."), objects, static_cast<int>(linkTypes.size()) + 1, cells);
  filling_ = true;
  for (size_t column = 0; column < linkTypes.size(); ++column) {
    setCell(0, static_cast<int>(column) + 1, text(shortTypeName(linkTypes[column])));
  }
  filling_ = false;
}

// Rows from the side that has at most one partner per object when there is one.
void TViewInstances::ShowLinkType(int32_t linkType) {
  setWindowTitle(QStringLiteral("Link type"));
  const LinkTypeEnds ends = linkTypeEnds(linkType);
  // The first row of labels describes the link type and counts the class it leads to; the second
  // describes the inverse and counts the class at the other end.
  NumInst->setText(instances(ends.class2));
  TypeName->setText(text(fullTypeName(linkType)));
  TypeId->setText(QStringLiteral("Id:") + number(linkType));
  NumInst2->setText(instances(ends.class1));
  TypeName2->setText(text(fullTypeName(ends.inverse)));
  TypeId2->setText(QStringLiteral("Id:") + number(ends.inverse));
  const bool fromSide1 = singlePartner(ends.cardinality1);
  const int32_t rowClass = fromSide1 ? ends.class1 : ends.class2;
  const int32_t partnerClass = fromSide1 ? ends.class2 : ends.class1;
  const int32_t followed = fromSide1 ? linkType : ends.inverse;
  const std::vector<int32_t> objects = objectsOf(rowClass);
  std::vector<std::vector<QString>> cells;
  // Starting at 1 keeps one partner column even when no object has a link. With rows of 2, 0 and 5
  // partners it ends at 5, which makes 6 columns, and fillRows pads the shorter rows.
  size_t widest = 1;
  for (int32_t object : objects) {
    std::vector<QString>& row = cells.emplace_back();
    for (int32_t partner : partnersOf(object, followed)) row.push_back(number(partner));
    widest = std::max(widest, row.size());
  }
  const int columns = static_cast<int>(widest) + 1;
  fillRows(text(fullTypeName(rowClass)), objects, columns, cells);
  filling_ = true;
  // Each partner column repeats the same heading, since they hold partners of one class.
  for (int column = 1; column < columns; ++column) setCell(0, column, text(fullTypeName(partnerClass)));
  filling_ = false;
}

// Grid positions are turned back into repository ones by subtracting the heading row and the
// identifier column: column 2, row 3 is the second property type of the object at index 2. This
// holds while the repository lists objects and property types in the order in which the grid was
// filled.
void TViewInstances::InstanceGridSetEditText(int column, int row, const QString& value) {
  const std::vector<int32_t> propertyTypes = takeIds(GetPropertyTypeIdList(cls_));
  // Row 0 and column 0 are headings and identifiers, so a change there stores nothing.
  if (column < 1 || row < 1 || column > static_cast<int>(propertyTypes.size())) return;
  const int32_t propertyType = propertyTypes[static_cast<size_t>(column - 1)];
  const int32_t object = GetObjectIdByIndex(cls_, row - 1);
  const WideString wide = platform::fromQString(value);
  // An empty text skips the check and is stored as it is; any other must pass CheckPropertyValue,
  // where 0 means refused.
  if (wide.empty() || CheckPropertyValue(propertyType, wide.c_str()) != 0) {
    AddProperty(object, propertyType, wide.c_str());
  }
  // Setting the text raises itemChanged again; without the flag the handler would call itself for
  // its own correction.
  filling_ = true;
  InstanceGrid->item(row, column)->setText(text(valueOf(object, propertyType)));
  filling_ = false;
}

namespace {

// For a link type the properties flag makes no difference, and the form gets class 0 because
// ShowLinkType works from the identifier it is passed.
void show(int32_t classCode, int32_t id, bool properties) {
  const bool isClass = classCode == kBoxClassCode;
  TViewInstances form(nullptr, isClass && properties, isClass ? id : 0);
  if (!isClass) {
    form.ShowLinkType(id);
  } else if (properties) {
    form.ShowClassProperties();
  } else {
    form.ShowClassLinks();
  }
  platform::showModal(form);
}

}  // namespace

void ShowInstanceProperties(int32_t classCode, int32_t id) { show(classCode, id, true); }

void ShowInstanceLinks(int32_t classCode, int32_t id) { show(classCode, id, false); }

}  // namespace host
