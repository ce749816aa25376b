// Several items added at once: pasted, dropped or imported.
#include <unordered_set>

#include "core/WatchList.h"

namespace gavelon {

// Until m_loaded is set, the text is put aside whole, unread and with no message. After that one
// message comes out: a notice when the store refused, a report otherwise.
void WatchList::OnAddSeveral(const std::wstring& text) {
    if (!m_loaded) {
        m_enteredBeforeLoad.push_back(text);
        return;
    }
    const AddReport report = AddSeveral(text);
    if (report.Refused) {
        m_around.Messages.ShowNotice(std::wstring(ItemNotSavedMessage));
    } else {
        m_around.Messages.ShowReport(AddReportText(report));
    }
}

AddReport WatchList::AddSeveral(std::wstring_view text) {
    EnteredItems entered = ReadEnteredItems(text);
    std::vector<NewItem> items;
    items.reserve(entered.Items.size());
    for (EnteredItem& entry : entered.Items) {
        NewItem& item = items.emplace_back();
        item.Facts.eBayItemNumber = std::move(entry.Number);
        // An entry without a site leaves Domain as NewItem made it; AddItems later hands the facts
        // to GiveSite.
        if (entry.Site) {
            item.Facts.Domain = SiteTable[*entry.Site].Domain;
        }
    }
    return AddItems(std::move(items), entered.Repeated, std::move(entered.Rejected));
}

AddReport WatchList::AddImported(ImportReading reading) {
    std::vector<NewItem> items;
    std::vector<int> madeGroups;
    items.reserve(reading.Items.size());
    for (ImportedItem& imported : reading.Items) {
        // A group of that name is looked up before one is made. Only ids made here go into
        // madeGroups, so undoing a refused import leaves groups that were there before.
        if (const ItemGroup* known = m_groups.Named(imported.GroupName)) {
            imported.Item.Choices.GroupID = known->GroupID;
        } else if (const std::optional<ItemGroup> made = AddGroup(imported.GroupName)) {
            imported.Item.Choices.GroupID = made->GroupID;
            madeGroups.push_back(made->GroupID);
        }
        items.push_back(std::move(imported.Item));
    }
    AddReport report = AddItems(std::move(items), reading.Repeated, std::move(reading.Rejected));
    report.BadMaximums = std::move(reading.BadMaximums);
    // Nothing is half-added: groups made for items the file refused go again.
    if (report.Refused) {
        for (const int groupId : madeGroups) {
            DeleteGroup(groupId);
        }
    }
    return report;
}

// Works in the order m_items, store, grid, so that a refusal by the store has only m_items to
// undo. The count of duplicates starts at `repeated` and grows by those found here.
AddReport WatchList::AddItems(std::vector<NewItem> items, std::size_t repeated,
                              std::vector<RejectedEntry> rejected) {
    AddReport report{.Already = repeated, .Rejected = std::move(rejected)};
    std::vector<NewItem> added;
    std::unordered_set<std::wstring> named;
    for (NewItem& item : items) {
        // With 222 already listed, the entries 111, 222, 111 add one item and raise Already by
        // two.
        if (m_items.ContainsItemNumber(item.Facts.eBayItemNumber) ||
            !named.insert(item.Facts.eBayItemNumber).second) {
            ++report.Already;
            continue;
        }
        // An id m_groups does not know becomes 0, so the item is not stored pointing at a group
        // that is not there.
        if (item.Choices.GroupID != 0 && m_groups.Find(item.Choices.GroupID) == nullptr) {
            item.Choices.GroupID = 0;
        }
        GiveSite(item.Facts);
        WatchedItem& record = m_items.Add(std::move(item.Facts));
        record.Choices = std::move(item.Choices);
        // Copied from the record because `item` has been moved from. The undo, the rows and the
        // reads below go by the ItemID in these copies.
        added.push_back({record.Facts, record.Choices});
    }
    if (added.empty()) {
        return report;
    }
    // All of them, or none: a store that refuses at once would leave rows that vanish at the
    // next start.
    if (!m_around.Store.InsertItems(added)) {
        for (const NewItem& item : added) {
            m_items.Remove(item.Facts.ItemID);
        }
        report.Refused = true;
        return report;
    }
    report.Added = added.size();
    for (const NewItem& item : added) {
        const std::int64_t itemId = item.Facts.ItemID;
        // Find gives a record here, as these ids were added above and the undo did not run. The
        // mark is set before ShowReading so that it is in place when the row is shown.
        m_items.Find(itemId)->AwaitingFirstRead = true;
        m_around.Rows.AddRow(itemId);
        ShowReading(itemId);
    }
    m_around.Rows.Layout();
    ShowSaveState();
    // Read as the refresh reads: no more pages at once than its download limit.
    for (const NewItem& item : added) {
        m_engine->ReadNow(item.Facts.ItemID);
    }
    return report;
}

}  // namespace gavelon
