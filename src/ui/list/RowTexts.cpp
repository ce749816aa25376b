/*
 * Turns a row's record into what the grid shows: titles, cell texts, sort values, tooltips and the
 * colour of the time left. CellText and CellSortValue go through the columns separately but must
 * agree on what is missing: a negative amount or count is unknown, zero is a real value, and fact
 * columns are held back while an item has no facts. Tooltips are put together from the health and
 * end time functions, which can also be called alone. Nothing is kept between calls, so the result
 * depends on the record, the locale and the installed translation.
 */
#include "ui/list/RowTexts.h"

#include <QCoreApplication>
#include <QDateTime>

#include <array>

#include "core/list/ListingResult.h"
#include "core/list/RowHealth.h"
#include "core/list/RowTexts.h"
#include "ui/detail/FactWords.h"
#include "ui/window/QtText.h"
#include "ui/window/SiteNames.h"

namespace gavelon {
namespace {

// The context must be the same as in the QT_TRANSLATE_NOOP marks below, or the titles would not be
// found. A text without a translation comes back as it is.
QString Tr(const char* text) {
    return QCoreApplication::translate("RowTexts", text);
}

// Indexed by column number, so the order must follow the column constants. A surplus title does
// not compile, but a missing one does and leaves a null pointer at the end. The macro only marks
// the texts for translation; ColumnTitle translates them when asked.
constexpr std::array<const char*, WatchListColumnCount> Titles{
    QT_TRANSLATE_NOOP("RowTexts", "Item Number"),
    QT_TRANSLATE_NOOP("RowTexts", "Item Name"),
    QT_TRANSLATE_NOOP("RowTexts", "End Time"),
    QT_TRANSLATE_NOOP("RowTexts", "Currency"),
    QT_TRANSLATE_NOOP("RowTexts", "Bid"),
    QT_TRANSLATE_NOOP("RowTexts", "Number of Bids"),
    QT_TRANSLATE_NOOP("RowTexts", "Reserve Met"),
    QT_TRANSLATE_NOOP("RowTexts", "Buy It Now"),
    QT_TRANSLATE_NOOP("RowTexts", "Shipping"),
    QT_TRANSLATE_NOOP("RowTexts", "Seller"),
    QT_TRANSLATE_NOOP("RowTexts", "Seller Reputation"),
    QT_TRANSLATE_NOOP("RowTexts", "Time Left"),
    QT_TRANSLATE_NOOP("RowTexts", "My Max"),
    QT_TRANSLATE_NOOP("RowTexts", "Note"),
    QT_TRANSLATE_NOOP("RowTexts", "Site"),
    QT_TRANSLATE_NOOP("RowTexts", "Total"),
    QT_TRANSLATE_NOOP("RowTexts", "Sells For"),
};

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t SecondsPerHour = 3600;

QString TwoDigits(std::int64_t value) {
    // Pads to two places with zeros: 5 becomes "05", while 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The currency as eBay wrote it right before the number.
QString Amount(const AuctionItem& item, double amount, const QLocale& locale) {
    // Two decimals whatever the amount: 12.5 with the unit "$" reads "$12.50" in an English
    // locale.
    return FromWide(item.CurrencyUnit) + locale.toString(amount, 'f', 2);
}

QString NotShown() {
    return Tr("N/A");
}

QString AmountOrNone(const AuctionItem& item, double amount, const QLocale& locale) {
    // Below zero means the amount is not known; 0 is an amount and is written out.
    return amount >= 0 ? Amount(item, amount, locale) : NotShown();
}

// An ended item's result, "Ended" while it is not known.
QString ResultWord(int result) {
    const QString words = ResultWords(result);
    return words.isEmpty() ? Tr("Ended") : words;
}

// Columns from "Item Name" to "Seller Reputation" and "Total" are facts read from eBay.
bool IsFactColumn(int column) {
    // This leans on the order of the column constants: a column added between these two ends
    // counts as a fact. The item number, My Max, the note and the site stay readable for an item
    // without facts.
    return (column >= ItemNameColumn && column < TimeLeftColumn) || column == TotalColumn;
}

}  // namespace

QString ColumnTitle(int column) {
    // A column outside the table gives an empty title rather than a read past the array.
    return column >= 0 && column < WatchListColumnCount
               ? Tr(Titles[static_cast<std::size_t>(column)])
               : QString();
}

// Facts must be set for any column, Choices for "My Max" and "Note"; neither is tested for null.
QString CellText(const RowRecord& record, int column, const QLocale& locale) {
    const AuctionItem& item = *record.Facts;
    // Tested before NoFacts, so during a first read the name says "Reading" while the other fact
    // columns show the text for no facts.
    if (column == ItemNameColumn && record.ReadingNow) {
        return Tr("Reading\u2026");
    }
    // No 0.00, FREE or Ended that could pass for facts.
    if (record.NoFacts && IsFactColumn(column)) {
        return FromWide(NoFactText);
    }
    switch (column) {
        case ItemNumberColumn:
            return FromWide(item.eBayItemNumber);
        case ItemNameColumn:
            return FromWide(item.ItemName);
        case EndTimeColumn:
            return FromWide(item.AuctionEndTime);
        case CurrencyColumn:
            return FromWide(item.CurrencyUnit);
        case BidColumn:
            return AmountOrNone(item, item.CurrentBid, locale);
        case NumberOfBidsColumn:
            return item.NumberOfBids >= 0 ? locale.toString(item.NumberOfBids) : NotShown();
        case ReserveMetColumn:
            return ReserveWords(item.ReserveMet);
        case BuyItNowColumn:
            return AmountOrNone(item, item.BuyItNowPrice, locale);
        case ShippingColumn:
            // Exactly 0 is free shipping, a negative value is unknown and gives "N/A", and 4.5 is
            // written as an amount.
            if (item.Shipping == 0) {
                return Tr("FREE");
            }
            return AmountOrNone(item, item.Shipping, locale);
        case SellerColumn:
            return FromWide(item.Seller);
        case SellerReputationColumn:
            return FromWide(item.SellerReputation);
        case TimeLeftColumn:
            // Not a fact column, so an item without facts gets here too and can be worded as "Not
            // read yet".
            return TimeLeftText(record.TimeLeft);
        case MyMaxColumn:
            // Without a maximum of the user's the cell stays blank; "N/A" is kept for values that
            // eBay did not show.
            return record.Choices->MyMax > 0 ? Amount(item, record.Choices->MyMax, locale)
                                             : QString();
        case NoteColumn:
            return FromWide(NoteCell(*record.Choices).Text);
        case SiteColumn:
            return SiteName(record.Site);
        case TotalColumn:
            // Both parts must be known. A bid of 10.00 with shipping 2.50 gives 12.50; with
            // shipping at -1 the sum would read 9.00, so "N/A" is shown.
            return item.CurrentBid >= 0 && item.Shipping >= 0
                       ? Amount(item, item.CurrentBid + item.Shipping, locale)
                       : NotShown();
        // "Sells For" ends here with an empty text; its value reaches the grid through the model's
        // SetSellsFor.
        default:
            return {};
    }
}

// Columns of plain text have no case below and return nothing, which leaves them ordered by their
// text.
std::optional<double> CellSortValue(const RowRecord& record, int column) {
    const AuctionItem& item = *record.Facts;
    // The end orders both time columns, read or not.
    if (column == EndTimeColumn || column == TimeLeftColumn) {
        // Has to come before the NoFacts test, since "End Time" is a fact column and would lose
        // its value there.
        return static_cast<double>(item.TimeInSeconds);
    }
    if (record.NoFacts && IsFactColumn(column)) {
        return std::nullopt;
    }
    // An unknown amount gives no value instead of -1, which would sort it below a true 0.00.
    const auto amount = [](double value) {
        return value >= 0 ? std::optional<double>(value) : std::nullopt;
    };
    switch (column) {
        case BidColumn:
            return amount(item.CurrentBid);
        case NumberOfBidsColumn:
            return item.NumberOfBids >= 0 ? std::optional<double>(item.NumberOfBids) : std::nullopt;
        case BuyItNowColumn:
            return amount(item.BuyItNowPrice);
        case ShippingColumn:
            return amount(item.Shipping);
        case SellerReputationColumn:
            // The reputation is text, in which "1000" would sort before "900"; the count taken
            // from it sorts as a number.
            return ReputationCount(item.SellerReputation);
        case MyMaxColumn:
            return record.Choices->MyMax > 0 ? std::optional<double>(record.Choices->MyMax)
                                             : std::nullopt;
        case TotalColumn:
            return item.CurrentBid >= 0 && item.Shipping >= 0
                       ? std::optional<double>(item.CurrentBid + item.Shipping)
                       : std::nullopt;
        default:
            return std::nullopt;
    }
}

// Only a counting item uses SecondsLeft; for the other kinds the kind alone, or the result with
// it, decides the words.
QString TimeLeftText(const TimeLeftValue& value) {
    const std::int64_t left = value.SecondsLeft;
    switch (value.Kind) {
        case TimeLeftKind::NoEnd:
            return NotShown();
        case TimeLeftKind::Indefinite:
            return Tr("Indefinite");
        case TimeLeftKind::Ended:
            return ResultWord(value.Result);
        case TimeLeftKind::NeverRead:
            return Tr("Not read yet");
        case TimeLeftKind::NoLongerShown:
            return Tr("No longer on eBay");
        case TimeLeftKind::Counting:
            break;
    }
    // 183845 seconds are 2 days, 3 hours, 4 minutes and 5 seconds, shown as "2d 03h 04m". The
    // largest unit picks the format, and the smaller ones are dropped: 11045 gives "03h 04m" and
    // 245 gives "04m 05s".
    const std::int64_t hours = left % SecondsPerDay / SecondsPerHour;
    const std::int64_t minutes = left % SecondsPerHour / 60;
    if (left >= SecondsPerDay) {
        return QStringLiteral("%1d %2h %3m")
            .arg(QString::number(left / SecondsPerDay), TwoDigits(hours), TwoDigits(minutes));
    }
    if (left >= SecondsPerHour) {
        return QStringLiteral("%1h %2m").arg(TwoDigits(hours), TwoDigits(minutes));
    }
    return QStringLiteral("%1m %2s").arg(TwoDigits(minutes), TwoDigits(left % 60));
}

Rgb UrgencyColour(Urgency urgency) {
    switch (urgency) {
        case Urgency::Calm:
            return BlackText;
        case Urgency::LastHour:
            return RedText;
        case Urgency::Indefinite:
            return DarkBlueText;
        case Urgency::Over:
            // Leaves the switch for the grey below, which also serves a value outside the enum.
            break;
    }
    return GreyText;
}

// The reasons start in lower case or with a name and have no full stop, because HealthTip sets
// them into its own sentences.
QString FailureReasonText(RefreshOutcome outcome, std::int64_t heldUntil) {
    switch (outcome) {
        case RefreshOutcome::Read:
            return {};
        case RefreshOutcome::Unreachable:
            return Tr("eBay could not be reached");
        case RefreshOutcome::NoLongerShown:
            return Tr("eBay no longer shows this item");
        case RefreshOutcome::Unreadable:
            return Tr("the page could not be read");
        case RefreshOutcome::AskedToWait: {
            // The time is named only if there is an instant and it yields a text; otherwise the
            // shorter wording is used, so no sentence ends in an empty "until".
            const QString until =
                heldUntil > 0 ? FromWide(LocalHoursAndMinutes(heldUntil)) : QString();
            return until.isEmpty() ? Tr("eBay asked to wait")
                                   : Tr("eBay asked to wait until %1").arg(until);
        }
        case RefreshOutcome::AddressRefused:
            return Tr("eBay refused the address");
        case RefreshOutcome::RedirectRefused:
            return Tr("eBay sent the read to an address that is not a web page");
        case RefreshOutcome::AccessRefused:
            return Tr("eBay asked for a password, and none was given");
    }
    return {};
}

QString HealthTip(const RowHealthState& health, std::size_t site) {
    const QString readText =
        health.LastRead > 0 ? Tr("Last read %1.").arg(FromWide(EbayTimeText(health.LastRead, site)))
                            : QString();
    // With no failure the tip is the last read alone, which is empty for an item never read.
    if (!health.Failed()) {
        return readText;
    }
    // Outcome is read without a test of its own, so Failed() must be true only when an outcome is
    // set.
    const QString reason = FailureReasonText(*health.Outcome, health.HeldUntil);
    // After an earlier good read the tip has two lines, the failure and then the last read, so the
    // user sees how old the shown facts are.
    return health.LastRead > 0 ? Tr("The last refresh failed: %1.\n%2").arg(reason, readText)
                               : Tr("Not read yet: %1.").arg(reason);
}

QString LocalEndTip(std::int64_t endInstant, const QLocale& locale) {
    if (endInstant <= 0) {
        return {};
    }
    // fromSecsSinceEpoch gives local time unless told otherwise, which is what the tip promises.
    const QDateTime end = QDateTime::fromSecsSinceEpoch(endInstant);
    return Tr("Ends %1 (local time)")
        .arg(locale.toString(end, QStringLiteral("d MMM yyyy HH:mm:ss")));
}

QString CellTip(const RowRecord& record, int column) {
    switch (column) {
        case ItemNumberColumn:
            return HealthTip(record.Health, record.Site);
        case EndTimeColumn:
            // Without facts the end is not told here, although CellSortValue still orders by it.
            return record.NoFacts ? QString() : LocalEndTip(record.Facts->TimeInSeconds);
        case BidColumn:
            return record.AboveMyMax ? Tr("above your maximum") : QString();
        default:
            return {};
    }
}

}  // namespace gavelon
