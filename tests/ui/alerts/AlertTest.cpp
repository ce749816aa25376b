/*
 * Checks alerts on three levels. Placement is plain geometry, compared with worked-out rectangles.
 * A single popup is then timed through sliding in, hovering and closing, with real waits in the
 * event loop. Last, DesktopEndingAlerts turns item alerts into stacked popups, whose texts, links
 * and places are checked; a recording opener takes the addresses, so no browser starts.
 */
#include <QDir>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "RecordingOpener.h"
#include "ui/alerts/AlertPlacement.h"
#include "ui/alerts/AlertPopup.h"
#include "ui/alerts/DesktopEndingAlerts.h"

namespace gavelon {
namespace {

using namespace std::chrono_literals;

// The first place follows from these three values: left 1000 - 200 - 5 = 795 and top 800 - 100 - 5
// = 695. The next one up is at 695 - 100 - 5 = 590.
const QRect Screen(0, 0, 1000, 800);
constexpr QSize AlertSize(200, 100);
constexpr int Gap = 5;

struct PlacementCase {
    const char* name;
    std::vector<QRect> open;
    QRect expected;
};

void PrintTo(const PlacementCase& param, std::ostream* out) {
    *out << param.name;
}

class AlertPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// In the full column each alert takes 105 pixels, so the seventh has its top at 695 - 6 * 105 =
// 65. An eighth would start at -40, off the screen, so it goes to the bottom of the next column,
// at 795 - 205 = 590.
TEST_P(AlertPlacementTest, FindsTheLowestFreePlace) {
    EXPECT_EQ(PlaceAlert(Screen, AlertSize, GetParam().open, Gap), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, AlertPlacementTest,
    ::testing::Values(
        PlacementCase{"FirstAtBottomRight", {}, QRect(795, 695, 200, 100)},
        PlacementCase{"SecondAboveFirst", {QRect(795, 695, 200, 100)}, QRect(795, 590, 200, 100)},
        // The first one has closed: its place is free again below the second one.
        PlacementCase{"GapReused", {QRect(795, 590, 200, 100)}, QRect(795, 695, 200, 100)},
        PlacementCase{
            "FullColumnMovesLeft",
            {QRect(795, 695, 200, 100), QRect(795, 590, 200, 100), QRect(795, 485, 200, 100),
             QRect(795, 380, 200, 100), QRect(795, 275, 200, 100), QRect(795, 170, 200, 100),
             QRect(795, 65, 200, 100)},
            QRect(590, 695, 200, 100)}),
    [](const auto& info) { return std::string(info.param.name); });

// The event is sent straight to the widget, so no real pointer is needed. sendEvent returns after
// the widget has handled it, and the opacity can be checked at once.
void Hover(QWidget& widget) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&widget, &enter);
}

void Unhover(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

TEST(AlertPopupTest, ClosesByItselfButNotWhileHovered) {
    // The popup deletes itself once it closes; the QPointer then turns null, which is how the
    // tests notice the closing without touching a dead object.
    QPointer<AlertPopup> alert =
        new AlertPopup(QStringLiteral("Auction Ending Alert"), QStringLiteral("Soon"),
                       QStringLiteral("Lamp"), 150ms);
    alert->SlideIn(QRect(600, 500, alert->width(), alert->height()), 800);
    EXPECT_DOUBLE_EQ(alert->windowOpacity(), 230.0 / 255.0);
    // Shorter than the close time of 150 ms, so the popup is still there to be hovered.
    QTest::qWait(100);
    Hover(*alert);
    EXPECT_DOUBLE_EQ(alert->windowOpacity(), 1.0);
    QTest::qWait(700);  // well beyond slide and close time
    ASSERT_FALSE(alert.isNull());
    EXPECT_TRUE(alert->isVisible());
    // Once the pointer leaves, the popup turns slightly transparent again, and its closing must
    // get going again too.
    Unhover(*alert);
    EXPECT_DOUBLE_EQ(alert->windowOpacity(), 230.0 / 255.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, 2000));
}

TEST(AlertPopupTest, ClosesAfterItsTimeWhenLeftAlone) {
    QPointer<AlertPopup> alert =
        new AlertPopup(QStringLiteral("Auction Ending Alert"), QStringLiteral("Soon"),
                       QStringLiteral("Lamp"), 200ms);
    alert->SlideIn(QRect(600, 500, alert->width(), alert->height()), 800);
    // The 350 ms are longer than the close time of 200 ms, so an alert that is still open shows
    // that the time starts to run only after the slide.
    QTest::qWait(350);  // slid in, close time not yet over
    EXPECT_FALSE(alert.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, 2000));
}

// The defaults describe a lead alert of five minutes; tests of the other causes pass their own
// values.
ItemAlert Alert(const std::wstring& number, const std::wstring& name, const std::wstring& url,
                AlertCause cause = AlertCause::Lead, int leadMinutes = 5,
                AuctionResult result = AuctionResult::Unknown) {
    return {.ItemNumber = number,
            .ItemName = name,
            .ItemPageUrl = url,
            .Cause = cause,
            .LeadMinutes = leadMinutes,
            .Result = static_cast<int>(result)};
}

// Compares the whole text, line breaks included, so a label that only contains the wanted text
// does not count.
bool ShowsLabel(const QWidget& widget, const QString& text) {
    const auto labels = widget.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel* label) { return label->text() == text; });
}

