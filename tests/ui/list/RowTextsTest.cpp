// What the grid's cells say of a row's record: texts, sort values, tips and colours.
#include "ui/list/RowTexts.h"

#include <QBrush>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "FakeRowRecords.h"
#include "TimeZone.h"
#include "base/SiteTable.h"
#include "ui/window/QtText.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {
namespace {

using testing::Counting;

// The fixed moment the cases count from. Los Angeles is then eight hours behind UTC, so the same
// instant reads Mar-12-11 23:06:40 PST in the health tips below.
constexpr std::int64_t Now = 1'300'000'000;  // 2011-03-13 07:06:40 UTC

// The value keeps the result as a plain int, hence the cast. Without a result, as in the case
// "Ended", the text is just Ended; with one, the result's own words take its place.
TimeLeftValue EndedWith(AuctionResult result) {
    return {.Kind = TimeLeftKind::Ended, .Result = static_cast<int>(result)};
}

// One value of the time left with both things derived from it, so that a threshold moved in the
// text but not in the colour, or the other way round, fails a case.
struct TimeLeftCase {
    const char* name;
    TimeLeftValue left;
    const char* text;
    // The plain colour for the urgency, before any palette is applied to it.
    Rgb colour;
};

// The cases sit on both sides of each change of format. From 86400 seconds up the text has days,
// hours and minutes; from 3600 up hours and minutes; below that minutes and seconds, in red.
// Smaller units are cut off, not rounded: 93784 is 1 day, 2 hours, 3 minutes and 4 seconds and
// gives "1d 02h 03m", and 86399 stays "23h 59m". Indefinite carries 99 seconds to prove that the
// kind decides and the count is ignored.
const TimeLeftCase TimeLeftCases[] = {
    {"OneDay", Counting(86400), "1d 00h 00m", BlackText},
    {"DaysHoursMinutes", Counting(93784), "1d 02h 03m", BlackText},
    {"HundredDays", Counting(100 * 86400 + 59), "100d 00h 00m", BlackText},
    {"YearsAhead", Counting(10'600 * 86400LL + 2 * 3600 + 3 * 60), "10600d 02h 03m", BlackText},
    {"JustUnderADay", Counting(86399), "23h 59m", BlackText},
    {"HoursMinutes", Counting(5025), "01h 23m", BlackText},
    {"OneHour", Counting(3600), "01h 00m", BlackText},
    {"JustUnderAnHour", Counting(3599), "59m 59s", RedText},
    {"MinutesSeconds", Counting(754), "12m 34s", RedText},
    {"OneSecond", Counting(1), "00m 01s", RedText},
    {"Ended", {.Kind = TimeLeftKind::Ended}, "Ended", GreyText},
    {"Sold", EndedWith(AuctionResult::Sold), "Sold", GreyText},
    {"NotSold", EndedWith(AuctionResult::NotSold), "Not sold", GreyText},
    {"Bought", EndedWith(AuctionResult::Bought), "Bought", GreyText},
    {"NoEndRead", {.Kind = TimeLeftKind::NoEnd}, "N/A", GreyText},
    {"Indefinite",
     {.Kind = TimeLeftKind::Indefinite, .SecondsLeft = 99},
     "Indefinite",
     DarkBlueText},
    {"NeverRead", {.Kind = TimeLeftKind::NeverRead}, "Not read yet", GreyText},
    {"NoLongerShown", {.Kind = TimeLeftKind::NoLongerShown}, "No longer on eBay", GreyText},
};

class TimeLeftTextTest : public ::testing::TestWithParam<TimeLeftCase> {};

TEST_P(TimeLeftTextTest, FollowsTheThresholds) {
    EXPECT_EQ(TimeLeftText(GetParam().left), QString::fromUtf8(GetParam().text));
    // The colour is reached in two steps, value to urgency and urgency to colour, so a failure
    // here can lie in either of them.
    EXPECT_EQ(UrgencyColour(UrgencyOf(GetParam().left)), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Values, TimeLeftTextTest, ::testing::ValuesIn(TimeLeftCases),
                         [](const auto& info) { return info.param.name; });

// An item as a read gives it: $1.00 with free shipping, three bids, reserve met.
AuctionItem ReadItem() {
    // The cases change single fields of this item, so a different value here shifts the expected
    // texts of the cases that leave that field alone.
    AuctionItem item;
    item.eBayItemNumber = L"222";
    item.ItemName = L"Item 222";
    item.AuctionEndTime = L"Mar-13-11 00:19:14 PST";
    // The end is held twice: the words above are what the end time cell shows, while this number
    // of seconds is what the end time and time left columns sort by.
    item.TimeInSeconds = Now + 754;
    item.CurrencyUnit = L"$";
    // A bid of -1 would mean that none was shown, and both the bid and the total would then read
    // N/A.
    item.CurrentBid = 1;
    item.NumberOfBids = 3;
    // Three values are in use: 1 gives Yes, 0 gives No and -1 gives No Reserve.
    item.ReserveMet = 1;
    // -1 marks an amount that was not shown and gives N/A with no sort value. Zero is a real
    // amount, as the shipping below shows.
    item.BuyItNowPrice = -1;
    // Zero reads FREE and sorts as 0.0, and it still counts in the total: 1.00 + 0 gives $1.00.
    item.Shipping = 0;
    item.Seller = L"seller_1";
    // Kept as text with its comma. The cell shows it unchanged, but its sort value is the number
    // 20711.
    item.SellerReputation = L"20,711";
    item.LastReadTime = Now;
    return item;
}

// One cell: the change made to the item from ReadItem, the column asked for, and the text and sort
// value expected there.
struct CellCase {
    const char* name;
    // Left empty where the item is used as it is, so the test has to check it before calling it.
    std::function<void(testing::FakeRowRecords::Entry&)> change;
    int column;
    const char* text;
    // No value means that the cell offers no number to sort by, which is not the same as 0.0: free
    // shipping has 0.0, shipping that was not shown has none.
    std::optional<double> sortValue;
};

// The total needs both of its parts: 1.00 + 4.50 gives $5.50, but a bid or shipping of -1 makes it
// N/A. Sort values are the unrounded numbers, so a maximum of 99.999 shows as $100.00 and still
// sorts as 99.999. Texts such as the name, the note and the site have no sort value here.
const CellCase CellCases[] = {
    {"Number", {}, ItemNumberColumn, "222", std::nullopt},
    {"Name", {}, ItemNameColumn, "Item 222", std::nullopt},
    {"EndTimeInEbaysWords", {}, EndTimeColumn, "Mar-13-11 00:19:14 PST", Now + 754.0},
    {"Bid", {}, BidColumn, "$1.00", 1.0},
    {"BidNotShown", [](auto& e) { e.Facts.CurrentBid = -1; }, BidColumn, "N/A", std::nullopt},
    {"PoundBid",
     [](auto& e) {
         // The unit is written directly before the amount, with nothing put between them.
         e.Facts.CurrencyUnit = L"\u00a3";
         e.Facts.CurrentBid = 80;
     },
     BidColumn, "\u00a380.00", 80.0},
    {"Bids", {}, NumberOfBidsColumn, "3", 3.0},
    {"BidsNotShown", [](auto& e) { e.Facts.NumberOfBids = -1; }, NumberOfBidsColumn, "N/A",
     std::nullopt},
    {"ReserveMet", {}, ReserveMetColumn, "Yes", std::nullopt},
    {"ReserveNotMet", [](auto& e) { e.Facts.ReserveMet = 0; }, ReserveMetColumn, "No",
     std::nullopt},
    {"NoReserve", [](auto& e) { e.Facts.ReserveMet = -1; }, ReserveMetColumn, "No Reserve",
     std::nullopt},
    {"BuyItNowNotShown", {}, BuyItNowColumn, "N/A", std::nullopt},
    {"FreeShipping", {}, ShippingColumn, "FREE", 0.0},
    {"Shipping", [](auto& e) { e.Facts.Shipping = 4.5; }, ShippingColumn, "$4.50", 4.5},
    {"ShippingNotShown", [](auto& e) { e.Facts.Shipping = -1; }, ShippingColumn, "N/A",
     std::nullopt},
    {"ReputationAsANumber", {}, SellerReputationColumn, "20,711", 20711.0},
    {"TotalWithFreeShipping", {}, TotalColumn, "$1.00", 1.0},
    {"Total", [](auto& e) { e.Facts.Shipping = 4.5; }, TotalColumn, "$5.50", 5.5},
    {"TotalWithoutShipping", [](auto& e) { e.Facts.Shipping = -1; }, TotalColumn, "N/A",
     std::nullopt},
    {"TotalWithoutBid", [](auto& e) { e.Facts.CurrentBid = -1; }, TotalColumn, "N/A", std::nullopt},
    {"TotalOfCents",
     [](auto& e) {
         // Both amounts are exact in binary, so the sum 16.75 can be compared for equality without
         // a tolerance.
         e.Facts.CurrentBid = 12.5;
         e.Facts.Shipping = 4.25;
     },
     TotalColumn, "$16.75", 16.75},
    {"TimeLeftSortsByTheEnd", {}, TimeLeftColumn, "12m 34s", Now + 754.0},
    {"NoMyMax", {}, MyMaxColumn, "", std::nullopt},
    {"MyMax", [](auto& e) { e.Choices.MyMax = 75; }, MyMaxColumn, "$75.00", 75.0},
    {"MyMaxInTheItemsCurrency",
     [](auto& e) {
         // The trailing space belongs to the unit. It is what separates EUR from the number in
         // "EUR 7.00".
         e.Facts.CurrencyUnit = L"EUR ";
         e.Choices.MyMax = 7;
     },
     MyMaxColumn, "EUR 7.00", 7.0},
    {"MyMaxRoundsLikeTheBid", [](auto& e) { e.Choices.MyMax = 99.999; }, MyMaxColumn, "$100.00",
     99.999},
    {"NoteOnOneLine", [](auto& e) { e.Choices.Note = L"for the\n<i>lens</i>"; }, NoteColumn,
     "for the <i>lens</i>", std::nullopt},
    {"Site", [](auto& e) { e.State.Site = UnitedKingdomSite; }, SiteColumn, "United Kingdom",
     std::nullopt},
    // No 0.00, FREE or Ended that could pass for facts; the end still orders the row.
    {"NeverReadName", [](auto& e) { e.State.NoFacts = true; }, ItemNameColumn, "\u2014",
     std::nullopt},
    {"NeverReadBid", [](auto& e) { e.State.NoFacts = true; }, BidColumn, "\u2014", std::nullopt},
    {"NeverReadShipping", [](auto& e) { e.State.NoFacts = true; }, ShippingColumn, "\u2014",
     std::nullopt},
    {"NeverReadTotal", [](auto& e) { e.State.NoFacts = true; }, TotalColumn, "\u2014",
     std::nullopt},
    {"NeverReadEnd",
     [](auto& e) {
         // The facts from ReadItem are still in the entry, so the dash comes from this flag and
         // not from empty fields.
         e.State.NoFacts = true;
         // An end of 0 still gives the sort value 0.0 rather than none, unlike the bid and the
         // total of a row without facts.
         e.Facts.TimeInSeconds = 0;
     },
     EndTimeColumn, "\u2014", 0.0},
    {"NeverReadNumber", [](auto& e) { e.State.NoFacts = true; }, ItemNumberColumn, "222",
     std::nullopt},
    {"ReadingNow",
     [](auto& e) {
         // Both flags are set: the row has no facts yet and a read is under way, and then the name
         // cell says so in place of the dash.
         e.State.NoFacts = true;
         e.State.ReadingNow = true;
     },
     ItemNameColumn, "Reading\u2026", std::nullopt},
};

class CellTextTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTextTest, ShowsTheRecordAndSortsByItsValue) {
    testing::FakeRowRecords records;
    // Put hands back a reference to the stored entry, so the change below reaches the record. The
    // 754 is the seconds left, shown as "12m 34s" in the time left column.
    testing::FakeRowRecords::Entry& entry = records.Put(2, ReadItem(), 754);
    // Calling an empty std::function throws std::bad_function_call, so cases without a change must
    // skip the call.
    if (GetParam().change) {
        GetParam().change(entry);
    }
    // Taken after the change, so that the record reflects it.
    const RowRecord record = *records.Record(2);
    // The locale is given explicitly, which keeps the expected separators independent of the
    // machine's own settings.
    EXPECT_EQ(CellText(record, GetParam().column, QLocale(QLocale::English, QLocale::UnitedStates)),
              QString::fromUtf8(GetParam().text));
    // Two optionals are compared, so a 0.0 where no value is expected fails, and so does the
    // reverse.
    EXPECT_EQ(CellSortValue(record, GetParam().column), GetParam().sortValue);
}

INSTANTIATE_TEST_SUITE_P(Columns, CellTextTest, ::testing::ValuesIn(CellCases),
                         [](const auto& info) { return info.param.name; });

// Amounts and counts are written as the user's locale writes numbers; the currency stays as
// eBay wrote it.
TEST(CellText, AmountsAndCountsFollowTheLocale) {
    testing::FakeRowRecords records;
    testing::FakeRowRecords::Entry& entry = records.Put(2, ReadItem());
    // Above a thousand and with a fraction, so that the grouping mark and the decimal mark both
    // appear. With the shipping of 4.5 the total is 1239, written 1.239,00 in German and still
    // with two decimals.
    entry.Facts.CurrentBid = 1234.5;
    entry.Facts.Shipping = 4.5;
    // A count is grouped like an amount but has neither decimals nor currency: 1.200 in German.
    entry.Facts.NumberOfBids = 1200;
    entry.Facts.CurrencyUnit = L"EUR ";
    entry.Choices.MyMax = 12.5;
    const RowRecord record = *records.Record(2);
    const struct {
        QLocale locale;
        int column;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), BidColumn, "EUR 1.234,50"},
        {QLocale(QLocale::German, QLocale::Germany), ShippingColumn, "EUR 4,50"},
        {QLocale(QLocale::German, QLocale::Germany), TotalColumn, "EUR 1.239,00"},
        {QLocale(QLocale::German, QLocale::Germany), MyMaxColumn, "EUR 12,50"},
        {QLocale(QLocale::German, QLocale::Germany), NumberOfBidsColumn, "1.200"},
        {QLocale(QLocale::English, QLocale::UnitedStates), BidColumn, "EUR 1,234.50"},
        {QLocale(QLocale::English, QLocale::UnitedStates), MyMaxColumn, "EUR 12.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellText(record, c.column, c.locale), QString::fromUtf8(c.text))
            << c.locale.name().toStdString() << " " << c.column;
    }
}

// A row's health with the two things that decide how its times are written: the item's site and
// the computer's zone.
struct HealthCase {
    const char* name;
    RowHealthState health;
    // Decides the zone and the wording of the time in "Last read".
    std::size_t site;
    // The computer's zone, which matters for the hour until which eBay asked to wait.
    const char* zone;
    // Empty where there is nothing to tell: no read so far and no failure either.
    const char* tip;
};

// The tip is built from two parts. A failed outcome gives a sentence with its reason, and a known
// last read gives a line with its time. Without a last read the reason follows "Not read yet"
// instead, and a good or absent outcome leaves just the last read. The hold until Now + 300 shows
// the two zones side by side: 08:11 for Berlin, seconds dropped, above a last read still in PST.
const HealthCase HealthCases[] = {
    {"Read",
     {.Outcome = RefreshOutcome::Read, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "Last read Mar-12-11 23:06:40 PST."},
    // Stored before refreshes were recorded.
    {"ReadBeforeOutcomesWereKept",
     {.Outcome = std::nullopt, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "Last read Mar-12-11 23:06:40 PST."},
    {"NeverReadNeverFailed", RowHealthState{}, UnitedStatesSite, "UTC", ""},
    {"NeverReadUnreachable",
     {.Outcome = RefreshOutcome::Unreachable},
     UnitedStatesSite,
     "UTC",
     "Not read yet: eBay could not be reached."},
    {"NeverReadGone",
     {.Outcome = RefreshOutcome::NoLongerShown},
     UnitedStatesSite,
     "UTC",
     "Not read yet: eBay no longer shows this item."},
    {"Unreachable",
     {.Outcome = RefreshOutcome::Unreachable, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "The last refresh failed: eBay could not be reached.\nLast read Mar-12-11 23:06:40 PST."},
    {"Unreadable",
     {.Outcome = RefreshOutcome::Unreadable, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "The last refresh failed: the page could not be read.\nLast read Mar-12-11 23:06:40 PST."},
    {"NoLongerShown",
     {.Outcome = RefreshOutcome::NoLongerShown, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "The last refresh failed: eBay no longer shows this item.\nLast read Mar-12-11 23:06:40 "
     "PST."},
    // A busy answer that named no time.
    {"AskedToWait",
     {.Outcome = RefreshOutcome::AskedToWait, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "The last refresh failed: eBay asked to wait.\nLast read Mar-12-11 23:06:40 PST."},
    // Until when, in this computer's time: 2011-03-13 07:11:40 UTC is 08:11 in Berlin.
    {"AskedToWaitUntil",
     {.Outcome = RefreshOutcome::AskedToWait, .LastRead = Now, .HeldUntil = Now + 300},
     UnitedStatesSite,
     "Europe/Berlin",
     "The last refresh failed: eBay asked to wait until 08:11.\nLast read Mar-12-11 23:06:40 "
     "PST."},
    {"AddressRefused",
     {.Outcome = RefreshOutcome::AddressRefused, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "The last refresh failed: eBay refused the address.\nLast read Mar-12-11 23:06:40 PST."},
    {"RedirectRefused",
     {.Outcome = RefreshOutcome::RedirectRefused, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "The last refresh failed: eBay sent the read to an address that is not a web page.\nLast "
     "read Mar-12-11 23:06:40 PST."},
    {"AccessRefused",
     {.Outcome = RefreshOutcome::AccessRefused, .LastRead = Now},
     UnitedStatesSite,
     "America/Los_Angeles",
     "The last refresh failed: eBay asked for a password, and none was given.\nLast read "
     "Mar-12-11 23:06:40 PST."},
    // The item's site tells the time of the read in its own zone and words.
    {"GermanSite",
     {.Outcome = RefreshOutcome::Read, .LastRead = 1776200530},
     *SiteOfDomain(L"ebay.de"),
     "America/Los_Angeles",
     "Last read 14.04.26 23:02:10 MESZ."},
};

class HealthTipTest : public ::testing::TestWithParam<HealthCase> {};

TEST_P(HealthTipTest, SaysHowFreshTheFactsAre) {
    // Must be set before HealthTip runs and stay in place during the call, as the end of a hold is
    // written in this zone.
    testing_support::ScopedTimeZone zone(GetParam().zone);
    EXPECT_EQ(HealthTip(GetParam().health, GetParam().site), QString::fromUtf8(GetParam().tip));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HealthTipTest, ::testing::ValuesIn(HealthCases),
                         [](const auto& info) { return info.param.name; });

// The model's colours, fonts and tips come from the record's state, never from a text.
TEST(WatchListModelRoles, LinksMarksAndUrgencyFollowTheRecord) {
    // Records 1, 2 and 3 become rows 0, 1 and 2: a plain row, one without facts and one above the
    // user's maximum. The expectations below go by row, not by record number.
    testing::RecordsGrid grid;
    grid.records.Put(1, ReadItem(), 754);
    // The item's seller is filled in here too, so it is the flag that takes the seller links away.
    grid.records.Put(2, ReadItem(), 90'000).State.NoFacts = true;
    grid.records.Put(3, ReadItem(), 90'000);
    // Half a dollar is below the item's bid of 1, which agrees with the mark set by hand on the
    // next line.
    grid.records.At(3).Choices.MyMax = 0.5;
    grid.records.At(3).State.AboveMyMax = true;
    grid.AddRows({1, 2, 3});
    const WatchListModel& model = grid.Model();
    // The expected colours are adapted to this palette by ShownText and ShownBackground, so the
    // test holds under a light or a dark theme.
    const QPalette palette = QGuiApplication::palette();
    const auto foreground = [&](int row, int column) {
        return model.index(row, column).data(Qt::ForegroundRole);
    };
    for (int column = 0; column < WatchListColumnCount; ++column) {
        // Adds the column number to a failure message, which would otherwise not tell which pass
        // of the loop failed.
        SCOPED_TRACE(column);
        const bool sellerLink = column == SellerColumn || column == SellerReputationColumn;
        const bool link = column == ItemNumberColumn || sellerLink;
        EXPECT_EQ(model.IsLinkCell(0, column), link);
        // A row never read has no seller to open.
        EXPECT_EQ(model.IsLinkCell(1, column), column == ItemNumberColumn);
        // An invalid value leaves the font to the view, so a font is given for link cells and for
        // no others in this row.
        EXPECT_EQ(model.index(0, column).data(Qt::FontRole).isValid(), link);
        if (link) {
            EXPECT_EQ(foreground(0, column).value<QBrush>().color(), ShownText(LinkText, palette));
        }
        // The stripes are the view's: only the mark above My Max colours a cell.
        EXPECT_EQ(model.index(0, column).data(Qt::BackgroundRole).isValid(), false);
        // Checked across the whole row, so that a background spreading from the bid to its
        // neighbours is caught.
        EXPECT_EQ(model.index(2, column).data(Qt::BackgroundRole).isValid(), column == BidColumn);
    }
    EXPECT_EQ(model.index(2, BidColumn).data(Qt::BackgroundRole).value<QBrush>().color(),
              ShownBackground(AboveMyMaxBackground, palette));
    EXPECT_EQ(model.index(2, BidColumn).data(Qt::ToolTipRole).toString(),
              QStringLiteral("above your maximum"));
    // The value must be invalid, not an empty string: a bid within the maximum has no tip at all.
    EXPECT_FALSE(model.index(0, BidColumn).data(Qt::ToolTipRole).isValid());
    // Row 0 has 754 seconds left, under an hour and so red; row 2 has 90,000, which is 25 hours,
    // and stays black.
    EXPECT_EQ(foreground(0, TimeLeftColumn).value<QBrush>().color(), ShownText(RedText, palette));
    EXPECT_EQ(foreground(2, TimeLeftColumn).value<QBrush>().color(), ShownText(BlackText, palette));
    EXPECT_EQ(model.headerData(TimeLeftColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Time Left"));
    EXPECT_EQ(ColumnTitle(TotalColumn), QStringLiteral("Total"));
}

// A failed refresh marks the number's cell and tells why on it.
TEST(WatchListModelRoles, AFailedRefreshMarksTheNumbersCell) {
    testing::RecordsGrid grid;
    // The whole health is replaced, and the new one names no last read. The tip therefore begins
    // "Not read yet" although the item itself carries a LastReadTime.
    grid.records.Put(1, ReadItem()).State.Health = {.Outcome = RefreshOutcome::Unreachable};
    // The counterpart: a good outcome must leave the number's cell without a mark.
    grid.records.Put(2, ReadItem()).State.Health = {.Outcome = RefreshOutcome::Read};
    grid.AddRows({1, 2});
    EXPECT_TRUE(grid.Model().IsFailed(0));
    EXPECT_FALSE(grid.Model().IsFailed(1));
    EXPECT_TRUE(grid.Model().index(0, ItemNumberColumn).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(grid.Model().index(1, ItemNumberColumn).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(grid.Model().index(0, ItemNumberColumn).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Not read yet: eBay could not be reached."));
}

// The end time's tooltip: the end instant in this computer's zone, summer and winter, the
// month as the window's language writes it.
struct LocalEndCase {
    const char* name;
    const char* zone;
    // Seconds since 1970 in UTC; 0 means that no end is known and gives an empty tip.
    std::int64_t end;
    // QLocale::C stands for the fixed English month names, whatever language the machine uses.
    QLocale::Language language;
    const char* tip;
};

// GoogleTest finds this function by its name and the argument's type. Without it a case would be
// printed as raw bytes, pointers included, which can differ from run to run.
void PrintTo(const LocalEndCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalEndTipTest : public ::testing::TestWithParam<LocalEndCase> {};

TEST_P(LocalEndTipTest, GivesTheEndInThisComputersZone) {
    // Set before the tip is made, since the same end must give another hour, and could give
    // another date, in each zone.
    const testing_support::ScopedTimeZone zone(GetParam().zone);
    const QLocale locale =
        GetParam().language == QLocale::C ? QLocale::c() : QLocale(GetParam().language);
    EXPECT_EQ(LocalEndTip(GetParam().end, locale), QString::fromUtf8(GetParam().tip));
}

// Winter time in the northern zones: 14:05:09 UTC is 06:05:09 in Los Angeles, 15:05:09 in Berlin
// and 23:05:09 in Tokyo, still the same day.
constexpr std::int64_t December16At140509Utc = 1'797'429'909;
// Summer time moves the clocks: noon UTC is 08:00 in New York, four hours behind, and 13:00 in
// London, one ahead. The day has one digit, which shows that the tip writes it without a leading
// zero.
constexpr std::int64_t July1AtNoonUtc = 1'782'907'200;

INSTANTIATE_TEST_SUITE_P(
    Zones, LocalEndTipTest,
    ::testing::Values(
        LocalEndCase{"Utc", "UTC", December16At140509Utc, QLocale::C,
                     "Ends 16 Dec 2026 14:05:09 (local time)"},
        LocalEndCase{"LosAngelesWinter", "America/Los_Angeles", December16At140509Utc, QLocale::C,
                     "Ends 16 Dec 2026 06:05:09 (local time)"},
        LocalEndCase{"BerlinWinter", "Europe/Berlin", December16At140509Utc, QLocale::C,
                     "Ends 16 Dec 2026 15:05:09 (local time)"},
        LocalEndCase{"Tokyo", "Asia/Tokyo", December16At140509Utc, QLocale::C,
                     "Ends 16 Dec 2026 23:05:09 (local time)"},
        LocalEndCase{"NewYorkSummer", "America/New_York", July1AtNoonUtc, QLocale::C,
                     "Ends 1 Jul 2026 08:00:00 (local time)"},
        LocalEndCase{"LondonSummer", "Europe/London", July1AtNoonUtc, QLocale::C,
                     "Ends 1 Jul 2026 13:00:00 (local time)"},
        // The month as a German window writes it (the sentence's German is the translation's).
        LocalEndCase{"GermanMonth", "Europe/Berlin", December16At140509Utc, QLocale::German,
                     "Ends 16 Dez. 2026 15:05:09 (local time)"},
        LocalEndCase{"NoEnd", "Europe/Berlin", 0, QLocale::C, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gavelon
