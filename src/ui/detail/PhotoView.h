#pragma once

#include <QImage>
#include <QLabel>

#include <cstdint>
#include <functional>
#include <string>

#include "base/AuctionItem.h"

namespace gavelon {

// The chosen item's photo beside its facts, scaled to fit a modest box; hidden, taking no
// room, while the item has none or it has not come.
class PhotoView : public QLabel {
    Q_OBJECT

public:
    // Finds the item's photo on a worker and hands it, fitted to the box, to `shown` on the
    // window's thread: a null image when there is none.
    using Fetcher = std::function<void(std::int64_t itemId, std::wstring address, QSize box,
                                       std::function<void(QImage)> shown)>;

    static constexpr int BoxSide = 200;

    explicit PhotoView(QWidget* parent = nullptr);

    // Without a fetcher no photo shows.
    void SetFetcher(Fetcher fetcher);
    // Asks for the item's photo when another item or photo shows.
    void Show(std::int64_t itemId, const AuctionItem& item);
    // Whether a photo shows now.
    bool ShowsPhoto() const { return !pixmap().isNull() && !isHidden(); }

private:
    void Clear();

    Fetcher m_fetcher;
    std::int64_t m_itemId = 0;
    std::wstring m_address;
    // Photos asked for before the last are dropped when they come.
    std::uint64_t m_question = 0;
};

}  // namespace gavelon
