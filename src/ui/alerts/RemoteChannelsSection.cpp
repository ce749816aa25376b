/*
 * Shows a list of channels beside buttons that add, edit and remove them, working on the section's
 * own copy. A button changes the vector of channels and then rebuilds the whole list from it, so a
 * list row is also an index into the vector. Nothing is stored from here: the owner collects the
 * result through Channels(). The statuses are those passed at construction and stay as they were
 * while the section is open.
 */
#include "ui/alerts/RemoteChannelsSection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/alerts/RemoteChannelDialog.h"

namespace gavelon {

RemoteChannelsSection::RemoteChannelsSection(std::vector<RemoteChannelSetup> channels,
                                             std::vector<ChannelStatus> statuses,
                                             std::function<std::int64_t()> now, QWidget* parent)
    : QGroupBox(tr("Also alert me away from the desk"), parent),
      m_channels(std::move(channels)),
      m_statuses(std::move(statuses)),
      m_now(std::move(now)),
      m_list(this),
      m_add(new QPushButton(tr("Add…"), this)),
      m_edit(new QPushButton(tr("Edit…"), this)),
      m_remove(new QPushButton(tr("Remove"), this)) {
    m_list.setMinimumHeight(fontMetrics().height() * 4);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(&m_list, 1);
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, [this] { Edit(-1); });
    connect(m_edit, &QPushButton::clicked, this, [this] { Edit(m_list.currentRow()); });
    connect(&m_list, &QListWidget::itemActivated, this, [this] { Edit(m_list.currentRow()); });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = m_list.currentRow();
        // The row is -1 when nothing is current, and erase() needs a valid position.
        if (row >= 0 && row < static_cast<int>(m_channels.size())) {
            m_channels.erase(m_channels.begin() + row);
            ShowChannels();
        }
    });
    connect(&m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_edit->setEnabled(row >= 0);
        m_remove->setEnabled(row >= 0);
    });
    ShowChannels();
}

void RemoteChannelsSection::ShowChannels() {
    m_list.clear();
    for (const RemoteChannelSetup& setup : m_channels) {
        QString line = ChannelSummary(setup);
        if (setup.paused) {
            line = tr("%1 (paused)").arg(line);
        }
        for (const ChannelStatus& status : m_statuses) {
            if (status.failing && status.id == setup.id.toStdString()) {
                // Both values go into one arg() call, so a "%2" inside a channel's summary is not
                // taken for the placeholder. The suffixes add up: a paused channel that fails
                // reads "… (paused) — failing: …".
                line = tr("%1 — failing: %2").arg(line, QString::fromStdString(status.lastAnswer));
            }
        }
        m_list.addItem(line);
    }
    // A refilled list has no current row, so both buttons wait for a new selection.
    m_edit->setEnabled(false);
    m_remove->setEnabled(false);
}

void RemoteChannelsSection::Edit(int row) {
    // With three channels, rows 0 to 2 edit; -1, which the Add button passes, or 3 adds.
    const bool adding = row < 0 || row >= static_cast<int>(m_channels.size());
    RemoteChannelSetup setup;
    if (adding) {
        setup.id = NewChannelId();
    } else {
        // The dialog gets a copy, so cancelling leaves the channel as it was.
        setup = m_channels[static_cast<std::size_t>(row)];
    }
    RemoteChannelDialog dialog(setup, adding, m_now, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (adding) {
        m_channels.push_back(dialog.Entered());
    } else {
        m_channels[static_cast<std::size_t>(row)] = dialog.Entered();
    }
    ShowChannels();
}

}  // namespace gavelon
