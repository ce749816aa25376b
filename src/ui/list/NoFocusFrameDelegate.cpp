/*
 * Lets the base class fill in a cell's style option, then clears the focus bit it may have set.
 */
#include "ui/list/NoFocusFrameDelegate.h"

namespace gavelon {

void NoFocusFrameDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
}

}  // namespace gavelon
