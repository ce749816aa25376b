#pragma once

#include <QMimeData>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace gavelon {

// The text of a drop that may name items: the addresses of a text/uri-list, one a line, or
// else its plain text; empty when it has neither.
QString DroppedItemText(const QMimeData& data);

// Takes drops of addresses or text onto a widget and of its children that take none
// themselves, and hands their text on.
class ItemDropTarget : public QObject {
    Q_OBJECT

public:
    ItemDropTarget(QWidget& target, std::function<void(const QString&)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_dropped;
};

}  // namespace gavelon
