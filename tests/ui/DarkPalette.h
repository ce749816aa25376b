/*
 * Builds a dark and a light palette from fixed colours, so that widgets can be given either one
 * whatever the desktop's theme.
 */
#pragma once

#include <QPalette>

namespace gavelon::testing {

// A dark desktop theme's palette, as dark themes set them.
inline QPalette DarkPalette() {
    QPalette palette;
    // Without a colour group, setColor sets the role for active, inactive and disabled widgets
    // alike.
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(35, 35, 35));
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    return palette;
}

// Sets three roles only; the others, WindowText among them, stay as the default QPalette has them.
inline QPalette LightPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(239, 239, 239));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

}  // namespace gavelon::testing
