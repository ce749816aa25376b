#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "api/ApiKeys.h"
#include "core/list/WatchListPorts.h"
#include "ui/alerts/RemoteChannelSetup.h"

namespace gavelon {

// Shown under the leads field when it does not read.
QString BadLeadsMessage();

class DeveloperKeyStore;
class DeveloperKeysSection;
class RemoteChannelsKeeper;
class RemoteChannelsSection;

// Edits the refresh interval and the alert leads, whole minutes of at least 1, which rules
// raise alerts, how alerts show, and the eBay developer keys.
class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesDialog(const Preferences& current, QWidget* parent = nullptr,
                               const ApiKeys& keys = {}, bool keyringAvailable = true);

    // The values accepted by OK.
    Preferences Values() const { return m_values; }

    QLineEdit& RefreshRateField() { return m_refreshRate; }
    // The leads in minutes between commas: "5, 30, 1".
    QLineEdit& AlertLeadsField() { return m_alertLeads; }
    // The box of one AlertRule.
    QCheckBox& RuleBox(AlertRule rule);
    QComboBox& AlertStyleBox() { return m_alertStyle; }
    DeveloperKeysSection& KeysSection() { return *m_keys; }
    // Desktop choices kept outside the watch list's preferences, applied by OK.
    QCheckBox& KeepInTrayBox() { return m_keepInTray; }
    QCheckBox& StartWithSessionBox() { return m_startWithSession; }
    // The channels away from the desk, under the desktop's alerts; null until shown.
    RemoteChannelsSection* RemoteChannels() { return m_remoteChannels; }
    void ShowRemoteChannels(std::vector<RemoteChannelSetup> channels,
                            std::vector<ChannelStatus> statuses, std::function<std::int64_t()> now);

public slots:
    void accept() override;

private:
    // Reads one field into `value`; a field without a whole number is reported and focused.
    bool ReadField(QLineEdit& field, int& value);
    void Refuse(QLineEdit& field, const QString& message);
    // False, with the user told, when the autostart entry could not be changed.
    bool ApplyDesktopChoices();

    QLineEdit m_refreshRate;
    QLineEdit m_alertLeads;
    // In the order of RuleBits.
    std::array<QCheckBox*, 3> m_ruleBoxes{};
    QComboBox m_alertStyle;
    QCheckBox m_keepInTray;
    QCheckBox m_startWithSession;
    DeveloperKeysSection* m_keys;
    RemoteChannelsSection* m_remoteChannels = nullptr;
    Preferences m_values;
};

// Shows the dialog over the main window; the keys it shows and takes are `keys`' (none: the
// section starts empty and what is entered is dropped).
class DialogPreferencesEditor : public PreferencesEditor {
public:
    explicit DialogPreferencesEditor(QWidget* owner, DeveloperKeyStore* keys = nullptr)
        : m_owner(owner), m_keys(keys) {}
    // The channels away from the desk shown and saved too; `now` gives UTC seconds.
    void ShowRemoteChannels(RemoteChannelsKeeper* channels, std::function<std::int64_t()> now) {
        m_channels = channels;
        m_now = std::move(now);
    }
    std::optional<Preferences> Edit(const Preferences& current) override;

private:
    QWidget* m_owner;
    DeveloperKeyStore* m_keys;
    RemoteChannelsKeeper* m_channels = nullptr;
    std::function<std::int64_t()> m_now;
};

}  // namespace gavelon
