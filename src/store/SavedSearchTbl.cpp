/*
 * Translates between a SavedSearch record and the table's bound members. The constructor ties each
 * member to its column, SearchToRow fills the members for a write, and RowToSearch builds a record
 * from them, replacing values that are out of range.
 */
#include "store/SavedSearchTbl.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "store/StoredText.h"

namespace gavelon {

CSavedSearchTbl::CSavedSearchTbl() {
    // The indexes run from 0 to 10, in step with the 11 that GetFieldCount returns.
    DefineField(0, "SearchID", FieldKey, &SearchID);
    DefineField(1, "Name", FieldText, &Name);
    DefineField(2, "Keywords", FieldText, &Keywords);
    DefineField(3, "Site", FieldInteger, &Site);
    DefineField(4, "MaxPrice", FieldDouble, &MaxPrice);
    DefineField(5, "EndingWithinHours", FieldInteger, &EndingWithinHours);
    DefineField(6, "AuctionsOnly", FieldInteger, &AuctionsOnly);
    DefineField(7, "AutoAddGroup", FieldInteger, &AutoAddGroup);
    DefineField(8, "LastRun", FieldInteger, &LastRun);
    DefineField(9, "NewMatches", FieldInteger, &NewMatches);
    DefineField(10, "Seen", FieldText, &Seen);
}

bool CSavedSearchTbl::OpenInFile(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing, and Create is
    // never reached for a missing file.
    if (!std::filesystem::exists(path, error) || !Create(path)) {
        Close();
        return false;
    }
    return true;
}

void CSavedSearchTbl::SearchToRow(const SavedSearch& search) {
    Name = ToUtf8(search.Name);
    Keywords = ToUtf8(search.Query.Keywords);
    Site = static_cast<int>(search.Query.Site);
    MaxPrice = search.Query.MaxPrice;
    EndingWithinHours = search.Query.EndingWithinHours;
    AuctionsOnly = search.Query.AuctionsOnly ? 1 : 0;
    // Two record fields share one column. Group 3 with AutoAdd off is stored as -1 and reads back
    // as off with group 0, so the group is not kept.
    AutoAddGroup = search.AutoAdd ? search.AutoAddGroup : -1;
    LastRun = search.LastRunUtc;
    NewMatches = search.NewMatches;
    Seen.clear();
    for (const std::wstring& number : search.Seen) {
        Seen += (Seen.empty() ? "" : " ") + ToUtf8(number);
    }
}

SavedSearch CSavedSearchTbl::RowToSearch() const {
    // Stored numbers are not taken on trust: a MaxPrice of NaN or -5 becomes 0.0, and -4 hours
    // become 0.
    SavedSearch search{
        .SearchID = SearchID,
        .Name = FromStoredText(Name),
        .Query = {.Keywords = FromStoredText(Keywords),
                  .Site = Site >= 0 && Site < static_cast<int>(SiteCount)
                              ? static_cast<std::size_t>(Site)
                              : UnitedStatesSite,
                  .MaxPrice = std::isfinite(MaxPrice) && MaxPrice > 0 ? MaxPrice : 0.0,
                  .EndingWithinHours = std::max(EndingWithinHours, 0),
                  .AuctionsOnly = AuctionsOnly != 0},
        .AutoAdd = AutoAddGroup >= 0,
        .AutoAddGroup = std::max(AutoAddGroup, 0),
        .LastRunUtc = LastRun,
        .NewMatches = std::max(NewMatches, 0),
    };
    std::size_t start = 0;
    while (start < Seen.size()) {
        // Without a further space find returns npos, which min cuts to the length. In "12  34" the
        // pieces end at 2, 3 and 6; the middle one is empty and skipped.
        const std::size_t end = std::min(Seen.find(' ', start), Seen.size());
        if (end > start) {
            search.Seen.push_back(
                FromStoredText(std::string_view(Seen).substr(start, end - start)));
        }
        start = end + 1;
    }
    return search;
}

}  // namespace gavelon
