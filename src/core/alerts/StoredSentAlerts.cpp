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

}  // namespace gavelon
