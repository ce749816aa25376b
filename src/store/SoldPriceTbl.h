#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/SoldListing.h"

struct sqlite3;

namespace gavelon {

// The "SoldPrices" table: the last answer of each sold-items search, keyed by site, words and
// whether it asked for auctions alone, with the moment it was read, so that a search is not
// asked again while its answer is fresh; beside it the "SoldListings" table, the answer's ended
// listings under the same key. Both were added later: an older file gains them, empty, when
// first opened here, and an answer kept before the listings were has none. On a connection of
// its own, its calls serialised, for the workers.
class SoldPriceTbl {
public:
    struct Key {
        int site = 0;
        std::string words;  // UTF-8
        bool auctionsOnly = false;
    };
    struct Row {
        std::string figures;  // the answer as its reader wrote it
        std::int64_t readAt = 0;
        std::vector<SoldListing> listings;  // in the page's order
    };

    SoldPriceTbl() = default;
    ~SoldPriceTbl();
    SoldPriceTbl(const SoldPriceTbl&) = delete;
    SoldPriceTbl& operator=(const SoldPriceTbl&) = delete;

    // Opens the list's database file (it exists already) and adds the table when missing.
    bool Open(const std::string& path);
    std::optional<Row> Find(const Key& key);
    // Replaces the key's answer and its listings, both or neither.
    bool Put(const Key& key, const Row& row);

private:
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

}  // namespace gavelon
