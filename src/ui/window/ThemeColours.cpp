#include "ui/window/ThemeColours.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ui/window/QtText.h"

namespace gavelon {

namespace {

constexpr int MidGrey = 128;
// WCAG AA for text of normal size.
constexpr double LeastContrast = 4.5;
// How strongly a mark's hue shows over a dark base (of 255): plainly another colour than a row.
constexpr int MarkSaturation = 200;
constexpr int MixSteps = 32;

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) +
           0.0722 * Channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Mixed(const QColor& from, const QColor& to, int step) {
    const auto mix = [step](int a, int b) { return a + (b - a) * step / MixSteps; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// The colour itself where it reads on each of `rows`; otherwise the first step towards black
// (on a light look) or white (on a dark one) that does.
QColor Readable(const QColor& colour, const QPalette& palette, std::initializer_list<Rgb> rows) {
    const QColor towards = IsDarkPalette(palette) ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 0; step < MixSteps; ++step) {
        const QColor tried = Mixed(colour, towards, step);
        if (std::all_of(rows.begin(), rows.end(), [&](Rgb row) {
                return Contrast(tried, ShownBackground(row, palette)) >= LeastContrast;
            })) {
            return tried;
        }
    }
    return towards;
}

// Every text stands on plain and alternate rows; the plain text is also the marked bid's.
QColor Readable(const QColor& colour, Rgb text, const QPalette& palette) {
    return text == BlackText ? Readable(colour, palette,
                                        {OddRowBackground, EvenRowBackground, AboveMyMaxBackground})
                             : Readable(colour, palette, {OddRowBackground, EvenRowBackground});
}

// A mark's colour over a dark base: its own hue, plainly coloured, as light as the base so that
// light text stays readable on it.
QColor DarkMark(Rgb mark, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor alternate = palette.color(QPalette::AlternateBase);
    const int lightness = std::clamp((base.lightness() + alternate.lightness()) / 2, 40, 100);
    return QColor::fromHsl(ToQColor(mark).hslHue(), MarkSaturation, lightness);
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
    return DarkMark(background, palette);
}

QColor ShownText(Rgb text, const QPalette& palette) {
    if (!IsDarkPalette(palette)) {
        return Readable(ToQColor(text), text, palette);
    }
    if (text == LinkText) {
        return Readable(palette.color(QPalette::Link), text, palette);
    }
    if (text == GreyText) {
        return Readable(palette.color(QPalette::PlaceholderText), text, palette);
    }
    if (text == RedText) {
        // Red on a dark base needs more light to be read.
        return Readable(QColor(255, 110, 110), text, palette);
    }
    return Readable(palette.color(QPalette::Text), BlackText, palette);
}

}  // namespace gavelon
