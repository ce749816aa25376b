#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace gavelon {

// The "SoldPrices" table: the last answer of each sold-items search, keyed by site, words and
// whether it asked for auctions alone, with the moment it was read, so that a search is not
// asked again while its answer is fresh. Added later: an older file gains it, empty, when
// first opened here. On a connection of its own, its calls serialised, for the workers.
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
    };

    SoldPriceTbl() = default;
    ~SoldPriceTbl();
    SoldPriceTbl(const SoldPriceTbl&) = delete;
    SoldPriceTbl& operator=(const SoldPriceTbl&) = delete;

    // Opens the list's database file (it exists already) and adds the table when missing.
    bool Open(const std::string& path);
    std::optional<Row> Find(const Key& key);
    // Replaces the key's answer.
    bool Put(const Key& key, const Row& row);

private:
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

}  // namespace gavelon
