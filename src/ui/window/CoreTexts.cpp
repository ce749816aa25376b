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
    // Why a read failed, and why the list is not saved.
    QT_TRANSLATE_NOOP("core", "eBay could not be reached"),
    QT_TRANSLATE_NOOP("core", "eBay no longer shows this item"),
    QT_TRANSLATE_NOOP("core", "the page could not be read"),
    QT_TRANSLATE_NOOP("core", "eBay asked to wait"),
    QT_TRANSLATE_NOOP("core", "eBay refused the address"),
    QT_TRANSLATE_NOOP("core", "eBay sent the read to an address that is not a web page"),
    QT_TRANSLATE_NOOP("core", "eBay asked for a password, and none was given"),
    QT_TRANSLATE_NOOP("core", "the watch list file is locked by another program"),
    QT_TRANSLATE_NOOP("core", "the watch list file cannot be written"),
    QT_TRANSLATE_NOOP("core",
                      "the watch list file refused them (another program may have written rows "
                      "under the same ids)"),
    QT_TRANSLATE_NOOP("core", "the watch list file is open in another Gavelon"),
    QT_TRANSLATE_NOOP("core", "page"),
    QT_TRANSLATE_NOOP("core", "API"),
    // Messages.
    QT_TRANSLATE_NOOP("core", "Please enter a valid eBay item number."),
    QT_TRANSLATE_NOOP("core", "Auction item is already in your watch list."),
    QT_TRANSLATE_NOOP("core", "Delete the selected auctions from the list?"),
    QT_TRANSLATE_NOOP("core", "The auction item could not be saved in your watch list."),
    QT_TRANSLATE_NOOP("core", "The auction item could not be removed from your watch list."),
    QT_TRANSLATE_NOOP("core",
                      "The watch list file was replaced by another program; Gavelon goes on "
                      "with the list it opened and will not write to the new file."),
    QT_TRANSLATE_NOOP("core", "Can not create database"),
    QT_TRANSLATE_NOOP("core",
                      "eBay rejected the developer keys (client id and secret). Gavelon goes on "
                      "reading the item pages; check the keys in Preferences."),
    // The status bar's clock.
    QT_TRANSLATE_NOOP("core", "Reading eBay time…"),
    QT_TRANSLATE_NOOP("core", "eBay time not read: counting with this computer's clock"),
    QT_TRANSLATE_NOOP("core",
                      "eBay time not taken: its time page's two times disagree; counting with "
                      "this computer's clock"),
    QT_TRANSLATE_NOOP("core",
                      "Times left count from eBay's official time, read at start-up, confirmed "
                      "by the date eBay's server sent with it and counted on since."),
    QT_TRANSLATE_NOOP("core",
                      "Times left count from eBay's official time, read at start-up and counted "
                      "on since. Nothing confirmed it, but it is within an hour of this "
                      "computer's clock."),
    QT_TRANSLATE_NOOP("core",
                      "eBay's official time page gave two times that are not the same instant, "
                      "so the clock was set from the date eBay's server sent with its answer "
                      "(to the second), which is within an hour of this computer's clock."),
    QT_TRANSLATE_NOOP("core",
                      "eBay's official time page gave no time to take, so the clock was set "
                      "from the date eBay's server sent with its answer (to the second), which "
                      "is within an hour of this computer's clock."),
    QT_TRANSLATE_NOOP("core",
                      "eBay's official time page gave two times that are not the same instant, "
                      "and nothing else told eBay's time. Times left count from this computer's "
                      "clock."),
    QT_TRANSLATE_NOOP("core",
                      "A single eBay time more than an hour from this computer's clock, with no "
                      "second one to confirm it, is more likely wrong than the computer. Times "
                      "left count from this computer's clock."),
    QT_TRANSLATE_NOOP("core",
                      "eBay's official time is being read; until then times left count from "
                      "this computer's clock and no alert is raised."),
    QT_TRANSLATE_NOOP("core",
                      "eBay's official time could not be read. Times left count from this "
                      "computer's clock, which may differ from eBay's by some seconds or "
                      "minutes."),
    // Alerts.
    QT_TRANSLATE_NOOP("core", "Ends within 1 minute"),
    QT_TRANSLATE_NOOP("core", "The bid passed your maximum"),
    QT_TRANSLATE_NOOP("core", "The reserve was met"),
    // Imports refused.
    QT_TRANSLATE_NOOP("core", "The file is not a list exported as JSON; nothing was imported."),
    QT_TRANSLATE_NOOP("core", "The file is larger than 16 MB; nothing was imported."),
    QT_TRANSLATE_NOOP("core",
                      "The file is not text (it may be UTF-16 or binary); nothing was imported. "
                      "Save it as UTF-8 text and import it again."),
    QT_TRANSLATE_NOOP("core",
                      "The file is not UTF-8 text; nothing was imported. Save it as UTF-8 and "
                      "import it again."),
    QT_TRANSLATE_NOOP("core", "The file has more than 100,000 lines; nothing was imported."),
    QT_TRANSLATE_NOOP("core", "The file cannot be read; nothing was imported."),
    QT_TRANSLATE_NOOP("core", "The file nests deeper than 32 levels; nothing was imported."),
    QT_TRANSLATE_NOOP("core", "The file has a NUL character in a text; nothing was imported."),
    // Why the watch list file cannot be read.
    QT_TRANSLATE_NOOP("core", "it is not a database"),
    QT_TRANSLATE_NOOP("core", "it is damaged"),
    QT_TRANSLATE_NOOP("core", "it holds no watch list"),
    QT_TRANSLATE_NOOP("core", "you may not read it"),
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
    const char* prefix;
    const char* english;
    const char* source;
};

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
    {"Not read yet: ", "Not read yet: (.+)", QT_TRANSLATE_NOOP("core", "Not read yet: %1")},
    {"Not saved yet: ", "Not saved yet: (.+)", QT_TRANSLATE_NOOP("core", "Not saved yet: %1")},
    {"The file's quoting ", "The file's quoting is broken at line (\\d+); nothing was imported\\.",
     QT_TRANSLATE_NOOP("core", "The file's quoting is broken at line %1; nothing was imported.")},
    {"The file has a number ",
     "The file has a number too large to read \\((.+)\\); nothing was imported\\.",
     QT_TRANSLATE_NOOP("core",
                       "The file has a number too large to read (%1); nothing was imported.")},
    {"The watch list file ",
     "The watch list file (.+) cannot be read: (.+)\\.\\nIt is left as it is\\. Start a new, "
     "empty list in its place, keeping the unreadable file as (.+)\\?\\nIf not, nothing is "
     "saved in this run\\.",
     QT_TRANSLATE_NOOP("core",
                       "The watch list file %1 cannot be read: %2.\nIt is left as it is. Start a "
                       "new, empty list in its place, keeping the unreadable file as %3?\nIf "
                       "not, nothing is saved in this run.")},
    {"The watch list file ",
     "The watch list file (.+) could not be kept as (.+), so no new list was started; nothing "
     "is saved in this run\\.",
     QT_TRANSLATE_NOOP("core",
                       "The watch list file %1 could not be kept as %2, so no new list was "
                       "started; nothing is saved in this run.")},
    {"Gavelon cannot keep ",
     "Gavelon cannot keep the watch list in (.+), as you may not write there; it uses the list "
     "in (.+) instead\\.",
     QT_TRANSLATE_NOOP("core",
                       "Gavelon cannot keep the watch list in %1, as you may not write there; it "
                       "uses the list in %2 instead.")},
};

