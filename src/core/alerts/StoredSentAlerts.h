#pragma once

#include "core/alerts/SentAlerts.h"
#include "store/SentAlertTbl.h"

namespace gavelon {

// The marks in the list's database (SentAlertTbl).
class StoredSentAlerts final : public SentAlerts {
public:
    explicit StoredSentAlerts(SentAlertTbl& table) : m_table(table) {}
    std::vector<SentMark> LoadAll() override;
    void Record(const SentMark& mark) override;

private:
    SentAlertTbl& m_table;
};

}  // namespace gavelon
