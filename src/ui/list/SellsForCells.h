#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/list/WatchListItems.h"
#include "core/sold/SellsFor.h"
#include "ui/list/WatchListGrid.h"

namespace gavelon {

// The grid's "Sells for" cells: while the column shows, each item's median from SellsFor, asked
// by the words its Sold prices view would ask (the user's own for it, or its name's telling
// words). The questions follow the rows added and removed and the names read.
class SellsForCells : public QObject {
    Q_OBJECT

public:
    SellsForCells(WatchListGrid& grid, const WatchListItems& items, SoldPricesOnFile& prices,
                  std::function<std::int64_t()> nowUtc, BackgroundRunner runInBackground,
                  WindowPoster postToWindow);

    // Each second, on the window's thread.
    void Tick();
    // The words asked for an item may have changed.
    void WordsChanged() { m_stale = true; }

private:
    void Follow(bool shown);
    std::vector<SellsForQuestion> Questions() const;
    void ShowValue(std::int64_t itemId, const std::optional<SellsForValue>& value);

    WatchListGrid& m_grid;
    const WatchListItems& m_items;
    SellsFor m_sellsFor;
    bool m_shown = false;
    bool m_stale = false;
};

}  // namespace gavelon
