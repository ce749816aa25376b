/*
 * Passes each read from the window's thread to the store and back: Read asks the store, and its
 * answer is posted to the window before anyone sees it. Shared state is touched only there, so no
 * lock is needed.
 */
#include "core/history/HistoryReads.h"

#include <utility>

namespace gavelon {

HistoryReads::HistoryReads(HistoryStore& store, WindowPoster postToWindow)
    : m_store(store), m_post(std::move(postToWindow)) {}

// Posted answers hold their own share of this flag, so they can still test it after the object is
// gone.
HistoryReads::~HistoryReads() {
    *m_alive = false;
}

void HistoryReads::SetViewer(Viewer viewer) {
    m_viewer = std::move(viewer);
}

void HistoryReads::Follow(std::optional<ItemId> itemId) {
    m_followed = itemId;
    ReadFollowed();
}

void HistoryReads::Recorded(ItemId itemId) {
    if (m_followed == itemId) {
        ReadFollowed();
    }
}

void HistoryReads::ReadFollowed() {
    // Raised even when nothing is followed, so that an answer still under way for the earlier item
    // no longer matches and is dropped.
    const std::uint64_t asked = ++m_asked;
    if (!m_followed) {
        return;
    }
    const ItemId itemId = *m_followed;
    Read(itemId, [this, asked, itemId](std::vector<PriceSample> samples) {
        if (asked == m_asked && m_viewer) {
            m_viewer(itemId, std::move(samples));
        }
    });
}

void HistoryReads::ReadEach(const std::vector<ItemId>& itemIds,
                            std::function<void(std::vector<std::vector<PriceSample>>)> done) {
    // With no reads there would be no last answer to call `done`, so it is called right here,
    // before ReadEach returns.
    if (itemIds.empty()) {
        done({});
        return;
    }
    // Filled on the window's thread as the answers come.
    struct Gathered {
        std::vector<std::vector<PriceSample>> Histories;
        std::size_t Left = 0;
        std::function<void(std::vector<std::vector<PriceSample>>)> Done;
    };
    auto gathered = std::make_shared<Gathered>();
    gathered->Histories.resize(itemIds.size());
    gathered->Left = itemIds.size();
    gathered->Done = std::move(done);
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        Read(itemIds[i], [gathered, i](std::vector<PriceSample> samples) {
            // Stored by index, so the result keeps the order of itemIds whatever order the answers
            // arrive in.
            gathered->Histories[i] = std::move(samples);
            if (--gathered->Left == 0) {
                gathered->Done(std::move(gathered->Histories));
            }
        });
    }
}

void HistoryReads::Read(ItemId itemId, std::function<void(std::vector<PriceSample>)> take) {
    m_store.ReadHistoryThen(itemId, [post = m_post, alive = m_alive,
                                     take = std::move(take)](std::vector<PriceSample> samples) {
        post([alive, take, samples = std::move(samples)]() mutable {
            if (*alive) {
                take(std::move(samples));
            }
        });
    });
}

}  // namespace gavelon
