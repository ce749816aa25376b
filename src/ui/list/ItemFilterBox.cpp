/*
 * A line edit in which Esc first empties the text.
 */
#include "ui/list/ItemFilterBox.h"

#include <QKeyEvent>

namespace gavelon {

ItemFilterBox::ItemFilterBox(QWidget* parent) : QLineEdit(parent) {
    setPlaceholderText(tr("Filter: number, name, seller or note"));
    setClearButtonEnabled(true);
    setToolTip(tr("Shows the items that contain every word typed (Ctrl+F)"));
}

void ItemFilterBox::keyPressEvent(QKeyEvent* event) {
    // An empty box leaves Esc to the base class, so a second press is not swallowed here.
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace gavelon
