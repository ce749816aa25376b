#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "ui/desktop/SingleInstance.h"

namespace gavelon {
namespace {

using Claim = SingleInstance::Claim;

// Each test's starts share a folder of its own, as starts of one user share theirs.
class SingleInstanceTest : public ::testing::Test {
protected:
    QString Key() const {
        return QStringLiteral("gavelon-test-%1").arg(QCoreApplication::applicationPid());
    }
    QTemporaryDir m_folder;
};

TEST_F(SingleInstanceTest, LaterStartsRaiseTheFirstAndLeaveItsSocket) {
    SingleInstance first(Key(), m_folder.path());
    ASSERT_EQ(first.TryClaim(), Claim::Claimed);
    QSignalSpy raises(&first, &SingleInstance::RaiseRequested);
    // A second start must not take the socket of the one holding the lock: the third still
    // reaches the first.
    for (int start = 1; start <= 2; ++start) {
        SingleInstance later(Key(), m_folder.path());
        EXPECT_EQ(later.TryClaim(), Claim::RaisedRunning);
        EXPECT_TRUE(raises.wait(2000) || raises.size() == start);
        EXPECT_EQ(raises.size(), start);
    }
}

// `gavelon --add`: the items reach the running one whole, each its own, beside the raise.
TEST_F(SingleInstanceTest, ALaterStartHandsItsItemsToTheFirst) {
    SingleInstance first(Key(), m_folder.path());
    ASSERT_EQ(first.TryClaim(), Claim::Claimed);
    QSignalSpy raises(&first, &SingleInstance::RaiseRequested);
    QSignalSpy adds(&first, &SingleInstance::AddRequested);
    const QStringList items{QStringLiteral("123456789012"),
                            QStringLiteral("https://www.ebay.de/itm/Grosse-Uhr/223344556677?x=1"),
                            QStringLiteral("  https://www.ebay.co.uk/itm/334455667788 ")};
    SingleInstance later(Key(), m_folder.path());
    later.SetItemsToHand(items);
    EXPECT_EQ(later.TryClaim(), Claim::RaisedRunning);
    EXPECT_TRUE(adds.wait(2000) || adds.size() == 1);
    ASSERT_EQ(adds.size(), 1);
    EXPECT_EQ(adds.front().front().toStringList(),
              (QStringList{items[0], items[1], items[2].trimmed()}));
    EXPECT_EQ(raises.size(), 1);

    // A plain start only raises.
    SingleInstance plain(Key(), m_folder.path());
    EXPECT_EQ(plain.TryClaim(), Claim::RaisedRunning);
    EXPECT_TRUE(raises.wait(2000) || raises.size() == 2);
    EXPECT_EQ(adds.size(), 1);
}

TEST_F(SingleInstanceTest, AStartWhileTheFirstClosesStartsOnceItHasLetGo) {
    SingleInstance closing(Key(), m_folder.path());
    ASSERT_EQ(closing.TryClaim(), Claim::Claimed);
    closing.StopAnswering();

    SingleInstance next(Key(), m_folder.path());
    EXPECT_EQ(next.TryClaim(), Claim::HeldByClosing);
    EXPECT_EQ(next.WaitForClosing(std::chrono::milliseconds(300)), Claim::HeldByClosing);

    // The closing one's last writes end while the new start waits.
    std::thread letGo([&closing] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        closing.Release();
    });
    EXPECT_EQ(next.WaitForClosing(std::chrono::seconds(10)), Claim::Claimed);
    letGo.join();

    QSignalSpy raises(&next, &SingleInstance::RaiseRequested);
    SingleInstance third(Key(), m_folder.path());
    EXPECT_EQ(third.TryClaim(), Claim::RaisedRunning);
    EXPECT_TRUE(raises.wait(2000) || raises.size() == 1);
}

// The lock and the socket follow one rule: the runtime folder when there is one, else a folder
// of this user's own, private, in the temporary folder.
TEST_F(SingleInstanceTest, TheFolderIsTheRuntimeFolderOrAPrivateOne) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    const QString own = QDir(m_folder.path()).filePath(SingleInstance::KeyForCurrentUser());
    struct Case {
        const char* name;
        std::optional<QByteArray> runtime;
        // The private folder there before the start, with these permissions.
        std::optional<QFile::Permissions> before;
        QString expected;
    };
    const Case cases[] = {
        {"runtime folder", QFile::encodeName(m_folder.path()), std::nullopt, m_folder.path()},
        {"none", std::nullopt, std::nullopt, own},
        {"empty", QByteArray(), std::nullopt, own},
        {"relative", QByteArray("run/user"), std::nullopt, own},
        {"own folder open to others", std::nullopt,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
             QFile::ExeOther | QFile::WriteGroup,
         own},
    };
    qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(own).removeRecursively();
        if (c.before) {
            ASSERT_TRUE(QDir().mkpath(own));
            ASSERT_TRUE(QFile::setPermissions(own, *c.before));
        }
        if (c.runtime) {
            qputenv("XDG_RUNTIME_DIR", *c.runtime);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        EXPECT_EQ(SingleInstance::FolderForCurrentUser(), c.expected);
        if (c.expected == own) {
            EXPECT_EQ(QFileInfo(own).permissions() &
                          ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (runtime.isNull()) {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    qputenv("TMPDIR", temporary);
    if (temporary.isNull()) {
        qunsetenv("TMPDIR");
    }
}

}  // namespace
}  // namespace gavelon
