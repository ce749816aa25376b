// The status bar's word on eBay's API calls.
#include "ui/window/ApiBudgetPane.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace gavelon {
namespace {

// 2026-12-17 08:00 UTC: midnight in California.
constexpr std::int64_t Midnight = 1'797'494'400;

// The time zone belongs to the whole process, so the constructor sets it for each test and the
// destructor puts back what was there. Berlin is one hour ahead of UTC in December, which turns
// Midnight into 09:00.
class ApiBudgetPaneTest : public testing::Test {
protected:
    // The reset shows in the local time of a European user.
    ApiBudgetPaneTest() : m_zone(std::getenv("TZ") ? std::getenv("TZ") : "") {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    ~ApiBudgetPaneTest() override {
        // An empty m_zone stands for a variable that was not set, so it is removed again.
        m_zone.empty() ? unsetenv("TZ") : setenv("TZ", m_zone.c_str(), 1);
        tzset();
    }

private:
    std::string m_zone;
};

// The flag, not the count, chooses the wording: with 0 calls left and the flag false the count is
// still shown.
TEST_F(ApiBudgetPaneTest, SaysWhatIsLeftOrUntilWhenThePagesServe) {
    const struct {
        ApiBudgetFigures figures;
        const char* text;
    } cases[] = {
        {{5000, 3210, Midnight, false}, "eBay API: 3,210 of 5,000 calls left today"},
        {{5000, 0, Midnight, false}, "eBay API: 0 of 5,000 calls left today"},
        {{1500000, 999, Midnight, false}, "eBay API: 999 of 1,500,000 calls left today"},
        {{5000, 0, Midnight, true},
         "eBay's API: today's calls are spent; reading pages until 09:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApiBudgetPane::Text(c.figures).toStdString(), c.text);
    }
}

TEST_F(ApiBudgetPaneTest, ShowsOnlyWhileKeysAreSet) {
    ApiBudgetPane pane;
    pane.Show(ApiBudgetFigures{5000, 4999, Midnight, false});
    EXPECT_FALSE(pane.isHidden());
    EXPECT_EQ(pane.text().toStdString(), "eBay API: 4,999 of 5,000 calls left today");
    EXPECT_TRUE(pane.toolTip().contains(QStringLiteral("09:00")));
    // Without figures the pane hides itself.
    pane.Show(std::nullopt);
    EXPECT_TRUE(pane.isHidden());
}

}  // namespace
}  // namespace gavelon
