/*
 * Lets text that fits enter the field as usual and hands longer text whole to a signal instead of
 * having it cut. Paste by key, middle button and menu, and a drop, all go through HandedOn first;
 * the base class inserts the text only when it returns false.
 */
#include "ui/list/ItemNumberField.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

namespace gavelon {

ItemNumberField::ItemNumberField(QWidget* parent) : QLineEdit(parent) {}

bool ItemNumberField::HandedOn(const QString& text) {
    // The selection would be replaced, so it does not count: with a limit of 12 and 5 characters,
    // 2 of them selected, 9 new ones fit and 10 are handed on.
    if (text.size() + this->text().size() - selectedText().size() <= maxLength()) {
        return false;
    }
    emit TooLongForTheEntry(text);
    return true;
}

bool ItemNumberField::ClipboardHandedOn(QClipboard::Mode mode) {
    return HandedOn(QApplication::clipboard()->text(mode));
}

void ItemNumberField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly() &&
        ClipboardHandedOn(QClipboard::Clipboard)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the X11 selection.
void ItemNumberField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QApplication::clipboard()->supportsSelection() &&
        ClipboardHandedOn(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu's Paste, known by its words ("&Paste" and the shortcut after a tab).
void ItemNumberField::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // Translated in QLineEdit's own context, so that it matches the menu's words in the language
    // shown.
    const QString pasteWords = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteWords) {
            continue;
        }
        // The built-in paste is detached, or it would run beside the check below.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!ClipboardHandedOn(QClipboard::Clipboard)) {
                paste();
            }
        });
    }
    menu->exec(event->globalPos());
}

void ItemNumberField::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!isReadOnly() && data != nullptr && data->hasText() && HandedOn(data->text())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

}  // namespace gavelon
