/*
 * Drives the preferences dialog as a user would: fields are filled, OK is pressed, and the
 * messages, the focus and the returned Preferences are checked. Modal boxes would block the test,
 * so RespondToNextModal is called before the call that opens one. Values are put in both through
 * setText, which a validator does not hold back, and through key clicks, which it can refuse. The
 * layout test goes down the widget tree at several font sizes, and the last test runs the dialog
 * through its editor.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ModalResponder.h"
#include "ui/preferences/PreferencesDialog.h"

namespace gavelon {
namespace {

struct PreferencesCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores only.
    const char* name;
    QString refreshRate;
    QString alertLeads;
    // Messages in the order they appear; after each the field is corrected as given.
    std::vector<QString> messages;
    // What Values() must give once the dialog is accepted; nullopt leaves the outcome unchecked.
    std::optional<Preferences> result;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo(const PreferencesCase& flow, std::ostream* out) {
    *out << flow.name;
}

// Presses OK; each message box is recorded and closed, and the field that has the focus then
// receives a valid value so that the next press can go on.
class PreferencesFlowTest : public ::testing::TestWithParam<PreferencesCase> {};

// Each press but the last must bring one message and leave the dialog open. With two messages the
// loop presses three times: two are refused and corrected, and the third is accepted.
TEST_P(PreferencesFlowTest, OkValidatesInOrder) {
    const PreferencesCase& flow = GetParam();
    PreferencesDialog dialog(Preferences{15, 5});
    dialog.RefreshRateField().setText(flow.refreshRate);
    dialog.AlertLeadsField().setText(flow.alertLeads);
    dialog.show();

    std::vector<QString> shown;
    for (std::size_t press = 0; press <= flow.messages.size() && dialog.isVisible(); ++press) {
        QWidget* focused = nullptr;
        if (press < flow.messages.size()) {
            // Set up only while a message is still expected; the last press must go through
            // without a box.
            testing::RespondToNextModal([&](QWidget& modal) {
                shown.push_back(static_cast<QMessageBox&>(modal).text());
                static_cast<QMessageBox&>(modal).accept();
            });
        }
        dialog.accept();
        if (press < flow.messages.size()) {
            // The dialog's own focusWidget is asked rather than the application's, as it names the
            // chosen field even while the window is not the active one.
            focused = dialog.focusWidget();
            ASSERT_TRUE(dialog.isVisible());
            // The focus goes to the field the message is about; it gets a good value.
            ASSERT_TRUE(focused == &dialog.RefreshRateField() ||
                        focused == &dialog.AlertLeadsField());
            static_cast<QLineEdit*>(focused)->setText(QStringLiteral("7"));
        }
    }
    // Comparing the whole vectors checks the texts, their number and their order at once.
    EXPECT_EQ(shown, flow.messages);
    if (flow.result) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Values(), *flow.result);
    }
}

// Taken from the function that words the message, so the table checks when it appears and not how
// it reads.
const QString BadLeads = BadLeadsMessage();

// The first lead goes to NotifyMinutes and the others to MoreLeads, so " 30,5 ,,1 " gives 30 and
// {5, 1}, with the empty parts dropped. One bad lead refuses the whole field, and the 7 put in
// afterwards replaces the good ones too. The limits are tried at their edges: 2147483647 is the
// largest 32-bit integer and passes while one more fails, and 10081 is one minute over a week (7 *
// 24 * 60 = 10080).
INSTANTIATE_TEST_SUITE_P(
    Values, PreferencesFlowTest,
    ::testing::Values(
        PreferencesCase{"Unchanged", "15", "5", {}, Preferences{15, 5}},
        PreferencesCase{"OneIsEnough", "1", "1", {}, Preferences{1, 1}},
        PreferencesCase{"LargestInteger", "2147483647", "5", {}, Preferences{2147483647, 5}},
        PreferencesCase{"SeveralLeads", "15", " 30,5 ,,1 ", {}, Preferences{15, 30, {}, {5, 1}}},
        PreferencesCase{"RefreshMessageBeforeAlertMessage",
                        "0",
                        "0",
                        {"Refresh at least every 1 minute.", BadLeads},
                        Preferences{7, 7}},
        PreferencesCase{"AlertZero", "3", "0", {BadLeads}, Preferences{3, 7}},
        PreferencesCase{"OneBadLeadAmongGood", "3", "5, 0, 1", {BadLeads}, Preferences{3, 7}},
        PreferencesCase{"LeadWithLetters", "3", "5, 1h", {BadLeads}, Preferences{3, 7}},
        PreferencesCase{"NegativeLead", "3", "-5", {BadLeads}, Preferences{3, 7}},
        PreferencesCase{"LeadBeyondAWeek", "3", "10081", {BadLeads}, Preferences{3, 7}},
        PreferencesCase{"Letters", "abc", "5", {"Enter an integer."}, Preferences{7, 5}},
        PreferencesCase{"Empty", "20", "", {BadLeads}, Preferences{20, 7}},
        PreferencesCase{
            "BeyondThirtyTwoBits", "2147483648", "5", {"Enter an integer."}, Preferences{7, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesDialogTest, FieldsTakeDigitsOnly) {
    PreferencesDialog dialog(Preferences{15, 5});
    dialog.show();
    dialog.RefreshRateField().clear();
    // Real key events go through the field's input checks, which setText would pass by: the minus,
    // the letter and the space are dropped, and 1, 2 and 3 stay.
    QTest::keyClicks(&dialog.RefreshRateField(), QStringLiteral("-1a2 3"));
    EXPECT_EQ(dialog.RefreshRateField().text(), QStringLiteral("123"));
}

TEST(PreferencesDialogTest, ShowsLabelsAndCurrentValues) {
    PreferencesDialog dialog(Preferences{42, 9});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    // The list is searched for whole strings, so "minutes" needs a label of its own and is not met
    // by the longer one that begins with it.
    for (const char* expected :
         {"Refresh every", "minutes", "Alert me", "minutes before auction ends"}) {
        EXPECT_TRUE(labels.contains(QString::fromLatin1(expected))) << expected;
    }
    EXPECT_EQ(dialog.RefreshRateField().text(), QStringLiteral("42"));
    EXPECT_EQ(dialog.AlertLeadsField().text(), QStringLiteral("9"));
}

// The leads and the rules switched off come back as they were shown, and a change to them
// comes back changed.
TEST(PreferencesDialogTest, LeadsAndRulesRoundTrip) {
    // One rule of the three is left off, so that a box with the wrong state shows up in either
    // direction.
    const Preferences current{.RefreshRate = 15,
                              .NotifyMinutes = 60,
                              .Alerts = AlertStyle::Popup,
                              .MoreLeads = {10, 2},
                              .Rules = AboveMyMaxRule | EndedRule};
    PreferencesDialog dialog(current);
    EXPECT_EQ(dialog.AlertLeadsField().text(), QStringLiteral("60, 10, 2"));
    EXPECT_TRUE(dialog.RuleBox(AboveMyMaxRule).isChecked());
    EXPECT_FALSE(dialog.RuleBox(ReserveMetRule).isChecked());
    EXPECT_TRUE(dialog.RuleBox(EndedRule).isChecked());
    EXPECT_EQ(dialog.RuleBox(AboveMyMaxRule).text(), QStringLiteral("The bid passes my maximum"));
    EXPECT_EQ(dialog.RuleBox(ReserveMetRule).text(), QStringLiteral("The reserve is met"));
    EXPECT_EQ(dialog.RuleBox(EndedRule).text(), QStringLiteral("The item ends, with its result"));
    dialog.accept();
    EXPECT_EQ(dialog.Values(), current);

    PreferencesDialog changed(current);
    // A space parts leads as a comma does, and the typed order is kept: 5 becomes NotifyMinutes
    // although 30 is larger.
    changed.AlertLeadsField().setText(QStringLiteral("5 30"));
    changed.RuleBox(AboveMyMaxRule).setChecked(false);
    changed.RuleBox(ReserveMetRule).setChecked(true);
    changed.accept();
    // Starting from a copy also checks that the refresh rate and the alert style, which were not
    // touched, come back unchanged.
    Preferences expected = current;
    expected.NotifyMinutes = 5;
    expected.MoreLeads = {30};
    expected.Rules = ReserveMetRule | EndedRule;
    EXPECT_EQ(changed.Values(), expected);
}

TEST(PreferencesDialogTest, AlertStyleShowsAndReturnsTheChoice) {
    PreferencesDialog dialog(Preferences{15, 5, AlertStyle::Both});
    EXPECT_EQ(dialog.AlertStyleBox().currentText(), QStringLiteral("Both"));
    // Looked up by its text, so the test does not depend on the order of the entries.
    dialog.AlertStyleBox().setCurrentIndex(
        dialog.AlertStyleBox().findText(QStringLiteral("Popup")));
    dialog.accept();
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(dialog.Values(), (Preferences{15, 5, AlertStyle::Popup}));
}

// Sibling widgets never cover each other and each keeps the room its text needs.
void ExpectNoOverlap(const QWidget& parent) {
    std::vector<const QWidget*> shown;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden children take no room in the layout, and child windows have a geometry of their
        // own on the screen.
        if (child->isVisibleTo(&parent) && !child->isWindow()) {
            shown.push_back(child);
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget& a = *shown[i];
        // A child's geometry is in its parent's coordinates, so it can be compared with the
        // parent's rect and with its siblings directly.
        EXPECT_TRUE(parent.rect().contains(a.geometry())) << a.metaObject()->className();
        EXPECT_GE(a.width(), a.minimumSizeHint().width()) << a.metaObject()->className();
        // A label that wraps may be narrower than its size hint, since it can grow in height
        // instead; the others would have their text cut off.
        if (const auto* label = qobject_cast<const QLabel*>(&a); label && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        // Starting after i compares each pair once and never a widget with itself.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(a.geometry().intersects(shown[j]->geometry()))
                << a.metaObject()->className() << " covers " << shown[j]->metaObject()->className();
        }
        // Grandchildren are checked against their own parent, in that parent's coordinates.
        ExpectNoOverlap(a);
    }
}

class PreferencesFontTest : public ::testing::TestWithParam<int> {};

TEST_P(PreferencesFontTest, LaysOutWithoutOverlap) {
    // The font belongs to the whole application, so it is kept here to be put back for the tests
    // that follow.
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(GetParam());
    QApplication::setFont(font);
    {
        // The inner block destroys the dialog before the old font is restored.
        PreferencesDialog dialog(Preferences{15, 5}, nullptr, {"id", "made-up"}, true);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ExpectNoOverlap(dialog);
        if (GetParam() == 20) {
            // Saving a picture does not create missing folders.
            QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
            EXPECT_TRUE(dialog.grab().save(
                QStringLiteral(GAVELON_ARTIFACT_DIR "/preferences-dialog-large-font.png")));
        }
    }
    QApplication::setFont(before);
}

// Size 20 must stay among the values, as the picture is saved at that size only.
INSTANTIATE_TEST_SUITE_P(PointSizes, PreferencesFontTest, ::testing::Values(7, 9, 14, 20, 28));

TEST(PreferencesDialogTest, EditorGivesNothingOnCancel) {
    DialogPreferencesEditor editor(nullptr);
    testing::RespondToNextModal([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    EXPECT_EQ(editor.Edit(Preferences{15, 5}), std::nullopt);

    // The accepted dialog gives back the changed lead together with the refresh rate it was opened
    // with.
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<PreferencesDialog&>(modal);
        dialog.AlertLeadsField().setText(QStringLiteral("10"));
        dialog.accept();
    });
    EXPECT_EQ(editor.Edit(Preferences{15, 5}), (Preferences{15, 10}));
}

}  // namespace
}  // namespace gavelon
