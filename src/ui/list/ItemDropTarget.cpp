/*
 * Filters a widget's drag and drop events: a drag is accepted while it carries text that is not
 * blank, and the drop hands that text to the callback. Other events pass on.
 */
#include "ui/list/ItemDropTarget.h"

#include <QDropEvent>
#include <QUrl>

namespace gavelon {

QString DroppedItemText(const QMimeData& data) {
    // Addresses are preferred to text when the data has both.
    if (data.hasUrls()) {
        QStringList addresses;
        for (const QUrl& url : data.urls()) {
            addresses << url.toString();
        }
        return addresses.join(QLatin1Char('\n'));
    }
    return data.hasText() ? data.text() : QString();
}

// The target is the filter's parent and deletes it.
ItemDropTarget::ItemDropTarget(QWidget& target, std::function<void(const QString&)> dropped)
    : QObject(&target), m_dropped(std::move(dropped)) {
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

bool ItemDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves
            // both.
            auto* drag = static_cast<QDropEvent*>(event);
            const QMimeData* data = drag->mimeData();
            if (data != nullptr && !DroppedItemText(*data).trimmed().isEmpty()) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            // True keeps the target's own handlers from seeing the drag.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString text =
                drop->mimeData() != nullptr ? DroppedItemText(*drop->mimeData()) : QString();
            if (text.trimmed().isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            m_dropped(text);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace gavelon
