#include "view/name_size_delegate.h"

#include <QWidget>

namespace vltree {

QSize NameSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QStyle* style = option.widget ? option.widget->style() : nullptr;
  // Another font or style measures differently: the kept sizes no longer hold.
  if (style != style_ || option.font != font_) {
    sizes_.clear();
    style_ = style;
    font_ = option.font;
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  const auto kept = sizes_.constFind(text);
  if (kept != sizes_.cend()) return *kept;
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  sizes_.insert(text, size);
  return size;
}

}  // namespace vltree
