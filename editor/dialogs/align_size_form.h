#pragma once
// "Align/Size": how the selected boxes are to be aligned and sized, shown on three sample
// boxes made from the first selected one.
#include <QDialog>
#include <array>
#include <cstdint>

class DiagramPreview;
class GEBox;
class GEDiagram;
class GESession;
class QButtonGroup;

class TAlignSizeForm final : public QDialog {
 public:
  TAlignSizeForm(QWidget* owner, int32_t backgroundColor, GEBox& templ, GESession& session);
  ~TAlignSizeForm() override;

  // The four chosen item indexes less one, as the diagram takes them: x alignment, y
  // alignment, width rule, height rule.
  std::array<int32_t, 4> Choices() const;
  GEBox& Sample(int32_t index) const { return *samples_[size_t(index)]; }

 private:
  QButtonGroup* AddGroup(const char* name, const QString& caption, const QStringList& items, int32_t column,
                         int32_t row, void (TAlignSizeForm::*handler)());
  void AlignVerticalClick();
  void AlignHorizontalClick();
  void SizeWidthClick();
  void SizeHeightClick();

  GESession& session_;
  GEDiagram* preview_ = nullptr;
  std::array<GEBox*, 3> samples_{};
  DiagramPreview* paintBox_ = nullptr;
  QButtonGroup* alignVertical_ = nullptr;
  QButtonGroup* alignHorizontal_ = nullptr;
  QButtonGroup* sizeWidth_ = nullptr;
  QButtonGroup* sizeHeight_ = nullptr;
};
