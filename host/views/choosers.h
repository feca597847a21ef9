#pragma once
// The small modal choosers of the metamodel and profile windows.
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QListWidget;

namespace host {

class TMyMDIForm;

// A list to choose one item from, with "OK" and "Cancel".
class TChooseFromList final : public QDialog {
 public:
  TChooseFromList(const char* formName, const QString& caption, QSize size, const char* listName,
                  const QStringList& items);

  // The chosen item's position after "OK"; -1 when cancelled or nothing was selected.
  int chosen() const;

  QListWidget* List = nullptr;
};

// A GraphDiagramType of the project, chosen by caption; 0 when none was chosen.
int32_t ChooseProfileDiagramType();
// Lets the user pick a box of the metamodel window by its text; the box becomes the active
// symbol and is scrolled into view.
void MetamodelFind1Click(TMyMDIForm& window);

}  // namespace host
