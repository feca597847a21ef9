/*
 * Shows a diagram type's tools as buttons on the main control bar and reports a click to the main
 * transformation. The bar is built hidden, filled once by SetButtons, and then shown or hidden by
 * GoActive and GoInActive as its window gains or loses activity. Each button carries its tool's
 * object id as a property, which links the click to the repository.
 */
#include "palette/user_tool_bar.h"

#include <QLayout>
#include <QToolButton>

#include "head/command_chain.h"
#include "host/editor_metamodel.h"
#include "repository/oxu_rep.h"
#include "toolbar/control_bar.h"
#include "window/events.h"

namespace host {
namespace {

const char* const kTag = "Tag";

}  // namespace

TUserToolBar::TUserToolBar(QWidget* controlBar, QSize buttonSize) : QToolBar(controlBar), buttonSize_(buttonSize) {
  hide();
  setObjectName(QStringLiteral("UserToolBar"));
  setMovable(false);
  setIconSize(buttonSize);
  setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
  placeOnControlBar(controlBar, this);
}

TUserToolBar::~TUserToolBar() = default;

// The items must already have their ImageIndex from this image list. Buttons are appended to those
// present, so a second call would add the tools again.
void TUserToolBar::SetButtons(const std::vector<TToolbarItem>& items, const ImageList& images) {
  for (const TToolbarItem& item : items) {
    auto* button = new QToolButton(this);
    button->setProperty(kTag, item.Element);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIconSize(images.size());
    button->setIcon(QIcon(images.at(item.ImageIndex)));
    button->setToolTip(QString::fromStdU16String(item.Caption));
    if (item.ImageIndex < 0) {
      showCaption(*button, item.Caption);
    } else {
      button->setFixedSize(buttonSize_);
    }
    connect(button, &QToolButton::clicked, this, [this, button] { UserButtonClick(button); });
    addWidget(button);
  }
}

// A flat button with nothing on it would be found only by hovering over it: without its
// picture it shows its whole caption, as wide as the caption needs.
void TUserToolBar::showCaption(QToolButton& button, const WideString& caption) const {
  button.setToolButtonStyle(Qt::ToolButtonTextOnly);
  button.setText(QString::fromStdU16String(caption));
  button.setFixedHeight(buttonSize_.height());
  button.setMinimumWidth(buttonSize_.width());
}

// The event object is linked to its tool before the transformation is called, so the tool can be
// reached from the event when it runs. A tag of 0 names no tool and raises no event.
void TUserToolBar::UserButtonClick(QToolButton* button) {
  const int32_t tool = button->property(kTag).toInt();
  if (tool != 0) {
    const ToolSelectEventIds& ids = editorIds().toolSelectEvent;
    CreateLink(ids.tool, CreateEventObject(ids.cls), tool);
    VL_Mavo_CallTransformationMain();
  }
  button->setChecked(false);
}

void TUserToolBar::GoActive() {
  show();
  // Lays the control bar out at once instead of waiting for the next event.
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
}

void TUserToolBar::GoInActive() { hide(); }

std::vector<QToolButton*> TUserToolBar::Buttons() const {
  std::vector<QToolButton*> buttons;
  for (QToolButton* button : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Qt's own extension button is also a direct child of a tool bar; having no tag, it is left
    // out.
    if (button->property(kTag).isValid()) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace host
