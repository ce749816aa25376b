// The status bar's words on eBay's time and on saving, in the window's English.
#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>

#include "TimeZone.h"
#include "core/list/StatusStates.h"
#include "ui/window/ClockStatusLine.h"
#include "ui/window/NoticeWords.h"

namespace gavelon {
namespace {

// Fixes the locale and the time zone for each test, since the words under test contain a clock
// time and numbers: 10:13 has to come out the same on a computer set to another country.
class StatusWordsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(m_before); }

    testing_support::ScopedTimeZone m_zone{"UTC"};

private:
    // A default-built QLocale copies the default locale of that moment. The fixture is built
    // before SetUp runs, so this holds the locale from before the test, and TearDown puts it back.
    QLocale m_before;
};

// Read at 2026-06-09 10:13:20 UTC.
ClockState Read(ClockSource taken, ClockSource from, std::int64_t difference,
                bool confirmed = false, bool contradicts = false) {
    // Taken is the clock that counts, ReadFrom the place the reading came from. The two differ
    // when a time was read but turned down: Taken is then Computer while ReadFrom still names the
    // time page or the server's date.
    return {.Settled = true,
            .Reading = EbayTimeReading{.Taken = taken,
                                       .ReadFrom = from,
                                       .ReadAt = 1781000000,
                                       .Difference = difference,
                                       .Confirmed = confirmed,
                                       .TimePageContradicts = contradicts}};
}

// Taken from its time page or from its server's date, the time is said with how far this
// computer's clock is off.
TEST_F(StatusWordsTest, TheClockLineSaysTheDifferenceToThisComputer) {
    // A positive difference means eBay is ahead. Seconds, minutes and days are rounded to the
    // nearest, not cut: -200 s is 3.3 min and reads "3 min", while 40 s short of 1827 days still
    // reads "1827 days". There is no step for hours, so 8 hours read "480 min".
    const struct {
        std::int64_t difference;
        const char* english;
    } cases[] = {
        {0, "the same as this computer's clock"},
        {3, "3 s ahead of this computer's clock"},
        {-45, "45 s behind this computer's clock"},
        {-200, "3 min behind this computer's clock"},
        {-600, "10 min behind this computer's clock"},
        {8 * 3600, "480 min ahead of this computer's clock"},
        {3 * 86400, "3 days ahead of this computer's clock"},
        {-1827 * 86400 + 40, "1827 days behind this computer's clock"},
    };
    // Both sources must word the difference alike; a time from the server's date just adds "from
    // its server" before it.
    for (const auto& c : cases) {
        const QString difference = QString::fromUtf8(c.english);
        EXPECT_EQ(ClockStatusLine(Read(ClockSource::TimePage, ClockSource::TimePage, c.difference)),
                  "eBay time read 10:13, " + difference);
        EXPECT_EQ(
            ClockStatusLine(Read(ClockSource::DateHeader, ClockSource::DateHeader, c.difference)),
            "eBay time read 10:13 from its server, " + difference);
    }
}

