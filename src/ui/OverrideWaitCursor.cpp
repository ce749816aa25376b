/*
 * Each End pops what one Begin pushed on Qt's override cursor stack.
 */
#include "ui/OverrideWaitCursor.h"

#include <QApplication>

namespace gavelon {

void OverrideWaitCursor::Begin() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void OverrideWaitCursor::End() {
    QApplication::restoreOverrideCursor();
}

}  // namespace gavelon
