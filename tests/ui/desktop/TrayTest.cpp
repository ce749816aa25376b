/*
 * Tests the tray presence and what surrounds it: the autostart entry, the tray's texts and menu,
 * closing to the tray, and the command line's answers. The autostart tests work in a temporary
 * configuration folder. The tray text and menu tests build items relative to the fixed time Now
 * and hand that time in, so their countdowns do not depend on the real clock. The close tests use
 * shared state instead, a static preference and the stored window settings, which have to be set
 * before the window is built and put back afterwards.
 */
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "TerminalAnswers.h"
#include "ui/desktop/AutostartEntry.h"
#include "ui/desktop/TrayPresence.h"
#include "ui/desktop/TrayTexts.h"
#include "ui/preferences/PreferencesDialog.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/MainWindow.h"

namespace gavelon {
namespace {

constexpr std::int64_t Now = 1'800'000'000;

// Points XDG_CONFIG_HOME at a folder of its own for one test.
class PrivateConfigHome {
public:
    PrivateConfigHome() : m_old(qEnvironmentVariable("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }
    ~PrivateConfigHome() { qputenv("XDG_CONFIG_HOME", m_old.toLocal8Bit()); }
    QString Path() const { return m_dir.path(); }

private:
    // Read in the initializer list, before the constructor's body overwrites the variable.
    QString m_old;
    QTemporaryDir m_dir;
};

// Takes the entry through its whole life: absent, written, removed, and removed a second time.
TEST(AutostartEntryTest, WrittenValidAndRemoved) {
    const PrivateConfigHome home;
    const QString path =
        home.Path() + QStringLiteral("/autostart/io.github.gavelon.Gavelon.desktop");
    EXPECT_EQ(AutostartEntryPath(), path);
    EXPECT_FALSE(StartsWithSession());

    ASSERT_TRUE(SetStartWithSession(true));
    EXPECT_TRUE(StartsWithSession());
    QFile entry(path);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The newlines on both sides make this match a whole line, so further arguments after --tray
    // would fail it.
    EXPECT_TRUE(entry.readAll().contains("\nExec=gavelon --tray\n"));
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validator is optional: without it on the machine this block is skipped and the test
    // still passes.
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {path});
        ASSERT_TRUE(validate.waitForFinished(30000));
        // The text after << is evaluated only when the check fails, so on success the output is
        // still unread for the next check.
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
        EXPECT_TRUE(validate.readAllStandardOutput().isEmpty());
    }