TEST_F(StatusWordsTest, TheClockLineSaysWhichTimeCountsAndWhy) {
    using enum ClockSource;
    // Not settled means still reading; settled without a reading means that none was had. A time
    // turned down is still shown with its difference, so the user can judge it: 4000 s is 66.7 min
    // and reads "67 min". With the server's date taken, two disagreeing times on the time page go
    // unmentioned here and are left to the tip; with the computer's clock taken and no other
    // reading, they are the reason given.
    const struct {
        ClockState state;
        const char* english;
    } cases[] = {
        {{.Settled = false}, "Reading eBay time\u2026"},
        {{.Settled = true}, "eBay time not read: counting with this computer's clock"},
        {Read(TimePage, TimePage, 3, true),
         "eBay time read 10:13, confirmed by its server, 3 s ahead of this computer's clock"},
        {Read(TimePage, TimePage, 1827 * 86400, true),
         "eBay time read 10:13, confirmed by its server, 1827 days ahead of this computer's "
         "clock"},
        {Read(DateHeader, DateHeader, -1800, false, true),
         "eBay time read 10:13 from its server, 30 min behind this computer's clock"},
        {Read(DateHeader, DateHeader, 3 * 86400, true),
         "eBay time read 10:13 from its server, confirmed by its server, 3 days ahead of this "
         "computer's clock"},
        {Read(Computer, TimePage, 4000),
         "eBay time not taken: its time page read 10:13, 67 min ahead of this computer's clock, "
         "and nothing confirmed it; counting with this computer's clock"},
        {Read(Computer, TimePage, 8 * 3600),
         "eBay time not taken: its time page read 10:13, 480 min ahead of this computer's clock, "
         "and nothing confirmed it; counting with this computer's clock"},
        {Read(Computer, DateHeader, -5),
         "eBay time not taken: its server's date read 10:13, 5 s behind this computer's clock, "
         "and nothing confirmed it; counting with this computer's clock"},
        {Read(Computer, DateHeader, -1826 * 86400),
         "eBay time not taken: its server's date read 10:13, 1826 days behind this computer's "
         "clock, and nothing confirmed it; counting with this computer's clock"},
        {Read(Computer, Computer, 0, false, true),
         "eBay time not taken: its time page's two times disagree; counting with this "
         "computer's clock"},
    };
    for (const auto& c : cases) {
        // The ellipsis in the first text takes several bytes in a narrow string, so the expected
        // words are decoded as UTF-8.
        EXPECT_EQ(ClockStatusLine(c.state), QString::fromUtf8(c.english));
    }
}

// The line's time is the computer's local time, to the minute.
TEST_F(StatusWordsTest, TheClockLineReadsInTheComputersZone) {
    // Lies over the fixture's UTC until the test ends. 10:13 UTC is 19:13 in Tokyo, nine hours on,
    // but the difference stays 3 s: it is a gap between two clocks and has nothing to do with the
    // zone.
    const testing_support::ScopedTimeZone tokyo("Asia/Tokyo");
    EXPECT_EQ(ClockStatusLine(Read(ClockSource::TimePage, ClockSource::TimePage, 3)),
              QStringLiteral("eBay time read 19:13, 3 s ahead of this computer's clock"));
}

TEST_F(StatusWordsTest, TheClockTipSaysWhyThatTimeCounts) {
    using enum ClockSource;
    // The tip gives the reason for the choice, not the size of the gap, so the expected texts
    // speak of an hour instead of quoting the difference: 3 s is within it, 4000 s is over its
    // 3600. The two cases with the server's date differ in the last flag alone: with it the page
    // "gave two times that are not the same instant", without it the page "gave no time to take".
    const struct {
        ClockState state;
        const char* english;
    } cases[] = {
        {{.Settled = false},
         "eBay's official time is being read; until then times left count from this computer's "
         "clock and no alert is raised."},
        {{.Settled = true},
         "eBay's official time could not be read. Times left count from this computer's clock, "
         "which may differ from eBay's by some seconds or minutes."},
        {Read(TimePage, TimePage, 3, true),
         "Times left count from eBay's official time, read at start-up, confirmed by the date "
         "eBay's server sent with it and counted on since."},
        {Read(TimePage, TimePage, 3),
         "Times left count from eBay's official time, read at start-up and counted on since. "
         "Nothing confirmed it, but it is within an hour of this computer's clock."},
        {Read(DateHeader, DateHeader, 0, false, true),
         "eBay's official time page gave two times that are not the same instant, so the clock "
         "was set from the date eBay's server sent with its answer (to the second), which is "
         "within an hour of this computer's clock."},
        {Read(DateHeader, DateHeader, 0),
         "eBay's official time page gave no time to take, so the clock was set from the date "
         "eBay's server sent with its answer (to the second), which is within an hour of this "
         "computer's clock."},
        {Read(Computer, Computer, 0, false, true),
         "eBay's official time page gave two times that are not the same instant, and nothing "
         "else told eBay's time. Times left count from this computer's clock."},
        {Read(Computer, TimePage, 4000),
         "A single eBay time more than an hour from this computer's clock, with no second one to "
         "confirm it, is more likely wrong than the computer. Times left count from this "
         "computer's clock."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockStatusTip(c.state), QString::fromUtf8(c.english));
    }
}

