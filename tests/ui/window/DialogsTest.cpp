#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ModalResponder.h"
#include "ui/window/AuthenticationDialog.h"
#include "ui/window/DialogMessageBoxes.h"

namespace gavelon {
namespace {

struct MessageBoxCase {
    const char* name;
    QMessageBox::StandardButton answer;
    bool expected;
};

void PrintTo(const MessageBoxCase& param, std::ostream* out) {
    *out << param.name;
}

class AskYesNoTest : public ::testing::TestWithParam<MessageBoxCase> {};

TEST_P(AskYesNoTest, TrueOnlyForYes) {
    DialogMessageBoxes boxes(nullptr);
    QString text;
    QMessageBox::StandardButtons buttons;
    testing::RespondToNextModal([&](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        text = box.text();
        buttons = box.standardButtons();
        box.button(GetParam().answer)->click();
    });
    EXPECT_EQ(boxes.AskYesNo(L"Delete the selected auctions from the list?"), GetParam().expected);
    EXPECT_EQ(text, QStringLiteral("Delete the selected auctions from the list?"));
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskYesNoTest,
                         ::testing::Values(MessageBoxCase{"Yes", QMessageBox::Yes, true},
                                           MessageBoxCase{"No", QMessageBox::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogMessageBoxesTest, MessageHasItsExactTextAndOkOnly) {
    DialogMessageBoxes boxes(nullptr);
    QString text;
    QMessageBox::StandardButtons buttons;
    testing::RespondToNextModal([&](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        text = box.text();
        buttons = box.standardButtons();
        box.accept();
    });
    boxes.ShowMessage(L"Please enter a valid eBay item number.");
    EXPECT_EQ(text, QStringLiteral("Please enter a valid eBay item number."));
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// Boxes that stay open while the window goes on: a warning only for a notice, never for a
// report of what was done; both under the program's name.
TEST(DialogMessageBoxesTest, NoticesWarnAndReportsInform) {
    struct Case {
        void (DialogMessageBoxes::*show)(const std::wstring&);
        const char* name;
        QMessageBox::Icon icon;
    };
    for (const Case& c :
         {Case{&DialogMessageBoxes::ShowNotice, "Notice", QMessageBox::Warning},
          Case{&DialogMessageBoxes::ShowReport, "Report", QMessageBox::Information}}) {
        SCOPED_TRACE(c.name);
        DialogMessageBoxes boxes(nullptr);
        (boxes.*c.show)(L"3 added");
        QMessageBox* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(c.name) && widget->isVisible()) {
                shown = qobject_cast<QMessageBox*>(widget);
            }
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->icon(), c.icon);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Gavelon"));
        EXPECT_EQ(shown->text(), QStringLiteral("3 added"));
        EXPECT_EQ(shown->windowModality(), Qt::NonModal);
        shown->close();
    }
}

TEST(AuthenticationDialogTest, GivesWhatWasTypedOrNothing) {
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<AuthenticationDialog&>(modal);
        EXPECT_EQ(dialog.PasswordField().echoMode(), QLineEdit::Password);
        dialog.UserField().setText(QStringLiteral("anna"));
        dialog.PasswordField().setText(QStringLiteral("s3cret"));
        dialog.accept();
    });
    const auto entered = AuthenticationDialog::Ask(QStringLiteral("http://127.0.0.1/x"), nullptr);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->user, QStringLiteral("anna"));
    EXPECT_EQ(entered->password, QStringLiteral("s3cret"));

    testing::RespondToNextModal([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    EXPECT_FALSE(AuthenticationDialog::Ask(QStringLiteral("http://127.0.0.1/x"), nullptr));
}

TEST(AuthenticationDialogTest, AsksOnTheWindowThreadForADownloadThread) {
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<AuthenticationDialog&>(modal);
        dialog.UserField().setText(QStringLiteral("worker"));
        dialog.accept();
    });
    std::optional<EnteredCredentials> entered;
    std::atomic<bool> finished = false;
    std::thread download([&] {
        entered = AuthenticationDialog::AskFromAnyThread(QStringLiteral("http://127.0.0.1/"));
        finished = true;
    });
    // The window thread keeps dispatching, as it does while a download runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.load(); }, 5000));
    download.join();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->user, QStringLiteral("worker"));
}

}  // namespace
}  // namespace gavelon
