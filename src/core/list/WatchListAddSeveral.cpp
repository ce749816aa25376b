// Several items added at once: pasted, dropped or imported.
#include <algorithm>
#include <memory>
#include <utility>

#include "core/list/WatchList.h"

namespace gavelon {

// A paste may name a hundred thousand items: the text is read off the window's thread, and the
// items go into the list a share at a time.
void WatchList::AddSeveralEntered(const std::wstring& text) {
    if (m_loading.HoldUntilLoaded(text)) {
        return;
    }
    m_reads.RunInBackground([this, alive = m_alive, post = m_reads.PostToWindow, text] {
        auto entered = std::make_shared<EnteredItems>(ReadEnteredItems(text));
        post([this, alive, entered] {
            if (!*alive) {
                return;
            }
            AddItemsInShares(NewItemsOf(*entered), entered->Repeated, std::move(entered->Rejected),
                             [this](const AddReport& report) {
                                 if (report.Refused) {
                                     m_screen.Messages.ShowNotice(ItemNotSaved{});
                                 } else {
                                     m_screen.Messages.ShowReport(report);
                                 }
                             });
        });
    });
}

AddReport WatchList::AddSeveral(std::wstring_view text) {
    EnteredItems entered = ReadEnteredItems(text);
    return AddItems(NewItemsOf(entered), entered.Repeated, std::move(entered.Rejected));
}

std::vector<NewItem> WatchList::NewItemsOf(EnteredItems& entered) {
    std::vector<NewItem> items;
    items.reserve(entered.Items.size());
    for (EnteredItem& entry : entered.Items) {
        NewItem& item = items.emplace_back();
        item.Facts.eBayItemNumber = std::move(entry.Number);
        if (entry.Site) {
            item.Facts.Domain = SiteTable[*entry.Site].Domain;
        }
    }
    return items;
}

AddReport WatchList::AddImported(ImportReading reading) {
    std::vector<int> madeGroups;
    std::vector<NewItem> items = ImportedItems(reading, madeGroups);
    AddReport report = AddItems(std::move(items), reading.Repeated, std::move(reading.Rejected));
    report.BadMaximums = std::move(reading.BadMaximums);
    DropGroupsIfRefused(report, madeGroups);
    return report;
}

void WatchList::AddImportedInShares(ImportReading reading,
                                    std::function<void(const AddReport&)> done) {
    std::vector<int> madeGroups;
    std::vector<NewItem> items = ImportedItems(reading, madeGroups);
    AddItemsInShares(
        std::move(items), reading.Repeated, std::move(reading.Rejected),
        [this, madeGroups = std::move(madeGroups), badMaximums = std::move(reading.BadMaximums),
         done = std::move(done)](const AddReport& taken) {
            AddReport report = taken;
            report.BadMaximums = badMaximums;
            DropGroupsIfRefused(report, madeGroups);
            done(report);
        });
}

std::vector<NewItem> WatchList::ImportedItems(ImportReading& reading,
                                              std::vector<int>& madeGroups) {
    std::vector<NewItem> items;
    items.reserve(reading.Items.size());
    for (ImportedItem& imported : reading.Items) {
        if (const ItemGroup* known = m_groups.Named(imported.GroupName)) {
            imported.Item.Choices.GroupID = known->GroupID;
        } else if (const std::optional<ItemGroup> made = AddGroup(imported.GroupName)) {
            imported.Item.Choices.GroupID = made->GroupID;
            madeGroups.push_back(made->GroupID);
        }
        items.push_back(std::move(imported.Item));
    }
    return items;
}

// Nothing is half-added: groups made for items the file refused go again.
void WatchList::DropGroupsIfRefused(const AddReport& report, const std::vector<int>& madeGroups) {
    if (report.Refused) {
        for (const int groupId : madeGroups) {
            DeleteGroup(groupId);
        }
    }
}

// What AddItems has taken so far.
struct WatchList::Adding {
    std::vector<NewItem> Items;
    std::size_t Next = 0;
    std::vector<NewItem> Added;
    AddReport Report;
    std::function<void(const AddReport&)> Done;
};

AddReport WatchList::AddItems(std::vector<NewItem> items, std::size_t repeated,
                              std::vector<RejectedEntry> rejected) {
    Adding adding{.Items = std::move(items),
                  .Next = 0,
                  .Added = {},
                  .Report = {.Already = repeated, .Rejected = std::move(rejected)},
                  .Done = {}};
    TakeIntoList(adding, adding.Items.size());
    StoreTaken(adding);
    return std::move(adding.Report);
}

void WatchList::AddItemsInShares(std::vector<NewItem> items, std::size_t repeated,
                                 std::vector<RejectedEntry> rejected,
                                 std::function<void(const AddReport&)> done) {
    auto adding = std::make_shared<Adding>(
        Adding{.Items = std::move(items),
               .Next = 0,
               .Added = {},
               .Report = {.Already = repeated, .Rejected = std::move(rejected)},
               .Done = std::move(done)});
    TakeShare(std::move(adding));
}

void WatchList::TakeShare(std::shared_ptr<Adding> adding) {
    TakeIntoList(*adding, AddedRowsAtOnce);
    if (adding->Next < adding->Items.size()) {
        m_reads.PostToWindow([this, alive = m_alive, adding = std::move(adding)]() mutable {
            if (*alive) {
                TakeShare(std::move(adding));
            }
        });
        return;
    }
    StoreTaken(*adding);
    adding->Done(adding->Report);
}

void WatchList::TakeIntoList(Adding& adding, std::size_t count) {
    const std::size_t to = std::min(adding.Items.size(), adding.Next + count);
    adding.Added.reserve(adding.Items.size());
    for (; adding.Next < to; ++adding.Next) {
        NewItem& item = adding.Items[adding.Next];
        // Also an item named twice here, or added since the first share: it is in the list.
        if (m_items.ContainsItemNumber(item.Facts.eBayItemNumber)) {
            ++adding.Report.Already;
            continue;
        }
        if (item.Choices.GroupID != 0 && m_groups.Find(item.Choices.GroupID) == nullptr) {
            item.Choices.GroupID = 0;
        }
        GiveSite(item.Facts);
        WatchedItem& record = m_items.Add(std::move(item.Facts));
        record.Choices = std::move(item.Choices);
        record.AwaitingFirstRead = true;
        adding.Added.push_back({record.Facts, record.Choices});
    }
}

// Until stored the items have no rows: nothing can be done to them that a refusal would undo.
void WatchList::StoreTaken(Adding& adding) {
    if (adding.Added.empty()) {
        return;
    }
    auto itemIds = std::make_shared<std::vector<ItemId>>();
    itemIds->reserve(adding.Added.size());
    for (const NewItem& item : adding.Added) {
        itemIds->push_back(item.Facts.ItemID);
    }
    const std::size_t count = adding.Added.size();
    // All of them, or none: a store that refuses at once would leave rows that vanish at the
    // next start.
    if (!m_store.InsertItems(std::exchange(adding.Added, {}))) {
        m_items.Remove(*itemIds);
        adding.Report.Refused = true;
        return;
    }
    adding.Report.Added = count;
    ShowAdded(std::move(itemIds), 0);
}

// The rows of many new items would hold the window for long: they come a share at a time,
// each share's items read once their rows are there, and the window goes on in between.
void WatchList::ShowAdded(std::shared_ptr<const std::vector<ItemId>> itemIds, std::size_t from) {
    const std::size_t to = std::min(itemIds->size(), from + AddedRowsAtOnce);
    std::vector<ItemId> share;
    share.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        // One deleted meanwhile gets no row.
        if (m_items.Find((*itemIds)[i]) != nullptr) {
            share.push_back((*itemIds)[i]);
        }
    }
    m_screen.Rows.AddRows(share);
    for (const ItemId itemId : share) {
        ShowRow(itemId, AllRowFacts);
    }
    // The columns fit each share as it comes: a layout measures only the texts new to it.
    m_screen.Rows.Layout();
    // Read as the refresh reads: no more pages at once than its download limit.
    for (const ItemId itemId : share) {
        m_engine->ReadNow(itemId);
    }
    if (to < itemIds->size()) {
        m_reads.PostToWindow([this, alive = m_alive, itemIds = std::move(itemIds), to]() mutable {
            if (*alive) {
                ShowAdded(std::move(itemIds), to);
            }
        });
        return;
    }
    m_status.ShowSaveState();
}

}  // namespace gavelon
