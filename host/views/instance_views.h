#pragma once
// Modal grids of the repository's data behind a class or a link type: a class's instances
// with their attribute values (editable) or their single-valued links, or a link type's links.
#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace host {

class TViewInstances final : public QDialog {
 public:
  TViewInstances(QWidget* owner, bool editable, int32_t cls);

  void ShowClassProperties();
  void ShowClassLinks();
  void ShowLinkType(int32_t linkType);
  // Stores an edited cell once its edit ends; a value the repository refuses is reported by
  // it, and the cell shows the stored value again either way.
  void InstanceGridSetEditText(int column, int row, const QString& value);

  QLabel* TypeName = nullptr;
  QLabel* TypeId = nullptr;
  QLabel* NumInst = nullptr;
  QLabel* TypeName2 = nullptr;
  QLabel* TypeId2 = nullptr;
  QLabel* NumInst2 = nullptr;
  QPushButton* OKButton = nullptr;
  QTableWidget* InstanceGrid = nullptr;

 private:
  void classHeader();
  void setCell(int row, int column, const QString& text, bool editable = false);
  // Rows of the objects' identifiers under the corner text, with the cells of each row.
  void fillRows(const QString& corner, const std::vector<int32_t>& objects, int columns,
                const std::vector<std::vector<QString>>& cells);

  int32_t cls_;
  bool editable_;
  bool filling_ = false;
};

// Class code 9 (a box) stands for a class, any other for a link type.
void ShowInstanceProperties(int32_t classCode, int32_t id);
void ShowInstanceLinks(int32_t classCode, int32_t id);

}  // namespace host
