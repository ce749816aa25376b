#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

namespace gavelon {

// The item number entry. A paste or drop longer than the entry holds would be cut at its
// maxLength without a word; such a text is handed on whole instead, and the entry keeps what
// it had.
class ItemNumberField : public QLineEdit {
    Q_OBJECT

public:
    explicit ItemNumberField(QWidget* parent = nullptr);

signals:
    void TooLongForTheEntry(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Hands the text on when it would not fit in place of the selection; false when it fits.
    bool HandedOn(const QString& text);
    bool ClipboardHandedOn(QClipboard::Mode mode);
};

}  // namespace gavelon
