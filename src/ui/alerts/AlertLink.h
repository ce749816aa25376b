#pragma once

#include <QLabel>

namespace gavelon {

// A text that behaves as a hyperlink: blue, underlined under the pointer, hand cursor, may wrap.
class AlertLink : public QLabel {
    Q_OBJECT

public:
    explicit AlertLink(const QString& text, QWidget* parent = nullptr);

signals:
    void Clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUnderlined(bool underlined);
    void SetColour(const QColor& colour);
};

}  // namespace gavelon
