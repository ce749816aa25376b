#pragma once

#include <QFont>
#include <QRect>

namespace gavelon {

// Converts positions given in dialog units (a quarter of the font's average character width
// across, an eighth of its height down) into pixels for a font.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};

}  // namespace gavelon
