/*
 * Fills the "Sells For" column with median prices found in the background. While the column is
 * shown, each Tick drives m_sellsFor, first giving it a new list of questions if rows or names
 * have changed. Answers come back by item id through ShowValue, which writes them into the grid's
 * model. While the column is hidden, ticks do nothing.
 */
#include "ui/list/SellsForCells.h"

#include "base/SiteTable.h"
#include "core/sold/TellingWords.h"
#include "ui/detail/SoldPricesView.h"
#include "ui/window/QtText.h"

namespace gavelon {

SellsForCells::SellsForCells(WatchListGrid& grid, const WatchListItems& items,
                             SoldPricesOnFile& prices, std::function<std::int64_t()> nowUtc,
                             BackgroundRunner runInBackground, WindowPoster postToWindow)
    : m_grid(grid),
      m_items(items),
      m_sellsFor(prices, std::move(nowUtc), std::move(runInBackground), std::move(postToWindow),
                 [this](std::int64_t itemId, std::optional<SellsForValue> value) {
                     ShowValue(itemId, value);
                 }) {
    connect(&grid, &WatchListGrid::OptionalColumnShown, this, [this](int column, bool shown) {
        if (column == SellsForColumn) {
            Follow(shown);
        }
    });
    const QAbstractItemModel& rows = grid.Model();
    // The signals only set a mark, so a burst of changes costs one new list of questions at the
    // next Tick.
    const auto stale = [this] { m_stale = true; };
    connect(&rows, &QAbstractItemModel::rowsInserted, this, stale);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&rows, &QAbstractItemModel::modelReset, this, stale);
    // A name read for the first time gives the item its words.
    connect(&rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // True when the changed range includes the name, so a repaint of the time left
                // alone asks nothing anew.
                if (from.column() <= ItemNameColumn && ItemNameColumn <= to.column()) {
                    m_stale = true;
                }
            });
    // The column may be shown already, in which case no signal would come to start the questions.
    Follow(grid.ColumnShown(SellsForColumn));
}

void SellsForCells::Follow(bool shown) {
    // A repeated signal with the same state must not hand the questions over again.
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    if (shown) {
        m_sellsFor.Show(Questions());
        m_stale = false;
    } else {
        m_sellsFor.Hide();
    }
}

void SellsForCells::Tick() {
    if (!m_shown) {
        return;
    }
    if (m_stale) {
        m_stale = false;
        m_sellsFor.Show(Questions());
    }
    m_sellsFor.Tick();
}

// An item not read yet has no name, and nothing to ask by.
std::vector<SellsForQuestion> SellsForCells::Questions() const {
    std::vector<SellsForQuestion> questions;
    questions.reserve(m_items.Size());
    for (const ItemId itemId : m_items.Order()) {
        const WatchedItem* record = m_items.Find(itemId);
        if (record == nullptr) {
            continue;
        }
        const AuctionItem& facts = record->Facts;
        const QString remembered = SoldPricesView::RememberedWords(facts.eBayItemNumber);
        // Words remembered for the item go before those taken from its name. simplified() trims
        // and joins white space, so remembered words of blanks alone come out empty and the item
        // is not asked about.
        std::wstring words =
            remembered.isEmpty() ? TellingWords(facts.ItemName) : ToWide(remembered.simplified());
        if (!words.empty()) {
            // An item whose domain matches no site is asked about as one of the United States
            // site.
            questions.push_back(
                {itemId, SiteOfDomain(facts.Domain).value_or(UnitedStatesSite), std::move(words)});
        }
    }
    return questions;
}

void SellsForCells::ShowValue(std::int64_t itemId, const std::optional<SellsForValue>& value) {
    // No value clears the cell, so a price from an earlier answer does not stay behind.
    m_grid.Model().SetSellsFor(itemId, value ? std::optional<double>(value->Median) : std::nullopt,
                               value ? value->Currency : std::wstring());
    // A wider text widens the column while the user has not sized it.
    m_grid.Layout();
}

}  // namespace gavelon
