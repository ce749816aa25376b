#pragma once

#include <string>

#include "store/SQLiteTbl.h"

namespace gavelon {

inline constexpr int DefaultCountryIndex = 0;
inline constexpr int DefaultRefreshRate = 15;
inline constexpr int DefaultNotifyMinutes = 5;

// The "Setting" table. Row 1 holds the preferences; its bound members are the live copy the
// program reads, so they start with the defaults and never hold undefined values.
class CSettingTbl : public SQLiteTbl {
public:
    CSettingTbl();

    const char* GetTableName() const override { return "Setting"; }
    int GetFieldCount() const override { return 8; }
    bool Open(const std::string& path) override { return OpenAndQuery(path); }

    void SetDefaults();

    int SettingID = 0;
    int CountryIndex = DefaultCountryIndex;
    int RefreshRate = DefaultRefreshRate;
    int NotifyMinutes = DefaultNotifyMinutes;
    // How alerts show (0: notification, else popup; 1: popup; 2: both). Added later: older
    // files gain it as 0.
    int AlertStyle = 0;
    // 1 once the items' times are UTC instants. Added later: older files gain it as 0, and
    // their times are converted once when opened.
    int TimesAreInstants = 1;
    // Alert leads in minutes beside NotifyMinutes, as "30,1". Added later: older files gain it
    // empty.
    std::string MoreLeads;
    // The alert rules switched off (AlertRule bits); 0, as older files gain it: all on.
    int AlertRulesOff = 0;
};

}  // namespace gavelon
