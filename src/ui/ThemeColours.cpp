#include "ui/ThemeColours.h"

#include "ui/QtText.h"

namespace gavelon {

namespace {

constexpr int MidGrey = 128;

// A mark's colour over the dark base: a quarter of it, enough to tell, not enough to glare.
QColor Tinted(Rgb mark, const QColor& base) {
    const QColor colour = ToQColor(mark);
    const auto mix = [](int over, int under) { return (over + 3 * under) / 4; };
    return QColor(mix(colour.red(), base.red()), mix(colour.green(), base.green()),
                  mix(colour.blue(), base.blue()));
}

}  // namespace

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < MidGrey;
}

QColor ShownBackground(Rgb background, const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return ToQColor(background);
    }
    if (background == OddRowBackground) {
        return palette.color(QPalette::Base);
    }
    if (background == EvenRowBackground) {
        return palette.color(QPalette::AlternateBase);
    }
    return Tinted(background, palette.color(QPalette::Base));
}

QColor ShownText(Rgb text, const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return ToQColor(text);
    }
    if (text == LinkText) {
        return palette.color(QPalette::Link);
    }
    if (text == GreyText) {
        return palette.color(QPalette::PlaceholderText);
    }
    if (text == RedText) {
        // Red on a dark base needs more light to be read.
        return QColor(255, 110, 110);
    }
    return palette.color(QPalette::Text);
}

}  // namespace gavelon
