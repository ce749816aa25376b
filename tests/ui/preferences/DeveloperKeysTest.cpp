/*
 * Checks where developer keys come from and where they go: the keyring first, then the
 * environment, and memory when there is no keyring. The store tests build their stores over one
 * fake keyring state, which they fill beforehand and inspect afterwards. The dialog tests look at
 * the section that shows the keys, and run the editor with a modal dialog answered by a callback.
 */
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "FakeKeyring.h"
#include "ModalResponder.h"
#include "ScopedEnvironment.h"
#include "ui/preferences/DeveloperKeyStore.h"
#include "ui/preferences/DeveloperKeysSection.h"
#include "ui/preferences/PreferencesDialog.h"

namespace gavelon {
namespace {

using testing::FakeKeyring;

// Both environment variables are set before each test, so a key that comes back as "env-id" shows
// that the store fell back to the environment.
class DeveloperKeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_environment.Set("GAVELON_EBAY_CLIENT_ID", "env-id");
        m_environment.Set("GAVELON_EBAY_CLIENT_SECRET", "env-made-up-secret");
    }

    // Each call makes a new store with nothing remembered, over the same m_keyring. What one store
    // saved can therefore be read by the next, as after a restart.
    DeveloperKeyStore Store() {
        return DeveloperKeyStore(std::make_unique<FakeKeyring>(m_keyring));
    }

    testing_support::ScopedEnvironment m_environment;
    FakeKeyring::State m_keyring;
};

TEST_F(DeveloperKeyStoreTest, KeyringKeysComeBeforeTheEnvironment) {
    m_keyring.entries = {{"ebay-client-id", "kept-id"}, {"ebay-client-secret", "kept-secret"}};
    DeveloperKeyStore store = Store();
    EXPECT_EQ(store.Keys().clientId, "kept-id");
    EXPECT_EQ(store.Keys().clientSecret, "kept-secret");
    // Two entries take one read each. The second call of Keys() adds none, so the store keeps what
    // it read.
    EXPECT_EQ(m_keyring.reads, 2);  // read once
}

TEST_F(DeveloperKeyStoreTest, EmptyKeyringLeavesTheEnvironmentsKeys) {
    DeveloperKeyStore store = Store();
    EXPECT_EQ(store.Keys().clientId, "env-id");
    EXPECT_TRUE(store.KeyringAvailable());
}

TEST_F(DeveloperKeyStoreTest, SavedKeysGoToTheKeyringAndEmptyOnesRemoveThem) {
    DeveloperKeyStore store = Store();
    EXPECT_TRUE(store.Save({"new-id", "new-made-up-secret"}));
    EXPECT_EQ(m_keyring.entries.at("ebay-client-secret"), "new-made-up-secret");
    // A second store has no memory of the save, so "new-id" can come only from the keyring.
    EXPECT_EQ(Store().Keys().clientId, "new-id");

    EXPECT_TRUE(store.Save({}));
    EXPECT_TRUE(m_keyring.entries.empty());
    // The environment still holds keys, yet the store that saved empty ones does not fall back to
    // them.
    EXPECT_TRUE(store.Keys().Empty());
}

TEST_F(DeveloperKeyStoreTest, WithoutKeyringKeysLastUntilExit) {
    m_keyring.available = false;
    DeveloperKeyStore store = Store();
    EXPECT_EQ(store.Keys().clientId, "env-id");
    EXPECT_FALSE(store.KeyringAvailable());
    // False says the keys were not kept in the keyring; the store still uses them from memory, as
    // the next check shows.
    EXPECT_FALSE(store.Save({"typed-id", "typed-made-up-secret"}));
    EXPECT_EQ(store.Keys().clientSecret, "typed-made-up-secret");
    EXPECT_TRUE(m_keyring.entries.empty());
}

TEST(DeveloperKeysSection, ShowsKeysHidesTheSecretAndSaysWhereTheyComeFrom) {
    PreferencesDialog dialog(Preferences{15, 5}, nullptr, {"shown-id", "hidden"}, false);
    DeveloperKeysSection& section = dialog.KeysSection();
    EXPECT_EQ(section.title(), QStringLiteral("eBay developer keys"));
    EXPECT_EQ(section.ClientIdField().text(), QStringLiteral("shown-id"));
    EXPECT_EQ(section.ClientSecretField().echoMode(), QLineEdit::Password);
    EXPECT_TRUE(section.KeyringNote().text().contains(QStringLiteral("until Gavelon exits")));
    bool linked = false;
    for (const QLabel* label : section.findChildren<QLabel*>()) {
        linked = linked || label->text().contains(QStringLiteral("https://developer.ebay.com/"));
    }
    EXPECT_TRUE(linked);

    // Laid out below the minutes and above the buttons, all inside the dialog.
    EXPECT_GT(section.geometry().top(), dialog.AlertLeadsField().geometry().bottom());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // The buttons may sit inside a nested widget, so their position is mapped to the dialog
        // before it is compared with the section's.
        const QRect inDialog(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        EXPECT_GT(inDialog.top(), section.geometry().bottom());
        EXPECT_LE(inDialog.bottom(), dialog.height());
    }
    // Saving an image does not create folders, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(GAVELON_ARTIFACT_DIR "/preferences-dialog.png")));

    // Spaces around a pasted id are dropped when the keys are read from the fields.
    section.ClientIdField().setText(QStringLiteral("  spaced-id "));
    EXPECT_EQ(section.Keys().clientId, "spaced-id");
}

TEST(DeveloperKeysSection, EditorSavesChangedKeysOnly) {
    FakeKeyring::State keyring;
    keyring.entries = {{"ebay-client-id", "old-id"}, {"ebay-client-secret", "old-secret"}};
    DeveloperKeyStore store(std::make_unique<FakeKeyring>(keyring));
    DialogPreferencesEditor editor(nullptr, &store);

    // The answer is set up before Edit, which does not return until the modal dialog is closed. It
    // serves one dialog, so it is set up again for the second Edit.
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<PreferencesDialog&>(modal);
        EXPECT_EQ(dialog.KeysSection().ClientIdField().text(), QStringLiteral("old-id"));
        dialog.KeysSection().ClientSecretField().setText(QStringLiteral("new-secret"));
        // Rejecting after typing a new secret must leave the keyring as it was; the same edit
        // accepted below is the one that is saved.
        dialog.reject();
    });
    editor.Edit(Preferences{15, 5});
    EXPECT_EQ(keyring.entries.at("ebay-client-secret"), "old-secret");

    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<PreferencesDialog&>(modal);
        dialog.KeysSection().ClientSecretField().setText(QStringLiteral("new-secret"));
        dialog.accept();
    });
    editor.Edit(Preferences{15, 5});
    EXPECT_EQ(keyring.entries.at("ebay-client-secret"), "new-secret");
}

}  // namespace
}  // namespace gavelon
