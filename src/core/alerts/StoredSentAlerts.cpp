/*
 * Keeps the sent marks and the held alerts as rows of one table object, turning each row into the
 * core's struct and back. A held alert is stored as its JSON text beside its item, channel and
 * key; both a release and the clean-up while loading remove a row by those three.
 */
#include "core/alerts/StoredSentAlerts.h"

namespace gavelon {

std::vector<SentMark> StoredSentAlerts::LoadAll() {
    std::vector<SentMark> marks;
    for (SentAlertTbl::Row& row : m_table.ReadAll()) {
        marks.push_back({row.itemId, std::move(row.channel), std::move(row.alert), row.sentAt});
    }
    return marks;
}

void StoredSentAlerts::Record(const SentMark& mark) {
    m_table.Add({mark.itemId, mark.channel, mark.alert, mark.sentAt});
}

std::vector<HeldAlert> StoredSentAlerts::LoadHeld() {
    std::vector<HeldAlert> held;
    for (SentAlertTbl::HeldRow& row : m_table.ReadHeld()) {
        // A row that no longer reads as an alert could never go.
        if (std::optional<RemoteAlert> alert = AlertFromStoredText(row.text)) {
            held.push_back({std::move(row.channel), std::move(*alert)});
        } else {
            m_table.RemoveHeld(row.itemId, row.channel, row.alert);
        }
    }
    return held;
}

void StoredSentAlerts::Hold(const HeldAlert& held) {
    // The key is computed from the alert itself, so a later Release finds this row only with the
    // same AlertKey text.
    m_table.AddHeld(
        {held.alert.itemId, held.channel, AlertKey(held.alert), StoredAlertText(held.alert)});
}

void StoredSentAlerts::Release(std::int64_t itemId, const std::string& channel,
                               const std::string& alert) {
    m_table.RemoveHeld(itemId, channel, alert);
}

}  // namespace gavelon
