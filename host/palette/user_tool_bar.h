#pragma once
// The tool bar of a diagram type's tools, on the main window's control bar. It shows while its
// window is active; pressing a button hands a ToolSelectEvent to the transformations.
#include <QToolBar>
#include <QToolButton>
#include <cstdint>
#include <vector>

#include "palette/palette_items.h"
#include "palette/pictures.h"

namespace host {

class TUserToolBar final : public QToolBar {
 public:
  TUserToolBar(QWidget* controlBar, QSize buttonSize);
  ~TUserToolBar() override;

  // The buttons read the tools in ascending number.
  void SetButtons(const std::vector<TToolbarItem>& items, const ImageList& images);
  void UserButtonClick(QToolButton* button);
  void GoActive();
  void GoInActive();
  std::vector<QToolButton*> Buttons() const;

 private:
  void showCaption(QToolButton& button, const WideString& caption) const;

  QSize buttonSize_;
};

}  // namespace host
