/*
 * Translates finished English texts from the core by looking them up, since they arrive as plain
 * strings without a translation key. A text is first sought whole in a table of fixed texts, then
 * tried against a few sentence patterns whose changing parts are translated in the same way and
 * put back. What neither step knows comes back in English. The table and the compiled expressions
 * are built on first use and kept.
 */
#include "ui/window/CoreTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <iterator>
#include <vector>

#include "ui/window/QtText.h"

namespace gavelon {
namespace {

// Word for word as the core writes them; a text changed there falls back to English.
constexpr const char* Known[] = {
    // Column titles.
    QT_TRANSLATE_NOOP("core", "Item Number"),
    QT_TRANSLATE_NOOP("core", "Item Name"),
    QT_TRANSLATE_NOOP("core", "End Time"),
    QT_TRANSLATE_NOOP("core", "Currency"),
    QT_TRANSLATE_NOOP("core", "Bid"),
    QT_TRANSLATE_NOOP("core", "Number of Bids"),
    QT_TRANSLATE_NOOP("core", "Reserve Met"),
    QT_TRANSLATE_NOOP("core", "Buy It Now"),
    QT_TRANSLATE_NOOP("core", "Shipping"),
    QT_TRANSLATE_NOOP("core", "Seller"),
    QT_TRANSLATE_NOOP("core", "Seller Reputation"),
    QT_TRANSLATE_NOOP("core", "Time Left"),
    QT_TRANSLATE_NOOP("core", "My Max"),
    QT_TRANSLATE_NOOP("core", "Note"),
    QT_TRANSLATE_NOOP("core", "Site"),
    QT_TRANSLATE_NOOP("core", "Total"),
    // Cells.
    QT_TRANSLATE_NOOP("core", "N/A"),
    QT_TRANSLATE_NOOP("core", "Indefinite"),
    QT_TRANSLATE_NOOP("core", "Ended"),
    QT_TRANSLATE_NOOP("core", "Sold"),
    QT_TRANSLATE_NOOP("core", "Not sold"),
    QT_TRANSLATE_NOOP("core", "Bought"),
    QT_TRANSLATE_NOOP("core", "FREE"),
    QT_TRANSLATE_NOOP("core", "Yes"),
    QT_TRANSLATE_NOOP("core", "No"),
    QT_TRANSLATE_NOOP("core", "No Reserve"),
    QT_TRANSLATE_NOOP("core", "Not read yet"),
    QT_TRANSLATE_NOOP("core", "No longer on eBay"),
    QT_TRANSLATE_NOOP("core", "Reading…"),
    QT_TRANSLATE_NOOP("core", "above your maximum"),
    // Why a read failed.
    QT_TRANSLATE_NOOP("core", "eBay could not be reached"),
    QT_TRANSLATE_NOOP("core", "eBay no longer shows this item"),
    QT_TRANSLATE_NOOP("core", "the page could not be read"),
    QT_TRANSLATE_NOOP("core", "eBay asked to wait"),
    QT_TRANSLATE_NOOP("core", "eBay refused the address"),
    QT_TRANSLATE_NOOP("core", "eBay sent the read to an address that is not a web page"),
    QT_TRANSLATE_NOOP("core", "eBay asked for a password, and none was given"),
    // Alerts.
    QT_TRANSLATE_NOOP("core", "Ends within 1 minute"),
    QT_TRANSLATE_NOOP("core", "The bid passed your maximum"),
    QT_TRANSLATE_NOOP("core", "The reserve was met"),
    // The eBay sites.
    QT_TRANSLATE_NOOP("core", "United States"),
    QT_TRANSLATE_NOOP("core", "Australia"),
    QT_TRANSLATE_NOOP("core", "Austria"),
    QT_TRANSLATE_NOOP("core", "Belgium (Dutch)"),
    QT_TRANSLATE_NOOP("core", "Belgium (French)"),
    QT_TRANSLATE_NOOP("core", "Canada"),
    QT_TRANSLATE_NOOP("core", "France"),
    QT_TRANSLATE_NOOP("core", "Germany"),
    QT_TRANSLATE_NOOP("core", "India"),
    QT_TRANSLATE_NOOP("core", "Ireland"),
    QT_TRANSLATE_NOOP("core", "Netherlands"),
    QT_TRANSLATE_NOOP("core", "Singapore"),
    QT_TRANSLATE_NOOP("core", "Spain"),
    QT_TRANSLATE_NOOP("core", "Switzerland"),
    QT_TRANSLATE_NOOP("core", "United Kingdom"),
};

// Sentences with words that change, each matched whole. The prefix is a cheap first test, as
// most texts passed here (prices, times left) match none. What changes is looked up in turn:
// a reason or a result is itself one of the core's texts; a number or a time passes as it is.
struct Pattern {
    // Plain text, not an expression. It must be how the sentence in english begins, or the pattern
    // is never tried.
    const char* prefix;
    // A regular expression for the whole text, with one or two groups for the parts that change.
    const char* english;
    // The translation key: %1 stands for the first group and %2 for the second, in whatever order
    // a translation puts them.
    const char* source;
};

// Tried in this order, and the first that matches wins. "Ended: Sold" is not a fixed text, so the
// second pattern captures "Sold", which is translated by itself and put into the translation of
// "Ended: %1".
constexpr Pattern Patterns[] = {
    {"Ends within ", "Ends within (\\d+) minutes",
     QT_TRANSLATE_NOOP("core", "Ends within %1 minutes")},
    {"Ended: ", "Ended: (.+)", QT_TRANSLATE_NOOP("core", "Ended: %1")},
    {"The last refresh failed: ", "The last refresh failed: (.+)\\.\\n(.*)",
     QT_TRANSLATE_NOOP("core", "The last refresh failed: %1.\n%2")},
    {"Last read ", "Last read (.+)\\.", QT_TRANSLATE_NOOP("core", "Last read %1.")},
    {"eBay asked to wait until ", "eBay asked to wait until (\\d\\d:\\d\\d)",
     QT_TRANSLATE_NOOP("core", "eBay asked to wait until %1")},
    {"Not read yet: ", "Not read yet: (.+)\\.", QT_TRANSLATE_NOOP("core", "Not read yet: %1.")},
};

const QHash<QString, const char*>& KnownTexts() {
    static const QHash<QString, const char*> known = [] {
        QHash<QString, const char*> table;
        table.reserve(static_cast<qsizetype>(std::size(Known)));
        for (const char* source : Known) {
            // The value is the literal itself, which translate() needs as its key; literals live
            // as long as the program, so keeping the pointer is fine. UTF-8 matters for texts such
            // as "Reading…".
            table.insert(QString::fromUtf8(source), source);
        }
        return table;
    }();
    return known;
}

// Kept in the order of Patterns, as Translated() uses one index for both.
const std::vector<QRegularExpression>& PatternExpressions() {
    static const std::vector<QRegularExpression> expressions = [] {
        std::vector<QRegularExpression> made;
        for (const Pattern& pattern : Patterns) {
            // Anchored at both ends, so a longer text that merely contains the sentence does not
            // match. The dot also takes line breaks, which lets the second group hold several
            // lines.
            made.emplace_back(
                QRegularExpression::anchoredPattern(QString::fromUtf8(pattern.english)),
                QRegularExpression::DotMatchesEverythingOption);
        }
        return made;
    }();
    return expressions;
}

// Calls itself for the captured parts. This ends because a captured part is shorter than its text,
// the prefix being left out. "The last refresh failed: eBay asked to wait until 14:30.\nLast read
// 14:02." gives two parts that each match a pattern of their own, and the times in them pass
// unchanged.
QString Translated(const QString& english) {
    // Whole texts come first: "Ends within 1 minute" is found here, while "Ends within 5 minutes"
    // goes on to the patterns.
    const auto found = KnownTexts().constFind(english);
    if (found != KnownTexts().constEnd()) {
        return QCoreApplication::translate("core", found.value());
    }
    for (std::size_t i = 0; i < std::size(Patterns); ++i) {
        // Also spares the expressions from being compiled until some text has a fitting prefix.
        if (!english.startsWith(QLatin1String(Patterns[i].prefix))) {
            continue;
        }
        const QRegularExpressionMatch match = PatternExpressions()[i].match(english);
        if (match.hasMatch()) {
            const QString text = QCoreApplication::translate("core", Patterns[i].source);
            // All at once: a word passed in may itself hold a "%2".
            const QString first = Translated(match.captured(1));
            // The last captured group is 1 for sentences with one changing part and 2 for the
            // failed refresh.
            return match.lastCapturedIndex() == 1 ? text.arg(first)
                                                  : text.arg(first, Translated(match.captured(2)));
        }
    }
    return english;
}

}  // namespace

QString CoreText(std::wstring_view text) {
    return Translated(FromWide(text));
}

}  // namespace gavelon
