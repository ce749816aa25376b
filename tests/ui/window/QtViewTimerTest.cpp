#include "ui/window/QtViewTimer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace gavelon {
namespace {

// Each start waits for the view's next tick on eBay's clock, whatever fraction of its second
// eBay's clock is at.
TEST(QtViewTimer, StartsTowardsTheNextTickOfEbaysTime) {
    constexpr std::int64_t Second = 1'776'170'821'000;
    struct Case {
        std::int64_t ebayMilliseconds;
        int wait;
    };
    for (const Case c : {Case{Second + 950, 50}, Case{Second + 999, 1}, Case{Second, 200},
                         Case{Second + 130, 70}}) {
        QtViewTimer timer([] {}, [&c] { return c.ebayMilliseconds; });
        timer.Start();
        EXPECT_TRUE(timer.IsRunning());
        EXPECT_LE(timer.RemainingMilliseconds(), c.wait) << c.ebayMilliseconds;
        EXPECT_GE(timer.RemainingMilliseconds(), c.wait - 20) << c.ebayMilliseconds;
    }
}

}  // namespace
}  // namespace gavelon
