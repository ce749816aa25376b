#pragma once

#include "core/alerts/SentAlerts.h"
#include "store/SentAlertTbl.h"

namespace gavelon {

// The marks and the held alerts in the list's database (SentAlertTbl).
class StoredSentAlerts final : public SentAlerts {
public:
    explicit StoredSentAlerts(SentAlertTbl& table) : m_table(table) {}
    std::vector<SentMark> LoadAll() override;
    void Record(const SentMark& mark) override;
    std::vector<HeldAlert> LoadHeld() override;
    void Hold(const HeldAlert& held) override;
    void Release(std::int64_t itemId, const std::string& channel,
                 const std::string& alert) override;

private:
    SentAlertTbl& m_table;
};

}  // namespace gavelon
