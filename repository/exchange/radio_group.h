#pragma once
// A captioned group of radio buttons that answers the index of its checked item, as the
// dialogs of the import and export expect of a radio group.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, std::initializer_list<const char*> items, QWidget* parent)
      : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    int index = 0;
    for (const char* item : items) {
      auto* button = new QRadioButton(QString::fromUtf8(item), this);
      buttons_->addButton(button, index++);
      layout->addWidget(button);
    }
  }

  int ItemIndex() const { return buttons_->checkedId(); }
  void SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
  }
  QRadioButton* Item(int index) const { return static_cast<QRadioButton*>(buttons_->button(index)); }
  // Called with the item's index when the user clicks one.
  template <typename Handler>
  void OnClick(QObject* context, Handler handler) {
    connect(buttons_, &QButtonGroup::idClicked, context, handler);
  }

 private:
  QButtonGroup* buttons_;
};
