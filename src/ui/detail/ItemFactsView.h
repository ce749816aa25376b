#pragma once

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include <optional>
#include <vector>

#include "base/AuctionItem.h"
#include "core/history/PriceHistory.h"

namespace gavelon {

// One item's facts as its record holds them, with when it was last read and from where.
class ItemFactsView : public QWidget {
    Q_OBJECT

public:
    enum Fact {
        Name,
        Number,
        Site,
        Seller,
        CurrentBid,
        Bids,
        BuyItNow,
        Shipping,
        Ends,
        Result,
        LastRead,
        FactCount
    };

    explicit ItemFactsView(QWidget* parent = nullptr);

    // `last` is the item's newest sample, which tells where the last read came from.
    void Show(const AuctionItem& item, const std::optional<PriceSample>& last);

    QString Text(Fact fact) const;

private:
    void Set(Fact fact, const QString& text);

    QFormLayout* m_form = nullptr;
    std::vector<QLabel*> m_values;
};

}  // namespace gavelon
