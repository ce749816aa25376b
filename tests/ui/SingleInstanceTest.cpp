/*
 * A second claim on a key fails while the first holder lives, and reaches that holder as one raise
 * request.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/SingleInstance.h"

namespace gavelon {
namespace {

TEST(SingleInstanceTest, SecondStartRaisesTheFirstAndGivesUp) {
    const QString key = QStringLiteral("gavelon-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(key);
    ASSERT_TRUE(first.Claim());
    QSignalSpy raises(&first, &SingleInstance::RaiseRequested);
    {
        SingleInstance second(key);
        EXPECT_FALSE(second.Claim());
    }
    // The signal may arrive before wait starts, which then times out, so the count decides.
    EXPECT_TRUE(raises.wait(2000) || raises.size() == 1);
    EXPECT_EQ(raises.size(), 1);
}

}  // namespace
}  // namespace gavelon
