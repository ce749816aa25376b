/*
 * Binds the preferences to their columns and can put the members back to their defaults in memory,
 * which writes nothing by itself.
 */
#include "store/SettingTbl.h"

namespace gavelon {

CSettingTbl::CSettingTbl() {
    DefineField(0, "SettingID", FieldKey, &SettingID);
    DefineField(1, "CountryIndex", FieldInteger, &CountryIndex);
    DefineField(2, "RefreshRate", FieldInteger, &RefreshRate);
    DefineField(3, "NotifyMinutes", FieldInteger, &NotifyMinutes);
    DefineField(4, "AlertStyle", FieldInteger, &AlertStyle);
    DefineField(5, "TimesAreInstants", FieldInteger, &TimesAreInstants);
    DefineField(6, "MoreLeads", FieldText, &MoreLeads);
    DefineField(7, "AlertRulesOff", FieldInteger, &AlertRulesOff);
}

// Leaves SettingID alone. The values repeat the initialisers in the class, so a changed default
// has to be changed in both.
void CSettingTbl::SetDefaults() {
    CountryIndex = DefaultCountryIndex;
    RefreshRate = DefaultRefreshRate;
    NotifyMinutes = DefaultNotifyMinutes;
    AlertStyle = 0;
    TimesAreInstants = 1;
    MoreLeads.clear();
    AlertRulesOff = 0;
}

}  // namespace gavelon