// While the program runs the bar says why the file takes nothing; at closing the user is told
// what was given up.
TEST_F(StatusWordsTest, WhatIsNotSavedAndWhy) {
    // The bar's words hang on the refusal, the closing words on what was lost. Settings are named
    // without their count, so 1 and 2 both read "the settings", and they come last, after changes
    // to notes or groups. The other kinds are counted, with singular and plural: "1 deletion", "2
    // deletions".
    const struct {
        const char* name;
        // Left without Why, the changes have not been refused: the bar stays empty, and the
        // closing text falls back on "cannot be written".
        UnsavedWrites unsaved;
        const char* statusText;
        // Null when there is nothing to tell at closing. A list that could not be read counts as
        // no loss by itself, so the InUse case has words for the bar and null here.
        const char* closingText;
    } cases[] = {
        {"Saved", {}, "", nullptr},
        // Written now, not refused: nothing to say while the program runs.
        {"BeingWritten",
         {.ItemFacts = 1},
         "",
         "These changes to the watch list were not saved, as the watch list file cannot be "
         "written: 1 refreshed item."},
        {"Locked",
         {.AddedItems = 2, .DeletedItems = 1, .Why = SaveRefusal::Locked},
         "Not saved yet: the watch list file is locked by another program",
         "These changes to the watch list were not saved, as the watch list file is locked by "
         "another program: 2 items added, 1 deletion."},
        {"Unwritable",
         {.ItemFacts = 3, .Settings = 2, .Why = SaveRefusal::Unwritable},
         "Not saved yet: the watch list file cannot be written",
         "These changes to the watch list were not saved, as the watch list file cannot be "
         "written: 3 refreshed items, the settings."},
        {"Choices",
         {.Settings = 1, .Choices = 1, .Why = SaveRefusal::Locked},
         "Not saved yet: the watch list file is locked by another program",
         "These changes to the watch list were not saved, as the watch list file is locked by "
         "another program: 1 change to notes or groups, the settings."},
        {"ManyChoices",
         {.DeletedItems = 2, .Choices = 4, .Why = SaveRefusal::Rejected},
         "Not saved yet: the watch list file refused them (another program may have written rows "
         "under the same ids)",
         "These changes to the watch list were not saved, as the watch list file refused them "
         "(another program may have written rows under the same ids): 2 deletions, 4 changes to "
         "notes or groups."},
        {"InUse",
         {.ListUnread = true, .Why = SaveRefusal::InUse},
         "Not read yet: the watch list file is open in another Gavelon",
         nullptr},
        {"UnreadWithChanges",
         {.AddedItems = 1, .ListUnread = true, .Why = SaveRefusal::Locked},
         "Not read yet: the watch list file is locked by another program",
         "These changes to the watch list were not saved, as the watch list file is locked by "
         "another program: 1 item added."},
    };
    for (const auto& c : cases) {
        // All cases fail on the same few lines below; the name tells which one it was.
        SCOPED_TRACE(c.name);
        // An unread list outweighs unsaved changes: with one item added and the list unread, the
        // bar says "Not read yet", not "Not saved yet".
        EXPECT_EQ(SaveStateWords(SaveStateOf(c.unsaved)), QString::fromUtf8(c.statusText));
        // Nothing is told at closing when nothing was lost.
        EXPECT_EQ(c.unsaved.Empty(), c.closingText == nullptr);
        if (c.closingText != nullptr) {
            // The notice gets the counts themselves, not the state made from them for the bar,
            // because it lists what was lost kind by kind.
            EXPECT_EQ(NoticeWords(ChangesNotSaved{c.unsaved}), QString::fromUtf8(c.closingText));
        }
    }
}

}  // namespace
}  // namespace gavelon
