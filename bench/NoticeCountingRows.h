#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/list/WatchList.h"

namespace gavelon {

// Rows that keep only the ids the watch list gives and count what it tells them.
class NoticeCountingRows : public WatchListRows {
public:
    void AddRow(std::int64_t itemId) override {
        m_rowOf[itemId] = m_rows.size();
        m_rows.push_back(itemId);
    }
    void RemoveRow(std::int64_t itemId) override {
        const auto found = m_rowOf.find(itemId);
        if (found == m_rowOf.end()) {
            return;
        }
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(found->second));
        m_rowOf.erase(found);
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            m_rowOf[m_rows[row]] = row;
        }
    }
    void ItemChanged(std::int64_t, unsigned) override { ++m_itemsChanged; }
    void TimeLeftsChanged(const std::vector<std::int64_t>& itemIds) override {
        m_timeLeftsChanged += itemIds.size();
    }
    std::vector<std::int64_t> ShownOrder() const override { return m_rows; }
    std::vector<std::int64_t> SelectedItems() const override { return {}; }
    void RedrawAll() override {}
    void Layout() override {}

    std::size_t ItemsChanged() const { return m_itemsChanged; }
    // Time Left cells told of, over all count-down ticks.
    std::size_t TimeLeftsTold() const { return m_timeLeftsChanged; }

private:
    std::vector<std::int64_t> m_rows;
    std::unordered_map<std::int64_t, std::size_t> m_rowOf;
    std::size_t m_itemsChanged = 0;
    std::size_t m_timeLeftsChanged = 0;
};

// The window's dialogs, alerts and browser, all answering nothing; the timer as the caller
// makes it.
struct QuietWindow : WatchListForm, MessageBoxes, BrowserOpener, PreferencesEditor, EndingAlerts {
    void ShowSites(int) override {}
    void FocusItemNumberEntry() override {}
    void ShowMessage(const Notice&) override {}
    void ShowNotice(const Notice&) override {}
    void ShowReport(const AddReport&) override {}
    bool AskYesNo(const Question&) override { return false; }
    void Open(const std::wstring&) override {}
    std::optional<Preferences> Edit(const Preferences&) override { return std::nullopt; }
    void ShowAlert(const ItemAlert&, AlertStyle) override {}
    void AuctionOver(const std::wstring&) override {}

    // The watch list's screen: these rows and this timer, the rest answering nothing.
    ListScreen Screen(WatchListRows& rows, ViewTimer& timer) {
        return ListScreen{.Rows = rows,
                          .Form = *this,
                          .Messages = *this,
                          .Browser = *this,
                          .PreferencesDialog = *this,
                          .Alerts = *this,
                          .Timer = timer};
    }
};

}  // namespace gavelon
