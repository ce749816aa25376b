/*
 * Shows one photo in a label that stays hidden until an image arrives. Show notes the item and
 * address, clears the old photo and gives the fetcher a callback. Clear raises m_question, so an
 * answer to an earlier request no longer matches its number and is dropped.
 */
#include "ui/detail/PhotoView.h"

#include <QPixmap>

#include <utility>

namespace gavelon {

PhotoView::PhotoView(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    setFixedWidth(BoxSide);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    hide();
}

void PhotoView::SetFetcher(Fetcher fetcher) {
    m_fetcher = std::move(fetcher);
}

void PhotoView::Clear() {
    ++m_question;
    clear();
    hide();
}

void PhotoView::Show(std::int64_t itemId, const AuctionItem& item) {
    // The same item and address are not asked for again, even when the earlier answer was a null
    // image.
    if (itemId == m_itemId && item.PhotoAddress == m_address) {
        return;
    }
    m_itemId = itemId;
    m_address = item.PhotoAddress;
    Clear();
    if (!m_fetcher || m_address.empty()) {
        return;
    }
    const std::uint64_t question = m_question;
    m_fetcher(itemId, m_address, QSize(BoxSide, BoxSide), [this, question](const QImage& image) {
        if (question != m_question || image.isNull()) {
            return;
        }
        setPixmap(QPixmap::fromImage(image));
        show();
    });
}

}  // namespace gavelon