// Each alert says which lead or rule raised it; the item's name is never read as markup.
TEST(DesktopEndingAlertsTest, EachAlertSaysWhatRaisedIt) {
    // A lead of 1 is there for the singular "minute". An ended item with an unknown result falls
    // back to "Ended: Ended". The lead is 0 wherever the cause is not a lead.
    const struct {
        AlertCause cause;
        int lead;
        AuctionResult result;
        QString title;
        QString message;
    } cases[] = {
        {AlertCause::Lead, 5, AuctionResult::Unknown, QStringLiteral("Auction Ending Alert"),
         QStringLiteral("eBay auction listed below is about to end!\nEnds within 5 minutes")},
        {AlertCause::Lead, 1, AuctionResult::Unknown, QStringLiteral("Auction Ending Alert"),
         QStringLiteral("eBay auction listed below is about to end!\nEnds within 1 minute")},
        {AlertCause::AboveMyMax, 0, AuctionResult::Unknown, QStringLiteral("Auction Alert"),
         QStringLiteral("The bid passed your maximum")},
        {AlertCause::ReserveMet, 0, AuctionResult::Unknown, QStringLiteral("Auction Alert"),
         QStringLiteral("The reserve was met")},
        {AlertCause::Ended, 0, AuctionResult::Sold, QStringLiteral("Auction Alert"),
         QStringLiteral("Ended: Sold")},
        {AlertCause::Ended, 0, AuctionResult::NotSold, QStringLiteral("Auction Alert"),
         QStringLiteral("Ended: Not sold")},
        {AlertCause::Ended, 0, AuctionResult::Unknown, QStringLiteral("Auction Alert"),
         QStringLiteral("Ended: Ended")},
    };
    for (const auto& c : cases) {
        // New objects in each round, so the open list holds just this round's alert. The opener
        // comes first because the alerts refer to it and must go before it does.
        testing::RecordingOpener opener;
        DesktopEndingAlerts alerts(opener, nullptr, 10s);
        alerts.ShowAlert(Alert(L"1", L"<b>Lamp</b> & shade", L"http://ebay.test/itm/1", c.cause,
                               c.lead, c.result),
                         AlertStyle::Popup);
        ASSERT_EQ(alerts.OpenAlerts().size(), 1u);
        AlertPopup& alert = *alerts.OpenAlerts()[0];
        EXPECT_EQ(alert.windowTitle(), c.title);
        // The popup has no frame and so no title bar; the user sees the title only through this
        // label.
        EXPECT_TRUE(ShowsLabel(alert, c.title));
        EXPECT_TRUE(ShowsLabel(alert, c.message)) << c.message.toStdString();
        EXPECT_EQ(alert.ItemName(), QStringLiteral("<b>Lamp</b> & shade"));
        EXPECT_TRUE(alert.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(alert.Link().text(), QStringLiteral("Click here to open the auction"));
        alert.close();
    }
}

TEST(DesktopEndingAlertsTest, LinkOpensTheAddressGivenWhenRaised) {
    testing::RecordingOpener opener;
    DesktopEndingAlerts alerts(opener, nullptr, 10s);
    alerts.ShowAlert(
        Alert(L"123", L"Lamp", L"http://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=123&rd=1"),
        AlertStyle::Popup);
    alerts.ShowAlert(
        Alert(L"456", L"Chair", L"http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=456&rd=1"),
        AlertStyle::Popup);
    // A copy of the list, so closing the alerts at the end cannot disturb the loop that goes
    // through it.
    const std::vector<AlertPopup*> open = alerts.OpenAlerts();
    ASSERT_EQ(open.size(), 2u);
    const QPoint inside(5, 5);
    QTest::mouseClick(&open[0]->Link(), Qt::LeftButton, {}, inside);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], L"http://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=123&rd=1");
    // The alert stays open after its link was used.
    EXPECT_TRUE(open[0]->isVisible());

    // Stacked without covering each other, inside the free area, at its right.
    EXPECT_FALSE(open[0]->Place().intersects(open[1]->Place()));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // A left edge beyond the centre puts the whole alert in the right half of the free area.
    for (const AlertPopup* alert : open) {
        EXPECT_TRUE(available.contains(alert->Place()));
        EXPECT_GT(alert->Place().left(), available.center().x());
    }
    for (AlertPopup* alert : open) {
        alert->close();
    }
}

TEST(DesktopEndingAlertsTest, ScreenshotOfAnAlert) {
    testing::RecordingOpener opener;
    DesktopEndingAlerts alerts(opener, nullptr, 10s);
    alerts.ShowAlert(
        Alert(L"130496077314", L"Vintage brass desk lamp with green glass shade, working",
              L"http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=130496077314&rd=1"),
        AlertStyle::Notification);
    AlertPopup* alert = alerts.OpenAlerts().at(0);
    // Gives the slide time to finish, so the picture shows the alert at rest.
    QTest::qWait(400);
    // Saving an image does not create folders, so the artifact folder is made first; mkpath also
    // succeeds when it already exists.
    QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
    EXPECT_TRUE(alert->grab().save(QStringLiteral(GAVELON_ARTIFACT_DIR "/ending-alert.png")));
    alert->close();
}

}  // namespace
}  // namespace gavelon
