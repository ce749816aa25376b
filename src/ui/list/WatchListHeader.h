#pragma once

#include <QHeaderView>

namespace gavelon {

// The grid's title row: white bold titles on green that wrap inside their column, the sorted
// one with an arrow under it. Its height
// is set from outside, from the height the wrapped titles need.
class WatchListHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit WatchListHeader(QWidget* parent = nullptr);

    // The width of the longest word of the section's title, padding included.
    int TitleWordWidth(int section) const;
    // The height that the wrapped titles need at the sections' current widths.
    int WrappedTitleHeight() const;
    void SetHeight(int height);

    QSize sizeHint() const override;
    // A button is down on the titles: a section resized now is dragged by the user.
    bool Pressed() const { return m_pressed; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString Title(int section) const;

    int m_height = 0;
    bool m_pressed = false;
};

}  // namespace gavelon
