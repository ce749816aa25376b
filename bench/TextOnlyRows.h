#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/WatchList.h"

namespace gavelon {

// Rows that keep only what the watch list writes: texts and hidden values.
class TextOnlyRows : public WatchListRows {
public:
    TextOnlyRows() : m_rows(1) {}
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AppendRow() override { m_rows.emplace_back(); }
    void DeleteRow(int row) override { m_rows.erase(m_rows.begin() + row); }
    std::wstring Text(int row, int column) const override { return m_rows[row].texts[column]; }
    void SetCell(int row, int column, const std::wstring& text, Rgb,
                 std::optional<double>) override {
        m_rows[row].texts[column] = text;
    }
    void SetTimeLeft(int row, const std::wstring& text, Rgb) override {
        m_rows[row].texts[TimeLeftColumn] = text;
    }
    void MakeLinkCell(int, int) override {}
    void SetHealth(int, bool, const std::wstring&) override {}
    std::int64_t Hidden(int row, HiddenValue which) const override {
        return m_rows[row].hidden[static_cast<int>(which)];
    }
    void SetHidden(int row, HiddenValue which, std::int64_t value) override {
        m_rows[row].hidden[static_cast<int>(which)] = value;
    }
    bool IsRowSelected(int) const override { return false; }
    void RedrawAll() override {}
    void Layout() override {}

private:
    struct Row {
        std::array<std::wstring, WatchListColumnCount> texts;
        std::array<std::int64_t, HiddenValueCount> hidden{};
    };
    std::vector<Row> m_rows;
};

// The window's dialogs, alerts and browser, all answering nothing; the timer as the caller
// makes it.
struct QuietWindow : WatchListForm, MessageBoxes, BrowserOpener, PreferencesEditor, EndingAlerts {
    void ShowSites(int) override {}
    void FocusItemNumberEntry() override {}
    void ShowMessage(const std::wstring&) override {}
    bool AskYesNo(const std::wstring&) override { return false; }
    void Open(const std::wstring&) override {}
    std::optional<Preferences> Edit(const Preferences&) override { return std::nullopt; }
    void ShowEndingAlert(const std::wstring&, const std::wstring&, const std::wstring&,
                         AlertStyle) override {}
};

}  // namespace gavelon
