#pragma once

#include <QStyledItemDelegate>

namespace gavelon {

// Draws cells without the focus frame: the grid selects whole rows, a frame around one cell
// would only distract.
class NoFocusFrameDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace gavelon