    ASSERT_TRUE(SetStartWithSession(false));
    EXPECT_FALSE(StartsWithSession());
    // Removing what is not there is no failure.
    EXPECT_TRUE(SetStartWithSession(false));
}

// Both dialogs are given the same default Preferences, so the tick in the second one shows that
// the box is filled from the session entry and not from the argument. The first dialog is gone
// before the second is built.
TEST(AutostartEntryTest, PreferencesWriteItOnlyWhenChanged) {
    const PrivateConfigHome home;
    {
        PreferencesDialog dialog(Preferences{});
        EXPECT_FALSE(dialog.StartWithSessionBox().isChecked());
        dialog.StartWithSessionBox().setChecked(true);
        dialog.accept();
    }
    EXPECT_TRUE(StartsWithSession());
    PreferencesDialog dialog(Preferences{});
    EXPECT_TRUE(dialog.StartWithSessionBox().isChecked());
    dialog.StartWithSessionBox().setChecked(false);
    dialog.accept();
    EXPECT_FALSE(StartsWithSession());
}

// Zero seconds left does not mean "ends now": it leaves TimeInSeconds at 0, the mark of an item
// not read yet. A negative value gives an end already past, so -10 becomes Now - 10.
AuctionItem Running(const wchar_t* number, const wchar_t* name, std::int64_t secondsLeft) {
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = name;
    item.TimeInSeconds = secondsLeft == 0 ? 0 : Now + secondsLeft;
    return item;
}

// One watch list with the heading and the ending lines expected for it, the lines in the order
// they must appear.
struct TrayCase {
    const char* name;
    std::vector<AuctionItem> items;
    QString heading;
    QStringList endings;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in place
// of its raw bytes.
void PrintTo(const TrayCase& c, std::ostream* out) {
    *out << c.name;
}

class TrayTextsTest : public ::testing::TestWithParam<TrayCase> {};

// NextEndings is compared as a whole, which fixes order and number. The tooltip check fixes only
// its beginning and that each line occurs somewhere in it.
TEST_P(TrayTextsTest, CountsTheHourAndListsTheNextEndsFirst) {
    WatchListItems items;
    for (const AuctionItem& item : GetParam().items) {
        items.Add(item);
    }
    const TrayTexts texts = DescribeEndingsForTray(items, Now);
    EXPECT_EQ(texts.Heading, GetParam().heading);
    EXPECT_EQ(texts.NextEndings, GetParam().endings);
    EXPECT_TRUE(texts.ToolTip.startsWith(QStringLiteral("Gavelon\n") + GetParam().heading));
    for (const QString& line : GetParam().endings) {
        EXPECT_TRUE(texts.ToolTip.contains(line));
    }
}

// Its end is 600 seconds ahead, well within the hour, so only the Result can be what keeps it out
// of the count and the list.
AuctionItem EndedWithResult() {
    AuctionItem item = Running(L"7", L"Sold lamp", 600);
    item.Result = 1;
    return item;
}

// The hour includes its last second: item 5, 3600 seconds away, is counted. The clock at 2 * 3600
// + 5 * 60 = 7500 seconds is listed as "2 h 5 min" but not counted. With six items inside the hour
// the heading counts all six, while the list stops after five.
INSTANTIATE_TEST_SUITE_P(
    Lists, TrayTextsTest,
    ::testing::Values(
        TrayCase{"Empty", {}, QStringLiteral("No item ends within the hour"), {}},
        TrayCase{"OneSoonOneLaterInOrder",
                 {Running(L"1", L"Clock", 2 * 3600 + 5 * 60), Running(L"2", L"Radio", 45)},
                 QStringLiteral("1 item ends within the hour"),
                 {QStringLiteral("Radio - 45 s"), QStringLiteral("Clock - 2 h 5 min")}},
        TrayCase{"EndedUnreadAndResultsLeftOut",
                 {Running(L"3", L"Past", -10), Running(L"4", L"Unread", 0), EndedWithResult(),
                  Running(L"5", L"", 3600)},
                 QStringLiteral("1 item ends within the hour"),
                 // Not read yet: its number stands for the name.
                 {QStringLiteral("5 - 1 h 0 min")}},
        TrayCase{
            "OnlyTheNextFew",
            {Running(L"11", L"A", 60), Running(L"12", L"B", 120), Running(L"13", L"C", 180),
             Running(L"14", L"D", 240), Running(L"15", L"E", 300), Running(L"16", L"F", 360)},
            QStringLiteral("6 items end within the hour"),
            {QStringLiteral("A - 1 min"), QStringLiteral("B - 2 min"), QStringLiteral("C - 3 min"),
             QStringLiteral("D - 4 min"), QStringLiteral("E - 5 min")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The heading and the endings are menu actions like the commands, so they come back in one list,
// in menu order, without the separators.
QStringList MenuTexts(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text());
        }
    }
    return texts;
}

// An ampersand in an item's name is doubled, since Qt would take a single one as the mark of a
// shortcut letter. The 90 seconds left read "1 min": part minutes are dropped.
TEST(TrayPresenceTest, MenuFollowsTheListAndOffersTheCommands) {
    MainWindow window;
    WatchListItems items;
    items.Add(Running(L"1", L"Salt & pepper", 90));
    std::int64_t now = Now;
    // The clock captures now by reference, so the test moves the tray's time by changing the
    // variable.
    TrayPresence tray(window, items, [&now] { return now; });
    EXPECT_EQ(MenuTexts(tray.Menu()),
              (QStringList{QStringLiteral("1 item ends within the hour"),
                           QStringLiteral("Salt && pepper - 1 min"),
                           QStringLiteral("&Show Gavelon"), QStringLiteral("&Refresh"),
                           QStringLiteral("&Preferences..."), QStringLiteral("E&xit")}));
    items.Add(Running(L"2", L"Vase", 30));
    // One second later the vase has 30 - 1 = 29 seconds left and moves ahead of the older item,
    // whose 89 seconds still read "1 min".
    now += 1;
    tray.Update();
    EXPECT_EQ(
        MenuTexts(tray.Menu()).mid(0, 3),
        (QStringList{QStringLiteral("2 items end within the hour"), QStringLiteral("Vase - 29 s"),
                     QStringLiteral("Salt && pepper - 1 min")}));
}

// hidesInTray is the expected outcome; the other two flags are the conditions set up for it.
struct CloseCase {
    const char* name;
    bool trayAvailable;
    bool keepInTray;
    bool hidesInTray;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class CloseToTrayTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseToTrayTest, CloseHidesOnlyWithTrayAndPreference) {
    // Clears the stored window settings first, so that nothing saved by an earlier test or run
    // reaches this window.
    QSettings(SettingsOrganization, SettingsApplication).remove(QStringLiteral("MainWindow"));
    MainWindow::SetKeepsRunningInTray(GetParam().keepInTray);
    MainWindow window;
    window.SetTrayAvailable(GetParam().trayAvailable);
    // The spies have to be connected before the close, since a QSignalSpy counts only what is
    // emitted after it was made.
    QSignalSpy told(&window, &MainWindow::FirstClosedToTray);
    QSignalSpy ended(&window, &MainWindow::ClosedForGood);
    window.show();

    // QWidget::close() returns false when the close event is refused. The window is out of sight
    // either way, so the return value and the signals tell hiding from ending.
    EXPECT_EQ(window.close(), !GetParam().hidesInTray);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ended.count(), GetParam().hidesInTray ? 0 : 1);
    EXPECT_EQ(told.count(), GetParam().hidesInTray ? 1 : 0);
    if (GetParam().hidesInTray) {
        // Said once only; Quit (the tray menu's and Ctrl+Q's Exit) ends it.
        window.BringToFront();
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.close());
        EXPECT_EQ(told.count(), 1);
        // Exit ends the program even though the tray and the preference would turn a plain close
        // into hiding.
        window.ExitAction().trigger();
        EXPECT_EQ(ended.count(), 1);
    }
    // The preference is static and outlives the window, so it is set back to true for the tests
    // that follow.
    MainWindow::SetKeepsRunningInTray(true);
}

INSTANTIATE_TEST_SUITE_P(Closing, CloseToTrayTest,
                         ::testing::Values(CloseCase{"TrayAndPreference", true, true, true},
                                           CloseCase{"NoTray", false, true, false},
                                           CloseCase{"PreferenceOff", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An ExitStatus that tests false lets the program go on. "--trays" must not pass as a form of
// "--tray": it gives status 2.
TEST(CommandLineTest, TrayStartsHidden) {
    EXPECT_TRUE(AnswerArguments({QStringLiteral("gavelon"), QStringLiteral("--tray")}).StartInTray);
    const CommandLineAnswer plain = AnswerArguments({QStringLiteral("gavelon")});
    EXPECT_FALSE(plain.ExitStatus);
    EXPECT_FALSE(plain.StartInTray);
    EXPECT_EQ(AnswerArguments({QStringLiteral("gavelon"), QStringLiteral("--trays")}).ExitStatus,
              2);
    // Qt's own options, value and all, are the application object's.
    const CommandLineAnswer withQtOptions =
        AnswerArguments({QStringLiteral("gavelon"), QStringLiteral("-platform"),
                         QStringLiteral("xcb"), QStringLiteral("--tray")});
    EXPECT_FALSE(withQtOptions.ExitStatus);
    EXPECT_TRUE(withQtOptions.StartInTray);
}

// The list for --add ends at the next word that is an option, so --tray keeps its own meaning
// here. With no word to add, the status is 2.
TEST(CommandLineTest, AddTakesTheWordsUpToTheNextOption) {
    const CommandLineAnswer answer = AnswerArguments(
        {QStringLiteral("gavelon"), QStringLiteral("--add"), QStringLiteral("123456789012"),
         QStringLiteral("https://www.ebay.de/itm/223344556677"), QStringLiteral("--tray")});
    EXPECT_FALSE(answer.ExitStatus);
    EXPECT_TRUE(answer.StartInTray);
    EXPECT_EQ(answer.ItemsToAdd,
              (QStringList{QStringLiteral("123456789012"),
                           QStringLiteral("https://www.ebay.de/itm/223344556677")}));
    EXPECT_EQ(AnswerArguments({QStringLiteral("gavelon"), QStringLiteral("--add")}).ExitStatus, 2);
    EXPECT_TRUE(AnswerArguments({QStringLiteral("gavelon"), QStringLiteral("--add-from-clipboard")})
                    .AddFromClipboard);
}

}  // namespace
}  // namespace gavelon
