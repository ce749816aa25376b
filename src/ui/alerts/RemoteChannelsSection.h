#pragma once

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/alerts/RemoteChannelSetup.h"

namespace gavelon {

// Preferences > Alerts beyond the desktop: the channels away from the desk, each with how it
// fares, and Add, Edit and Remove.
class RemoteChannelsSection : public QGroupBox {
    Q_OBJECT

public:
    RemoteChannelsSection(std::vector<RemoteChannelSetup> channels,
                          std::vector<ChannelStatus> statuses, std::function<std::int64_t()> now,
                          QWidget* parent = nullptr);

    const std::vector<RemoteChannelSetup>& Channels() const { return m_channels; }
    QListWidget& List() { return m_list; }
    QPushButton& AddButton() { return *m_add; }
    QPushButton& EditButton() { return *m_edit; }
    QPushButton& RemoveButton() { return *m_remove; }

private:
    void Edit(int row);
    void ShowChannels();

    std::vector<RemoteChannelSetup> m_channels;
    std::vector<ChannelStatus> m_statuses;
    std::function<std::int64_t()> m_now;
    QListWidget m_list;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_remove;
};

}  // namespace gavelon