const QHash<QString, const char*>& KnownTexts() {
    static const QHash<QString, const char*> known = [] {
        QHash<QString, const char*> table;
        table.reserve(static_cast<qsizetype>(std::size(Known)));
        for (const char* source : Known) {
            table.insert(QString::fromUtf8(source), source);
        }
        return table;
    }();
    return known;
}

const std::vector<QRegularExpression>& PatternExpressions() {
    static const std::vector<QRegularExpression> expressions = [] {
        std::vector<QRegularExpression> made;
        for (const Pattern& pattern : Patterns) {
            made.emplace_back(
                QRegularExpression::anchoredPattern(QString::fromUtf8(pattern.english)),
                QRegularExpression::DotMatchesEverythingOption);
        }
        return made;
    }();
    return expressions;
}

QString Translated(const QString& english) {
    const auto found = KnownTexts().constFind(english);
    if (found != KnownTexts().constEnd()) {
        return QCoreApplication::translate("core", found.value());
    }
    for (std::size_t i = 0; i < std::size(Patterns); ++i) {
        if (!english.startsWith(QLatin1String(Patterns[i].prefix))) {
            continue;
        }
        const QRegularExpressionMatch match = PatternExpressions()[i].match(english);
        if (match.hasMatch()) {
            const QString text = QCoreApplication::translate("core", Patterns[i].source);
            // All at once: a path may itself hold a "%2".
            const QString first = Translated(match.captured(1));
            switch (match.lastCapturedIndex()) {
                case 1:
                    return text.arg(first);
                case 2:
                    return text.arg(first, Translated(match.captured(2)));
                default:
                    return text.arg(first, Translated(match.captured(2)),
                                    Translated(match.captured(3)));
            }
        }
    }
    return english;
}

}  // namespace

QString CoreText(std::wstring_view text) {
    return Translated(FromWide(text));
}

}  // namespace gavelon
