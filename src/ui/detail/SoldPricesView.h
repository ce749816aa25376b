#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/AuctionItem.h"
#include "base/AuctionSearch.h"
#include "core/sold/SoldPrices.h"
#include "ui/detail/SoldListingsModel.h"
#include "ui/detail/SoldPricesChart.h"

namespace gavelon {

// What items like the chosen one sold for on its site: the search words (its name's telling
// words, or the user's own for it, remembered by item number), how many sold and went unsold,
// the sold prices' spread, and how fresh the answer is; a plot of the prices over the days
// they sold against the item's bid and My Max, and the listings themselves, each opened on
// its site when activated. "Use as My Max" hands the median on. It shows a search's words the
// same way, with no item to hand a median to and no lines.
class SoldPricesView : public QWidget {
    Q_OBJECT

public:
    // Asks on a worker; the callback runs on the window's thread.
    using Asker = std::function<void(std::size_t site, std::wstring words, bool auctionsOnly,
                                     std::function<void(const SoldPriceAnswer&)> answered)>;

    explicit SoldPricesView(QWidget* parent = nullptr);
    ~SoldPricesView() override;

    // Without an asker the view says so and asks nothing.
    void SetAsker(Asker asker);
    // Asks for the item's auctions when another item shows; the same item's bid and `myMax`
    // (0: none) only move the plot's lines.
    void Show(std::int64_t itemId, const AuctionItem& item, double myMax = 0);
    // Asks for the search's words, site and kind of listing, each time; words edited here are
    // asked but not kept.
    void ShowSearch(const SearchQuery& query);

    QLineEdit& WordsField() { return *m_words; }
    QPushButton& UseAsMyMaxButton() { return *m_useAsMyMax; }
    const QLabel& State() const { return *m_state; }
    const QLabel& Counts() const { return *m_counts; }
    const QLabel& Figures() const { return *m_figures; }
    // The plot of the answer's listings, made when the first answer shows.
    SoldPricesChart& Chart();
    QTableView& Listings() { return *m_listings; }
    const SoldListingsModel& ListingRows() const { return *m_listingRows; }
    // The address of the listing a row of Listings shows; empty without its item number.
    QString ListingAddress(int row) const;
    // The words remembered for an item number; empty when none are.
    static QString RememberedWords(const std::wstring& itemNumber);

signals:
    void MyMaxChosen(qint64 itemId, double amount);
    // A listing was activated (double click or Enter).
    void OpenListingRequested(const QString& address);
    // An answer arrived and shows.
    void Answered();

private:
    void TakeWords();
    void Ask();
    void ShowAnswer(const SoldPriceAnswer& answer);
    void PlotAnswer();

    QLineEdit* m_words;
    QLabel* m_state;
    QLabel* m_counts;
    QLabel* m_figures;
    QPushButton* m_useAsMyMax;
    SoldPricesChart* m_chart = nullptr;
    SoldListingsModel* m_listingRows;
    QTableView* m_listings;
    // The plot, once made, and the listings side by side.
    QSplitter* m_results;
    Asker m_asker;
    std::int64_t m_itemId = 0;
    std::wstring m_itemNumber;
    std::wstring m_itemName;
    std::size_t m_site = 0;
    bool m_auctionsOnly = true;
    std::wstring m_askedWords;
    std::optional<double> m_bid;
    std::wstring m_bidCurrency;
    std::optional<double> m_myMax;
    // The answer shown; empty while none is.
    std::optional<SoldPriceAnswer> m_answer;
    // Answers to an earlier question are dropped.
    std::uint64_t m_question = 0;
    std::optional<double> m_median;
};

}  // namespace gavelon
