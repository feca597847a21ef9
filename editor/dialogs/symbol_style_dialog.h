#pragma once
// What the line and box style dialogs share: they restyle a copy of the symbol in a private
// preview diagram, never the symbol itself; the compartment grid with its in-place editors, the
// colour dialog with the module's custom colours, the picture and font choices and the preview.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "dialogs/style_tables.h"
#include "plano/objects.h"

class DiagramPreview;
class GECompartment;
class GEDiagram;
class GEGraphicalObject;
class GEGraphicalSymbol;
class GESession;
class QComboBox;
class QFormLayout;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

class TSymbolStyleDialog : public QDialog {
 public:
  ~TSymbolStyleDialog() override;

  // The copy that the session applies to the symbol on OK.
  GEGraphicalSymbol& PreviewSymbol() const { return *previewSymbol_; }
  GEDiagram& PreviewDiagram() const { return *preview_; }
  // The grid's columns and data rows as the user sees them (row 1 is the first compartment).
  QString CellText(int32_t column, int32_t row) const;
  int32_t DataRows() const;
  // Opens the in-place editor of a cell, as a click on it does.
  void OpenCellEditor(int32_t column, int32_t row);
  QComboBox& Prompter() const { return *prompter_; }
  QPushButton& FontButton() const { return *fontButton_; }

 protected:
  TSymbolStyleDialog(QWidget* owner, GEDiagram& diagram, GESession& session, StyledKind kind, const char* caption,
                    int32_t width, int32_t height);

  // Steps every constructor runs once the preview symbol exists.
  void FinishPreview(GEGraphicalSymbol& previewSymbol, const GEGraphicalSymbol& edited);
  QWidget& ShapeTab() const { return *shapeTab_; }
  GESession& Session() const { return session_; }
  bool Constructing() const { return constructing_; }
  void EndConstruction();
  void RepaintPreview();
  // Lays the preview symbol's compartments out again, refreshes and repaints.
  virtual void RearrangePreview();
  // The colour dialog with the caption; false when cancelled.
  bool PickColor(const QString& caption, int32_t& color);
  // A picture file the user chose and that can be read; an unreadable one has been reported.
  bool ChoosePicture(const WideString& current, WideString& file, int32_t& width, int32_t& height);
  // A labelled number field of 0 to `highest` in the form; its handler is connected by the caller.
  static QSpinBox* AddSpin(QFormLayout& form, const QString& label, const char* name, int32_t highest, int32_t value);
  // The pen fields of the main shape write the record and call `apply`; dash and break stay
  // both zero or both not.
  void ConnectMainPen(QSpinBox& width, QSpinBox& dash, QSpinBox& brk, std::function<void()> apply);

  TSymbolStyleRecord record_;
  int32_t diagramColor_ = 0;

 private:
  void BuildGrid(QWidget& tab);
  void FillGrid();
  void FillRow(int32_t row);
  void LayOutGridColumns();
  void ShowPrompter(int32_t column, int32_t row);
  void ShowFontButton(int32_t column, int32_t row);
  void PrompterChange(int index);
  void FontButtonClick();
  void ChooseCompartmentPicture(GECompartment& compartment);
  GECompartment* EditedCompartment() const;
  QString FontText(int32_t row) const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  GESession& session_;
  const CompartmentTables& tables_;
  GEDiagram* preview_ = nullptr;
  GEGraphicalSymbol* previewSymbol_ = nullptr;
  int32_t compartmentCount_ = 0;
  int32_t editColumn_ = 0;
  int32_t editRow_ = 1;
  QSize designedSize_;
  bool constructing_ = true;
  QTabWidget* tabs_ = nullptr;
  QWidget* shapeTab_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QComboBox* prompter_ = nullptr;
  QPushButton* fontButton_ = nullptr;
  DiagramPreview* paintBox_ = nullptr;
};
