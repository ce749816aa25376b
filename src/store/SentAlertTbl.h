#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace gavelon {

// The "SentAlert" table: which alert each channel away from the desk sent for an item, so
// that none goes twice across a restart. Added later: an older file gains it, empty, when
// first opened here. On a connection of its own, its calls serialised, for the senders'
// workers.
class SentAlertTbl {
public:
    struct Row {
        std::int64_t itemId = 0;
        std::string channel;
        std::string alert;
        std::int64_t sentAt = 0;
    };

    SentAlertTbl() = default;
    ~SentAlertTbl();
    SentAlertTbl(const SentAlertTbl&) = delete;
    SentAlertTbl& operator=(const SentAlertTbl&) = delete;

    // Opens the list's database file (it exists already) and adds the table when missing.
    bool Open(const std::string& path);
    std::vector<Row> ReadAll();
    // A row sent again is kept once.
    bool Add(const Row& row);

private:
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

}  // namespace gavelon
