/*
 * Gives an eBay site's name in the window's language. The English names stand in one table in the
 * site table's order, marked for the translation tools, and each call looks its name up in the
 * translations installed at that moment.
 */
#include "ui/window/SiteNames.h"

#include <QCoreApplication>

#include <array>

#include "base/SiteTable.h"

namespace gavelon {
namespace {

// In SiteTable's order.
constexpr std::array<const char*, SiteCount> Names{
    QT_TRANSLATE_NOOP("SiteNames", "United States"),
    QT_TRANSLATE_NOOP("SiteNames", "Australia"),
    QT_TRANSLATE_NOOP("SiteNames", "Austria"),
    QT_TRANSLATE_NOOP("SiteNames", "Belgium (Dutch)"),
    QT_TRANSLATE_NOOP("SiteNames", "Belgium (French)"),
    QT_TRANSLATE_NOOP("SiteNames", "Canada"),
    QT_TRANSLATE_NOOP("SiteNames", "France"),
    QT_TRANSLATE_NOOP("SiteNames", "Germany"),
    QT_TRANSLATE_NOOP("SiteNames", "India"),
    QT_TRANSLATE_NOOP("SiteNames", "Ireland"),
    QT_TRANSLATE_NOOP("SiteNames", "Netherlands"),
    QT_TRANSLATE_NOOP("SiteNames", "Singapore"),
    QT_TRANSLATE_NOOP("SiteNames", "Spain"),
    QT_TRANSLATE_NOOP("SiteNames", "Switzerland"),
    QT_TRANSLATE_NOOP("SiteNames", "United Kingdom"),
};

}  // namespace

// Row 14 gives "United Kingdom"; a row at or past the table's end gives an empty string.
QString SiteName(std::size_t site) {
    return site < Names.size() ? QCoreApplication::translate("SiteNames", Names[site]) : QString();
}

}  // namespace gavelon
