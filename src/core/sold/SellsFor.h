#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/refresh/RefreshEngine.h"
#include "core/sold/SoldPricesOnFile.h"

namespace gavelon {

// What an item's sold prices are asked by: its site (an index into SiteTable) and the words.
struct SellsForQuestion {
    std::int64_t ItemId = 0;
    std::size_t Site = 0;
    std::wstring Words{};

    bool operator==(const SellsForQuestion&) const = default;
};

// The median of an item's kept sold-prices answer, in the answer's currency.
struct SellsForValue {
    double Median = 0.0;
    std::wstring Currency{};

    bool operator==(const SellsForValue&) const = default;
};

// The "Sells for" column while it shows: each item's kept answer is read on a worker and its
// median shown; the items without a fresh one are then asked of eBay in the background, one at
// a time, within the SoldPrices' budget of pages (a question the budget turns away waits for
// the moment it names). A failed question is not asked again until the column shows again. All
// calls but the workers' come on the window's thread; `show` too. It must outlive its workers'
// questions, or their answers are dropped.
class SellsFor {
public:
    using Shower = std::function<void(std::int64_t itemId, std::optional<SellsForValue> value)>;

    SellsFor(SoldPricesOnFile& prices, std::function<std::int64_t()> nowUtc,
             BackgroundRunner runInBackground, WindowPoster postToWindow, Shower show);
    ~SellsFor() { *m_alive = false; }
    SellsFor(const SellsFor&) = delete;
    SellsFor& operator=(const SellsFor&) = delete;

    // The column shows these items: items new to it are looked up; those no longer among them
    // are forgotten.
    void Show(const std::vector<SellsForQuestion>& questions);
    // The column is hidden: nothing more is asked.
    void Hide();
    // Each second: asks the next item when no question is out and the budget's moment came.
    void Tick();

    bool Asking() const { return m_asking; }

private:
    void LookUp(std::vector<SellsForQuestion> questions);
    void Looked(const SellsForQuestion& question, const std::optional<SoldPriceAnswer>& kept);
    void Answered(const SellsForQuestion& question, const SoldPriceAnswer& answer);
    bool Current(const SellsForQuestion& question) const;

    SoldPricesOnFile& m_prices;
    const std::function<std::int64_t()> m_nowUtc;
    const BackgroundRunner m_runInBackground;
    const WindowPoster m_postToWindow;
    const Shower m_show;
    bool m_shown = false;
    // Bumped at each hiding: answers to an earlier showing's questions only show their value.
    std::uint64_t m_showing = 0;
    std::map<std::int64_t, SellsForQuestion> m_questions;  // by item
    std::deque<SellsForQuestion> m_waiting;                // to be asked of eBay, the first first
    bool m_asking = false;
    std::int64_t m_askNotBefore = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace gavelon
