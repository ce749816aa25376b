/*
 * Runs the message boxes and the sign-in dialog and checks their texts, buttons and answers. Boxes
 * that wait for an answer are handled by a responder set up before the call that opens them; those
 * that stay open are looked up among the application's top-level widgets afterwards. The last test
 * asks from a second thread while the test's own thread goes on handling events.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "ModalResponder.h"
#include "ui/window/AuthenticationDialog.h"
#include "ui/window/DialogMessageBoxes.h"

namespace gavelon {
namespace {

struct MessageBoxCase {
    const char* name;
    // The button the responder clicks.
    QMessageBox::StandardButton answer;
    bool expected;
};

// Shows the case by its name in GoogleTest's output.
void PrintTo(const MessageBoxCase& param, std::ostream* out) {
    *out << param.name;
}

class AskYesNoTest : public ::testing::TestWithParam<MessageBoxCase> {};

TEST_P(AskYesNoTest, TrueOnlyForYes) {
    DialogMessageBoxes boxes(nullptr);
    QString text;
    QMessageBox::StandardButtons buttons;
    // The text and the buttons are copied out while the box is open, because it may be gone once
    // AskYesNo has returned.
    testing::RespondToNextModal([&](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        text = box.text();
        buttons = box.standardButtons();
        // Clicking the real button also proves that the box has it.
        box.button(GetParam().answer)->click();
    });
    EXPECT_EQ(boxes.AskYesNo(DeleteSelectedQuestion{}), GetParam().expected);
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
        // Closes the box, so that ShowMessage can return.
        box.accept();
    });
    boxes.ShowMessage(InvalidItemNumber{});
    EXPECT_EQ(text, QStringLiteral("Please enter a valid eBay item number."));
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// Boxes that stay open while the window goes on: a warning only for a notice, never for a
// report of what was done; both under the program's name.
TEST(DialogMessageBoxesTest, NoticesWarnAndReportsInform) {
    // The name is the object name the box is found by, "Notice" or "Report", and the show function
    // picks the call under test.
    struct Case {
        std::function<void(DialogMessageBoxes&)> show;
        const char* name;
        QMessageBox::Icon icon;
        QString text;
    };
    for (const Case& c :
         {Case{[](DialogMessageBoxes& boxes) { boxes.ShowNotice(ReplacedFile{}); }, "Notice",
               QMessageBox::Warning,
               "The watch list file was replaced by another program; Gavelon goes on with the "
               "list it opened and will not write to the new file."},
          Case{[](DialogMessageBoxes& boxes) { boxes.ShowReport(AddReport{.Added = 3}); }, "Report",
               QMessageBox::Information, "3 added"},
          Case{[](DialogMessageBoxes& boxes) { boxes.ShowNotice(QStringLiteral("Not imported")); },
               "Notice", QMessageBox::Warning, "Not imported"}}) {
        SCOPED_TRACE(c.name);
        DialogMessageBoxes boxes(nullptr);
        c.show(boxes);
        QMessageBox* shown = nullptr;
        // The calls return no box, so it is looked for by its object name. Only visible ones
        // count, as a closed box may still be in the list.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(c.name) && widget->isVisible()) {
                shown = qobject_cast<QMessageBox*>(widget);
            }
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->icon(), c.icon);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Gavelon"));
        EXPECT_EQ(shown->text(), c.text);
        // A modal box would keep the user from the window while it is open.
        EXPECT_EQ(shown->windowModality(), Qt::NonModal);
        // Two of the cases use the name "Notice"; a box left open here could be taken for the
        // later one.
        shown->close();
    }
}

// The same call is answered twice: accepting gives the typed name and password, rejecting gives an
// empty optional.
TEST(AuthenticationDialogTest, GivesWhatWasTypedOrNothing) {
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<AuthenticationDialog&>(modal);
        // What is typed must not be readable on the screen.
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

// The worker waits inside AskFromAnyThread while the dialog is shown and answered on the window's
// thread, so that thread must not block before the answer is in.
TEST(AuthenticationDialogTest, AsksOnTheWindowThreadForADownloadThread) {
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<AuthenticationDialog&>(modal);
        dialog.UserField().setText(QStringLiteral("worker"));
        dialog.accept();
    });
    std::optional<EnteredCredentials> entered;
    // Read on this thread while the worker writes it, hence atomic. The worker sets it after
    // storing the credentials.
    std::atomic<bool> finished = false;
    std::thread download([&] {
        entered = AuthenticationDialog::AskFromAnyThread(QStringLiteral("http://127.0.0.1/"));
        finished = true;
    });
    // The window thread keeps dispatching, as it does while a download runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.load(); }, 5000));
    // The credentials are read only after the join, when the worker can no longer be writing them.
    download.join();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->user, QStringLiteral("worker"));
}

}  // namespace
}  // namespace gavelon
