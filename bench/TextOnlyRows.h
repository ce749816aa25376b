/*
 * Keeps a watch list's rows in memory, so that a list can run without a window and the texts it
 * wrote can be read back. Rows stand in a vector in the order they were added, and a map from item
 * id to index finds the row for each write. Colours, tips, links and layout are dropped. The
 * second type gives the window's other interfaces empty or negative answers, so nothing waits for
 * a user.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/list/WatchList.h"

namespace gavelon {

// Rows that keep only what the watch list writes: the texts, by item id.
class TextOnlyRows : public WatchListRows {
public:
    void AddRow(std::int64_t itemId) override {
        // The size before the row is appended is the new row's index: 0 for the first.
        m_rowOf[itemId] = m_rows.size();
        m_rows.emplace_back().itemId = itemId;
    }
    void RemoveRow(std::int64_t itemId) override {
        const auto found = m_rowOf.find(itemId);
        if (found == m_rowOf.end()) {
            return;
        }
        // Erasing moves the later rows up by one, so their indexes are written anew. With ids 7, 8
        // and 9 at 0, 1 and 2, removing 8 leaves 9 at index 1. An unknown id changes nothing.
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(found->second));
        m_rowOf.erase(found);
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            m_rowOf[m_rows[row].itemId] = row;
        }
    }
    void SetCell(std::int64_t itemId, int column, const std::wstring& text, Rgb,
                 std::optional<double>) override {
        // The row must have been added before: at() throws for an unknown id, where Text returns
        // an empty string.
        m_rows[m_rowOf.at(itemId)].texts[column] = text;
    }
    void SetTimeLeft(std::int64_t itemId, const std::wstring& text, Rgb) override {
        m_rows[m_rowOf.at(itemId)].texts[TimeLeftColumn] = text;
    }
    void MakeLinkCell(std::int64_t, int) override {}
    void SetHealth(std::int64_t, bool, const std::wstring&) override {}
    void SetEndTimeTip(std::int64_t, const std::wstring&) override {}
    void SetCellTip(std::int64_t, int, const std::wstring&) override {}
    std::vector<std::int64_t> ShownOrder() const override {
        std::vector<std::int64_t> order;
        for (const Row& row : m_rows) {
            order.push_back(row.itemId);
        }
        return order;
    }
    std::vector<std::int64_t> SelectedItems() const override { return {}; }
    void RedrawAll() override {}
    void Layout() override {}

    // Empty for an id without a row.
    std::wstring Text(std::int64_t itemId, int column) const {
        const auto found = m_rowOf.find(itemId);
        return found == m_rowOf.end() ? std::wstring() : m_rows[found->second].texts[column];
    }

private:
    struct Row {
        std::int64_t itemId = 0;
        std::array<std::wstring, WatchListColumnCount> texts;
    };
    std::vector<Row> m_rows;
    // Index into m_rows by item id; it must be brought up to date whenever rows move.
    std::unordered_map<std::int64_t, std::size_t> m_rowOf;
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
};

}  // namespace gavelon
