#pragma once
// Sizes of the tree's node texts, kept from one rebuild to the next. The tree is rebuilt after
// every command that may change the project, and its column is as wide as its widest name:
// measuring every name anew (shaping and laying out its text) is most of a rebuild, while the
// names mostly stay as they were.
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

namespace vltree {

class NameSizeDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  mutable QHash<QString, QSize> sizes_;
  mutable QFont font_;
  mutable const QStyle* style_ = nullptr;
};

}  // namespace vltree
