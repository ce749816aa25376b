/*
 * Checks that the program's texts come out in German under a German locale and in English
 * otherwise. Most tests install a translation on the shared application object and then build a
 * window, grid, dialog, model or alert, because what they look at is worded under the translation
 * in force. Two tests gather the same list of texts before and after the switch and compare it
 * place by place; others compare with German sentences written out here. The fixture puts English
 * back after a test, while a test that changes the default locale has to restore that itself. The
 * last test stands apart: it reads the translation source file as XML and installs nothing.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>

#include "FakeRowRecords.h"
#include "RecordingOpener.h"

#include "base/SiteTable.h"
#include "core/alerts/AlertRules.h"
#include "core/exchange/ListImport.h"
#include "core/list/ListViews.h"
#include "core/list/ListingResult.h"
#include "core/list/RowHealth.h"
#include "core/list/StatusStates.h"
#include "core/list/WatchList.h"
#include "core/list/WatchListPorts.h"
#include "ui/alerts/DesktopEndingAlerts.h"
#include "ui/detail/FactWords.h"
#include "ui/detail/HistorySamplesModel.h"
#include "ui/list/GroupList.h"
#include "ui/list/RowTexts.h"
#include "ui/searches/FindAuctionsDialog.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/ClockStatusLine.h"
#include "ui/window/MainWindow.h"
#include "ui/window/NoticeWords.h"
#include "ui/window/SiteNames.h"
#include "ui/window/Translations.h"

namespace gavelon {
namespace {

// Every test leaves the program English, as the other tests expect it.
class GermanWindowTest : public ::testing::Test {
protected:
    // GoogleTest runs this also when an ASSERT has left the test body early, so a failing test
    // doesn't hand German on to the next one. It switches the translation back and leaves
    // QLocale's default alone, which is why two tests below save and restore that default
    // themselves.
    void TearDown() override { InstallTranslations(*qApp, QLocale(QStringLiteral("en_US"))); }
};

// The texts keep their "&" marks, since QAction::text() returns them as set. Comparing titles
// therefore compares the access keys too.
QStringList MenuTitles(QMainWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) {
        titles << menu->text();
    }
    return titles;
}

// The File menu is taken by its place, as the first entry of the menu bar, because its title
// changes with the language. Separators are left out, so the result lists the commands alone, in
// menu order.
QStringList FileMenu(QMainWindow& window) {
    QStringList texts;
    for (const QAction* action : window.menuBar()->actions().first()->menu()->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

// The grid's "Time Left" cell of a read item with `left`.
QString TimeLeftShown(TimeLeftValue left) {
    // A fresh grid for each call, so one row under item id 1 is enough and nothing is left over
    // from the call before. The time left is written into the record before the row is added, and
    // RowOf turns the item id back into a row number.
    testing::RecordsGrid grid;
    AuctionItem item;
    item.ItemName = L"Lamp";
    grid.records.Put(1, item).State.TimeLeft = left;
    grid.AddRow(1);
    return grid.Shown().Text(grid.Shown().RowOf(1), TimeLeftColumn);
}

TEST_F(GermanWindowTest, MenusAndGridTextsFollowTheDesktopLanguage) {
    // QStringList compares in order, so these lists fix the order of the commands as well as their
    // words. The German texts are not letter-for-letter renderings: they end in a space and a
    // single "…" where the English have three dots, and their access keys sit on other letters.
    const QStringList englishFile{"Add &Several...",    "&Refresh",        "&Open in Browser",
                                  "&Delete Item",       "&Import...",      "&Export...",
                                  "Export &History...", "&Preferences...", "E&xit"};
    const QStringList germanFile{"Mehrere &hinzufügen …",  "&Aktualisieren",   "Im Browser ö&ffnen",
                                 "Artikel &löschen",       "&Importieren …",   "E&xportieren …",
                                 "&Verlauf exportieren …", "&Einstellungen …", "&Beenden"};
    // Austrian and Swiss locales must get the same German as de_DE. For French,
    // InstallTranslations must return false and leave the texts English. The English case follows
    // directly on three German ones, so it also shows that a German translation already installed
    // is taken away again.
    const struct {
        const char* locale;
        bool german;
        QStringList menus;
        QStringList file;
        QString timeLeftTitle;
        QString ended;
    } cases[] = {
        {"de_DE",
         true,
         {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
         germanFile,
         "Restzeit",
         "Beendet"},
        {"de_AT",
         true,
         {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
         germanFile,
         "Restzeit",
         "Beendet"},
        {"de_CH",
         true,
         {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
         germanFile,
         "Restzeit",
         "Beendet"},
        {"en_US", false, {"&File", "&Edit", "&View", "&Help"}, englishFile, "Time Left", "Ended"},
        {"fr_FR", false, {"&File", "&Edit", "&View", "&Help"}, englishFile, "Time Left", "Ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The translation has to be in place before the window is built on the next line, and each
        // case builds its own window, so no text from an earlier language can remain in it.
        EXPECT_EQ(InstallTranslations(*qApp, QLocale(QString::fromLatin1(c.locale))), c.german);
        MainWindow window;
        EXPECT_EQ(MenuTitles(window), c.menus);
        EXPECT_EQ(FileMenu(window), c.file);
        EXPECT_EQ(window.Panel().Grid().Shown().headerData(TimeLeftColumn, Qt::Horizontal,
                                                           Qt::DisplayRole),
                  c.timeLeftTitle);
        // An ended auction is shown by a word and so changes with the language. A counted time is
        // digits and unit letters: 245 seconds are 4 * 60 + 5, shown as "04m 05s" in each case.
        EXPECT_EQ(TimeLeftShown({.Kind = TimeLeftKind::Ended}), c.ended);
        // Counted times are the same in both languages.
        EXPECT_EQ(TimeLeftShown({.Kind = TimeLeftKind::Counting, .SecondsLeft = 245}),
                  QStringLiteral("04m 05s"));
    }
}

// Every text the grid words itself has its German: the titles, the sites, the placeholders,
// the results and why a refresh failed.
TEST_F(GermanWindowTest, EveryGridTextHasItsGerman) {
    testing::FakeRowRecords records;
    // The item has no name and is being read, so its name cell shows a placeholder in place of a
    // name. That placeholder is one of the texts compared below.
    records.Put(1, AuctionItem{}).State.ReadingNow = true;
    // Called once in English and once in German. Both calls must add the same texts in the same
    // order, because the results are compared by index; a text worded outside the lambda would
    // stay in one language and fail the comparison.
    const auto gridTexts = [&] {
        std::vector<QString> texts;
        for (int column = 0; column < WatchListColumnCount; ++column) {
            texts.push_back(ColumnTitle(column));
        }
        for (std::size_t site = 0; site < SiteCount; ++site) {
            texts.push_back(SiteName(site));
        }
        texts.push_back(CellText(*records.Record(1), ItemNameColumn));
        // Counting is left out on purpose: a counted time reads the same in both languages and
        // would fail the check that the texts differ.
        for (const TimeLeftKind kind :
             {TimeLeftKind::Ended, TimeLeftKind::Indefinite, TimeLeftKind::NoEnd,
              TimeLeftKind::NeverRead, TimeLeftKind::NoLongerShown}) {
            texts.push_back(TimeLeftText({.Kind = kind}));
        }
        for (const int result : {1, 2, 3}) {
            texts.push_back(TimeLeftText({.Kind = TimeLeftKind::Ended, .Result = result}));
        }
        // Walks the outcomes by their number, which needs the codes from Unreachable to
        // AccessRefused to follow one another without a gap: OutcomeFromCode's result is
        // dereferenced without a check. An outcome numbered beyond AccessRefused is covered only
        // once the upper bound is moved.
        for (int code = OutcomeCode(RefreshOutcome::Unreachable);
             code <= OutcomeCode(RefreshOutcome::AccessRefused); ++code) {
            texts.push_back(FailureReasonText(*OutcomeFromCode(code)));
        }
        return texts;
    };
    // Has to be gathered before German is installed on the next line. It relies on the program
    // being English at this point, which the fixture sees to after each of its tests.
    const std::vector<QString> english = gridTexts();
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    const std::vector<QString> german = gridTexts();
    // An ASSERT, because the loop below uses one index for both lists and would read past the end
    // of a shorter one.
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        // The check is that the texts differ, so a text that is spelled alike in both languages
        // can't be added to the list above. On failure the English text is printed, which names
        // the entry without its German.
        EXPECT_NE(german[i], english[i]) << english[i].toStdString();
    }
    // The loop shows that the texts differ, not that they are right. This pins one of them to its
    // German word, with the site looked up by its domain instead of by a fixed index.
    EXPECT_EQ(SiteName(*SiteOfDomain(L"ebay.de")), QStringLiteral("Deutschland"));
}

// The grid's sentences with words that change: the reason is worded in turn, the time of the
// read stays as the item's site writes it, and amounts take the German decimal comma.
TEST_F(GermanWindowTest, TheGridsTipsAndAmountsInGerman) {
    constexpr std::int64_t lastRead = 1781000000;
    // Worded before German is installed. As the tips below are expected to contain this very
    // string, the test also shows that the time of the read doesn't change with the window's
    // language.
    const QString readAt = QString::fromStdWString(EbayTimeText(lastRead));
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    // Without a LastRead the tip starts with "Noch nicht gelesen"; with one it says that the last
    // refresh failed and adds a second line with the time of the read. The hold ends 300 seconds,
    // five minutes, after that read. Its expected text is worked out by LocalHoursAndMinutes,
    // since the hour depends on the time zone of the machine running the test.
    const struct {
        RowHealthState health;
        QString german;
    } tips[] = {
        {{.Outcome = RefreshOutcome::Unreachable},
         "Noch nicht gelesen: eBay war nicht erreichbar."},
        {{.Outcome = RefreshOutcome::Unreadable, .LastRead = lastRead},
         "Die letzte Aktualisierung ist fehlgeschlagen: die Seite konnte nicht gelesen "
         "werden.\nZuletzt gelesen: " +
             readAt + "."},
        {{.Outcome = RefreshOutcome::AskedToWait,
          .LastRead = lastRead,
          .HeldUntil = lastRead + 300},
         "Die letzte Aktualisierung ist fehlgeschlagen: eBay bat, bis " +
             QString::fromStdWString(LocalHoursAndMinutes(lastRead + 300)) +
             " zu warten.\nZuletzt gelesen: " + readAt + "."},
        {{.Outcome = RefreshOutcome::RedirectRefused},
         "Noch nicht gelesen: eBay leitete das Lesen an eine Adresse weiter, die keine Webseite "
         "ist."},
    };
    for (const auto& tip : tips) {
        EXPECT_EQ(HealthTip(tip.health, UnitedStatesSite), tip.german);
    }
    testing::FakeRowRecords records;
    AuctionItem item;
    item.ItemName = L"Lamp";
    item.CurrencyUnit = L"EUR ";
    item.CurrentBid = 12.5;
    item.Shipping = 4.5;
    item.NumberOfBids = 1200;
    records.Put(1, item).Choices.MyMax = 30;
    const RowRecord record = *records.Record(1);
    // Passed to CellText explicitly, so decimal commas and thousands points don't rest on the
    // locale of the machine running the test.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(CellText(record, BidColumn, german), QStringLiteral("EUR 12,50"));
    EXPECT_EQ(CellText(record, ShippingColumn, german), QStringLiteral("EUR 4,50"));
    // The total is the bid plus shipping: 12.5 + 4.5 = 17, written with two decimals and the
    // item's own currency unit, "EUR 17,00". My maximum comes from the user's choices and takes
    // the same unit from the item.
    EXPECT_EQ(CellText(record, TotalColumn, german), QStringLiteral("EUR 17,00"));
    EXPECT_EQ(CellText(record, MyMaxColumn, german), QStringLiteral("EUR 30,00"));
    EXPECT_EQ(CellText(record, NumberOfBidsColumn, german), QStringLiteral("1.200"));
    // Shipping of zero is worded as free and not written as "EUR 0,00". The changed item goes in
    // under its own id, 2, apart from the record checked above.
    item.Shipping = 0;
    records.Put(2, item);
    EXPECT_EQ(CellText(*records.Record(2), ShippingColumn, german), QStringLiteral("KOSTENLOS"));
}

// Each fixed notice, question, reason and tip the window words: one left out of the German
// would show in English.
TEST_F(GermanWindowTest, EveryFixedNoticeHasItsGerman) {
    // The clock's tips, one for each thing the clock took and why.
    const auto reading = [](ClockSource taken, ClockSource from, bool confirmed, bool contradicts) {
        return ClockState{.Settled = true,
                          .Reading = EbayTimeReading{.Taken = taken,
                                                     .ReadFrom = from,
                                                     .Confirmed = confirmed,
                                                     .TimePageContradicts = contradicts}};
    };
    // Runs from a clock not yet settled, over one settled without a reading, to readings taken
    // from the time page, the date header and the computer, with different flags. New states
    // belong at the end, since the last one is picked out by its index below.
    const ClockState clockStates[] = {
        {.Settled = false},
        {.Settled = true},
        reading(ClockSource::TimePage, ClockSource::TimePage, true, false),
        reading(ClockSource::TimePage, ClockSource::TimePage, false, false),
        reading(ClockSource::DateHeader, ClockSource::DateHeader, false, false),
        reading(ClockSource::DateHeader, ClockSource::DateHeader, false, true),
        reading(ClockSource::Computer, ClockSource::TimePage, false, false),
        reading(ClockSource::Computer, ClockSource::Computer, false, true),
    };
    // Like the grid's list above, this is called once per language and compared by index, so what
    // it adds and in which order must not depend on the language.
    const auto words = [&clockStates] {
        QStringList texts;
        for (const ClockState& state : clockStates) {
            texts << ClockStatusTip(state);
        }
        // Index 7 is the last state: the computer's clock, read from the computer, with the time
        // page contradicting it. Inserting a state before it would change which one is checked
        // here.
        texts << ClockStatusLine(clockStates[7]);
        for (const Notice& notice :
             {Notice{InvalidItemNumber{}}, Notice{DuplicateItem{}}, Notice{ItemNotSaved{}},
              Notice{ItemNotRemoved{}}, Notice{ReplacedFile{}}, Notice{KeysRejected{}},
              Notice{CanNotCreateDatabase{}}}) {
            texts << NoticeWords(notice);
        }
        texts << QuestionWords(DeleteSelectedQuestion{});
        for (const UnreadableReason reason :
             {UnreadableReason::NotADatabase, UnreadableReason::Damaged,
              UnreadableReason::NoWatchList, UnreadableReason::NoAccess}) {
            // The paths are the same in both languages, so the two results can differ only by the
            // words around them.
            texts << QuestionWords(UnreadableListQuestion{"/a", {reason, "/b"}});
        }
        // Each of the four refusals is worded for both things that can be waiting, changes and the
        // list, which makes eight sentences.
        for (const SaveRefusal why : {SaveRefusal::Locked, SaveRefusal::Unwritable,
                                      SaveRefusal::Rejected, SaveRefusal::InUse}) {
            texts << SaveStateWords({SaveState::Waiting::Changes, why})
                  << SaveStateWords({SaveState::Waiting::List, why});
        }
        // The two notices swap ones and twos: what is counted once in the first is counted twice
        // in the second, and the other way round. Added items, deleted items, item facts and
        // choices thus pass through both their singular and their plural words. Settings are given
        // in the first notice alone.
        texts << NoticeWords(ChangesNotSaved{{.AddedItems = 1,
                                              .DeletedItems = 2,
                                              .ItemFacts = 1,
                                              .Settings = 1,
                                              .Choices = 2,
                                              .Why = SaveRefusal::Locked}})
              << NoticeWords(ChangesNotSaved{{.AddedItems = 2,
                                              .DeletedItems = 1,
                                              .ItemFacts = 2,
                                              .Choices = 1,
                                              .Why = SaveRefusal::Locked}});
        // Casts running numbers back to the enum, so the reasons from Unreadable to NumberTooLarge
        // must be numbered without a gap. A reason added after NumberTooLarge needs the bound
        // moved to be checked.
        for (int why = static_cast<int>(ImportRefusal::Why::Unreadable);
             why <= static_cast<int>(ImportRefusal::Why::NumberTooLarge); ++why) {
            texts << ImportRefusalWords({.What = static_cast<ImportRefusal::Why>(why)});
        }
        // The first report names one rejected line and two bad maximums, the second two rejected
        // lines, so the rejected lines are worded both in the singular and in the plural.
        texts << AddReportWords({.Added = 1,
                                 .Already = 1,
                                 .Rejected = {{L"x", 1}},
                                 .BadMaximums = {{L"y", 2}, {L"z", 3}}})
              << AddReportWords({.Rejected = {{L"x", 1}, {L"y", 2}}});
        // A plain number would read the same in both languages. The count of -1 has to come out as
        // words for the comparison below to hold.
        texts << SampleSourceWords(SampleSource::Page) << BidCountWords(-1);
        // The three values ReserveWords is asked for: -1 stands for an auction without a reserve,
        // as the samples' table test further down shows with "No Reserve".
        for (const int reserve : {-1, 0, 1}) {
            texts << ReserveWords(reserve);
        }
        for (const AuctionResult result :
             {AuctionResult::Sold, AuctionResult::NotSold, AuctionResult::Bought}) {
            texts << ResultWords(static_cast<int>(result));
        }
        for (std::size_t site = 0; site < SiteCount; ++site) {
            texts << SiteName(site);
        }
        return texts;
    };
    const QStringList english = words();
    // The English list must be complete by now: words() is worded anew on each call, in whatever
    // language is installed at that moment.
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    const QStringList german = words();
    ASSERT_EQ(german.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        EXPECT_NE(german[i], english[i]) << english[i].toStdString();
    }
}

// A desktop alert says which lead or rule raised it in the window's language; eBay's result
// word is worded too.
TEST_F(GermanWindowTest, DesktopAlertsSayWhyInGerman) {
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    // One minute and five minutes need different German words, "Minute" and "Minuten", so both are
    // tried. The lead cases carry an unknown result and the ended case a lead of 0, which the
    // expected texts don't mention.
    const struct {
        AlertCause cause;
        int lead;
        AuctionResult result;
        QString german;
    } cases[] = {
        {AlertCause::Lead, 1, AuctionResult::Unknown, "Endet innerhalb von 1 Minute"},
        {AlertCause::Lead, 5, AuctionResult::Unknown, "Endet innerhalb von 5 Minuten"},
        {AlertCause::Ended, 0, AuctionResult::Sold, "Beendet: Verkauft"},
    };
    for (const auto& c : cases) {
        // A new opener and a new set of alerts for each case, so that exactly one alert is open
        // when it is counted. The opener is declared first because the alerts are given it: locals
        // are destroyed in reverse order, so it outlives them.
        testing::RecordingOpener opener;
        DesktopEndingAlerts alerts(opener, nullptr, std::chrono::seconds(10));
        ItemAlert alert;
        alert.ItemNumber = L"1";
        alert.ItemName = L"Lamp";
        alert.Cause = c.cause;
        alert.LeadMinutes = c.lead;
        alert.Result = static_cast<int>(c.result);
        alerts.ShowAlert(alert, AlertStyle::Popup);
        // An ASSERT, because the lines below take the first alert without looking whether there is
        // one.
        ASSERT_EQ(alerts.OpenAlerts().size(), 1u);
        QStringList shown;
        // The texts of the labels are gathered and searched together, so the test doesn't depend
        // on which label carries the reason or on the order of the labels.
        for (const QLabel* label : alerts.OpenAlerts()[0]->findChildren<QLabel*>()) {
            shown << label->text();
        }
        EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(c.german))
            << shown.join(QLatin1Char('|')).toStdString();
        // Closes the popup, so that it doesn't stay on the screen while the next case runs.
        alerts.OpenAlerts()[0]->close();
    }
}

// The window's sentences made from the watch list's facts: paths, numbers and eBay's own text
// pass as they are, in German words around them.
TEST_F(GermanWindowTest, NoticesWithChangingWordsInGerman) {
    using Why = ImportRefusal::Why;
    // Must come before the table: the actual texts are worded while the table is being filled, not
    // in the loop, and would be English if the translation were installed later.
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    // Each entry holds the worded text first and the expected German second. Line numbers show the
    // singular and plural forms: one rejected line gives "(Zeile 17)", two bad maximums give
    // "(Zeilen 3, 7)". The number "1e400" is beyond the range of a double, so it is passed as the
    // text found in the file. The path containing "%2" would be damaged if the paths were filled
    // in by successive QString::arg calls, as the second call would replace the "%2" inside the
    // first path.
    const struct {
        QString words;
        QString german;
    } cases[] = {
        {SaveStateWords({SaveState::Waiting::Changes, SaveRefusal::Locked}),
         "Noch nicht gespeichert: die Datei der Beobachtungsliste ist von einem anderen "
         "Programm gesperrt"},
        {SiteName(7), "Deutschland"},
        {ImportRefusalWords({.What = Why::TooDeep}),
         "Die Datei ist tiefer als 32 Ebenen verschachtelt; es wurde nichts importiert."},
        {ImportRefusalWords({.What = Why::NumberTooLarge, .Number = L"1e400"}),
         "Die Datei enth\u00e4lt eine Zahl, die zu gro\u00df zum Lesen ist (1e400); es wurde "
         "nichts importiert."},
        {ImportRefusalWords({.What = Why::NulInText}),
         "Die Datei enth\u00e4lt ein NUL-Zeichen in einem Text; es wurde nichts importiert."},
        {ImportRefusalWords({.What = Why::BrokenQuoting, .Line = 4}),
         "Die Anf\u00fchrungszeichen der Datei sind in Zeile 4 fehlerhaft; es wurde nichts "
         "importiert."},
        // A path passes as it is, even one that looks like a place for a word.
        {QuestionWords(UnreadableListQuestion{
             "/home/ann/%2/Gavelon.db",
             {UnreadableReason::Damaged, "/home/ann/%2/Gavelon-unreadable.db"}}),
         "Die Datei der Beobachtungsliste /home/ann/%2/Gavelon.db kann nicht gelesen werden: sie "
         "ist besch\u00e4digt.\nSie bleibt, wie sie ist. Soll an ihrer Stelle eine neue, leere "
         "Liste "
         "angelegt und die unlesbare Datei als /home/ann/%2/Gavelon-unreadable.db aufbewahrt "
         "werden?\nAndernfalls wird in diesem Lauf nichts gespeichert."},
        {NoticeWords(NotSetAside{"/a/Gavelon.db", "/a/Gavelon-unreadable.db"}),
         "Die Datei der Beobachtungsliste /a/Gavelon.db konnte nicht als /a/Gavelon-unreadable.db "
         "aufbewahrt werden, daher wurde keine neue Liste angelegt; in diesem Lauf wird nichts "
         "gespeichert."},
        {NoticeWords(ListPassedOver{"/opt/gavelon/Gavelon.db",
                                    "/home/ann/.local/share/Gavelon/Gavelon.db"}),
         "Gavelon kann die Beobachtungsliste nicht in /opt/gavelon/Gavelon.db f\u00fchren, da Sie "
         "dort "
         "nicht schreiben d\u00fcrfen; es verwendet stattdessen die Liste in "
         "/home/ann/.local/share/Gavelon/Gavelon.db."},
        {NoticeWords(ChangesNotSaved{{.AddedItems = 2, .Settings = 1, .Why = SaveRefusal::Locked}}),
         "Diese \u00c4nderungen an der Beobachtungsliste wurden nicht gespeichert (die Datei der "
         "Beobachtungsliste ist von einem anderen Programm gesperrt): 2 hinzugef\u00fcgte Artikel, "
         "die Einstellungen."},
        {AddReportWords({.Added = 38, .Already = 2, .Rejected = {{L"x", 17}}}),
         "38 hinzugef\u00fcgt, 2 bereits in der Liste, 1 keine Artikelnummer (Zeile 17)"},
        {AddReportWords({.Added = 1, .BadMaximums = {{L"inf", 3}, {L"-5", 7}}}),
         "1 hinzugef\u00fcgt, 2 ausgelassen, da ihr Maximum kein Betrag ist (Zeilen 3, 7)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.words, c.german);
    }
}

// The row above the grid fits each control's text, whatever the language's words take.
TEST_F(GermanWindowTest, EntryRowControlsFitTheirTextsInEachLanguage) {
    // The site label is looked up by its text, so each case must give the label's exact words in
    // that language.
    const struct {
        const char* locale;
        QString siteLabel;
    } cases[] = {{"en_US", "eBay Site"}, {"de_DE", "eBay-Seite"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The result is ignored here, because it is false for English, as the first test shows,
        // and that is no failure.
        InstallTranslations(*qApp, QLocale(QString::fromLatin1(c.locale)));
        MainWindow window;
        // The window has to be shown first: the layout gives the controls their real widths and
        // places then, and the checks below measure those.
        window.show();
        WatchListPanel& panel = window.Panel();
        const QPushButton& add = panel.AddButton();
        // The size hint is the room the button asks for with its present text, so a narrower
        // button would cut the text off.
        EXPECT_GE(add.width(), add.sizeHint().width()) << add.text().toStdString();
        const QLabel* siteLabel = nullptr;
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->text() == c.siteLabel) {
                siteLabel = label;
            }
        }
        // Stops the test if no label carries the expected words, since the next lines dereference
        // the pointer.
        ASSERT_NE(siteLabel, nullptr);
        // Button, label and box must stand from left to right without overlapping. geometry() is
        // given in the parent's coordinates, so the comparison holds as long as the three share
        // one parent widget.
        EXPECT_LT(add.geometry().right(), siteLabel->geometry().left());
        EXPECT_LT(siteLabel->geometry().right(), panel.SiteBox().geometry().left());
    }
}

// A first start shows the views beside the grid whole, counts and all, in either language.
TEST_F(GermanWindowTest, TheViewsListShowsItsEntriesWholeAtFirstStart) {
    for (const char* locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        InstallTranslations(*qApp, QLocale(QString::fromLatin1(locale)));
        // Takes away the stored window state, so that the window opens as on a first start. It has
        // to happen before the window is built, and again for the second language, because closing
        // the window at the end of a pass stores its state.
        QSettings(SettingsOrganization, SettingsApplication).remove(QStringLiteral("MainWindow"));
        MainWindow window;
        window.show();
        ListViewCounts counts;
        // Counts of four, three and two digits make the entries wider than empty lists would,
        // which is what puts the width to the test.
        counts.AllItems = 1234;
        counts.EndingToday = 123;
        counts.Ended = 12;
        window.Groups().Show({}, counts);
        // Lets pending layout work finish, as the positions and widths are measured right
        // afterwards.
        QCoreApplication::processEvents();
        QListWidget& entries = window.Groups().Entries();
        for (int row = 0; row < entries.count(); ++row) {
            const QString text = entries.item(row)->text();
            // Adds the measured width of the text to the left edge of its entry and compares the
            // sum with the visible width. An entry starting at 4 with a text 150 wide, for
            // instance, needs a viewport of at least 154.
            EXPECT_LE(entries.visualItemRect(entries.item(row)).left() +
                          entries.fontMetrics().horizontalAdvance(text),
                      entries.viewport()->width())
                << text.toStdString();
        }
        EXPECT_FALSE(entries.horizontalScrollBar()->isVisible());
        window.close();
    }
}

// The samples' table under a German desktop: the core's words in German, amounts, counts and
// times as the German locale writes them; under English as before.
TEST_F(GermanWindowTest, TheSamplesTableWritesAsTheUsersLocale) {
    PriceSample sample;
    sample.ReadTime = 1798632000;  // 30 Dec 2026 12:00 UTC
    // The table shows local time, so the expected day is worked out and not written down: noon UTC
    // on 30 December is already the 31st in a zone twelve or more hours ahead.
    const QDate day = QDateTime::fromSecsSinceEpoch(sample.ReadTime).toLocalTime().date();
    // Pads to two digits with a zero, as the dates are written: 5 becomes "05" and 30 stays "30".
    const auto two = [](int number) {
        return QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
    };
    sample.CurrentBid = 1234.5;
    sample.CurrencyUnit = L"EUR ";
    sample.NumberOfBids = 3;
    // These values are shown as words, not as numbers: a Buy It Now price of -1 as "N/A", shipping
    // of 0 as "FREE" and a reserve of -1 as "No Reserve", with their German in the first case
    // below.
    sample.BuyItNowPrice = -1;
    sample.Shipping = 0;
    sample.ReserveMet = -1;
    sample.Quantity = 1;
    // A default-built QLocale is the default in force at this moment. It is kept so that the end
    // of the test can put it back.
    const QLocale before;
    // The date is matched exactly, the time of day just by its shape, since the hour depends on
    // the time zone. In the patterns the first arg call fills %1 and %2 together with day and
    // month, and the second fills the remaining %3 with the year. The dots of the German date are
    // escaped, as a bare dot would match any character.
    const struct {
        const char* locale;
        QString bid;
        QString buyItNow;
        QString shipping;
        QString reserve;
        QString readPattern;
    } cases[] = {
        {"de_DE", "EUR 1.234,50", "k. A.", "KOSTENLOS", "Kein Mindestpreis",
         QStringLiteral("^%1\\.%2\\.%3 \\d\\d:\\d\\d:\\d\\d$")
             .arg(two(day.day()), two(day.month()))
             .arg(day.year())},
        {"en_GB", "EUR 1,234.50", "N/A", "FREE", "No Reserve",
         QStringLiteral("^%1/%2/%3 \\d\\d:\\d\\d:\\d\\d$")
             .arg(two(day.day()), two(day.month()))
             .arg(day.year())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        // Two separate switches, both made before the model is built: the translation gives the
        // words, and the default locale gives the form of amounts and dates, for which the model
        // is handed no locale of its own.
        InstallTranslations(*qApp, locale);
        QLocale::setDefault(locale);
        HistorySamplesModel model;
        model.SetSamples({sample});
        const auto text = [&](int column) { return model.data(model.index(0, column)).toString(); };
        EXPECT_EQ(text(HistorySamplesModel::SampleBidColumn), c.bid);
        EXPECT_EQ(text(HistorySamplesModel::SampleBuyItNowColumn), c.buyItNow);
        EXPECT_EQ(text(HistorySamplesModel::SampleShippingColumn), c.shipping);
        EXPECT_EQ(text(HistorySamplesModel::SampleReserveColumn), c.reserve);
        const QString read = text(HistorySamplesModel::SampleReadColumn);
        EXPECT_TRUE(QRegularExpression(c.readPattern).match(read).hasMatch()) << read.toStdString();
    }
    // The fixture resets the translation but not the default locale. This line is reached even
    // after a failed check, because the checks above are EXPECTs, which don't leave the test; an
    // ASSERT added above it could skip it.
    QLocale::setDefault(before);
}

// The status bar's words on eBay's time, with their times and differences: German throughout
// under a German desktop.
TEST_F(GermanWindowTest, TheClockStatusIsWordedInTheWindowsLanguage) {
    const auto reading = [](ClockSource taken, ClockSource from, bool confirmed,
                            std::int64_t difference) {
        return ClockState{.Settled = true,
                          .Reading = EbayTimeReading{.Taken = taken,
                                                     .ReadFrom = from,
                                                     .ReadAt = 1781000000,
                                                     .Difference = difference,
                                                     .Confirmed = confirmed}};
    };
    // The differences vary in sign and size: none at all, a few seconds, 200 seconds, 4000 seconds
    // (1 h 6 min 40 s) and 3 * 86400 (three days). The words for short and long differences are
    // thus worded too, along with the sources of the time.
    const ClockState states[] = {
        {.Settled = false},
        {.Settled = true},
        reading(ClockSource::TimePage, ClockSource::TimePage, true, 3),
        reading(ClockSource::TimePage, ClockSource::TimePage, false, -200),
        reading(ClockSource::DateHeader, ClockSource::DateHeader, false, 0),
        reading(ClockSource::DateHeader, ClockSource::DateHeader, true, 3 * 86400),
        reading(ClockSource::Computer, ClockSource::TimePage, false, 4000),
        reading(ClockSource::Computer, ClockSource::DateHeader, false, -5),
        reading(ClockSource::Computer, ClockSource::Computer, false, 0),
    };
    const QLocale before;
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    // Set after the ASSERT on purpose or not, the order matters: nothing between here and the
    // restoring line leaves the test early, so the German default doesn't reach other tests.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // Looks for leftover English and not for exact German, so the German may be reworded without
    // touching this test. The match respects case and "computer's" includes its apostrophe, so the
    // German noun "Computer" is not taken for English.
    static const QRegularExpression englishWords(
        QStringLiteral("eBay time|computer's|confirmed|counting"));
    for (const ClockState& state : states) {
        const QString german = ClockStatusLine(state);
        EXPECT_FALSE(englishWords.match(german).hasMatch()) << german.toStdString();
    }
    QLocale::setDefault(before);
}

// Find Auctions names the sites as the main window's site box does, in the window's language.
TEST_F(GermanWindowTest, FindAuctionsNamesTheSitesInTheWindowsLanguage) {
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    // The first callback drops the query and the second returns 0: the test reads the dialog's
    // boxes and starts no search.
    FindAuctionsDialog dialog(
        nullptr, [](const SearchQuery&, auto) {}, [] { return 0; });
    QComboBox* sites = nullptr;
    // The site box is recognised by its number of entries, one per site. Another box with just as
    // many entries would be mistaken for it if it came later in the list.
    for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
        if (box->count() == static_cast<int>(SiteCount)) {
            sites = box;
        }
    }
    ASSERT_NE(sites, nullptr);
    // The box must list the sites in the order of their index, with the same names the rest of the
    // program uses.
    for (std::size_t i = 0; i < SiteCount; ++i) {
        EXPECT_EQ(sites->itemText(static_cast<int>(i)), SiteName(i));
    }
    // findText returns -1 when no entry matches. The two checks pin the language itself, which the
    // loop above doesn't: it would also hold if box and SiteName were both English.
    EXPECT_EQ(sites->findText(QStringLiteral("Germany")), -1);
    EXPECT_NE(sites->findText(QStringLiteral("Deutschland")), -1);
}

// Within a menu each access key leads to one command only.
TEST_F(GermanWindowTest, GermanAccessKeysAreUniqueInEveryMenu) {
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    MainWindow window;
    // The list starts with one element, the menu bar's own entries, so the menu titles are checked
    // against each other just as the commands inside a menu are.
    QList<QList<QAction*>> menus{window.menuBar()->actions()};
    for (const QAction* menu : window.menuBar()->actions()) {
        menus << menu->menu()->actions();
    }
    // Captures the character after the "&": "Im Browser ö&ffnen" gives "f" and "E&xportieren …"
    // gives "x".
    static const QRegularExpression key(QStringLiteral("&([^&])"));
    for (const QList<QAction*>& actions : menus) {
        // Starts empty for each menu, since the same letter may be used again in another menu.
        QSet<QChar> taken;
        for (const QAction* action : actions) {
            const QRegularExpressionMatch match = key.match(action->text());
            if (match.hasMatch()) {
                // Lower case, because access keys don't tell "D" from "d": "&Datei" is entered as
                // "d". Texts without a mark, such as those of separators, don't get this far.
                const QChar letter = match.captured(1).at(0).toLower();
                EXPECT_FALSE(taken.contains(letter)) << action->text().toStdString();
                taken.insert(letter);
            }
        }
    }
}

// A text added to the window later without its German shows up here as unfinished.
TEST(GermanTranslationFileTest, EveryMessageHasAFinishedTranslationWithItsPlaceholders) {
    // The path is a macro supplied by the build. The file read here is the translation source, not
    // the compiled translation the program installs.
    QFile file(QStringLiteral(GAVELON_GERMAN_TS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Keeps the latest source text until its translation is reached. This relies on the file
    // format, which puts the source of a message ahead of its translation.
    QString source;
    // Without this flag a file that holds no messages would pass, as the checks in the loop would
    // not run once.
    bool sawMessage = false;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();) {
            found << match.next().captured();
        }
        // Sorted, because German word order may put %2 before %1. Repeats are kept, so a
        // placeholder used twice in the source must be used twice in the German: "%1 of %2" and
        // "%2: %1" both give %1, %2.
        found.sort();
        return found;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            sawMessage = true;
            // The attributes belong to the start tag, so they must be read before readElementText
            // moves the reader on to the end tag. A finished translation has no type, so
            // "unfinished" fails here and so does any other mark.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // Called this way, readElementText raises an error when it meets a child element. A
            // translation split into plural forms would therefore fail the test; singular and
            // plural need messages of their own.
            const QString german = xml.readElementText();
            EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
            EXPECT_FALSE(german.trimmed().isEmpty()) << source.toStdString();
            EXPECT_EQ(placeholders(german), placeholders(source)) << source.toStdString();
        }
    }
    // The loop also ends when the XML is broken, since atEnd() is true after an error. This check
    // tells a file read to its end from one given up halfway.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(sawMessage);
}

}  // namespace
}  // namespace gavelon
