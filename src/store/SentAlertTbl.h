#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace gavelon {

// The "SentAlert" table: which alert each channel away from the desk sent for an item, so
// that none goes twice across a restart. Added later: an older file gains it, empty, when
// first opened here. Beside it the "HeldAlert" table keeps the alerts held back by a
// channel's quiet hours, each as its text, until they go. On a connection of its own, its calls
// serialised, for the senders' workers.
class SentAlertTbl {
public:
    struct Row {
        std::int64_t itemId = 0;
        std::string channel;
        std::string alert;
        std::int64_t sentAt = 0;
    };

    struct HeldRow {
        std::int64_t itemId = 0;
        std::string channel;
        std::string alert;
        std::string text;  // the whole alert, as the sender keeps it
    };

    SentAlertTbl() = default;
    ~SentAlertTbl();
    SentAlertTbl(const SentAlertTbl&) = delete;
    SentAlertTbl& operator=(const SentAlertTbl&) = delete;

    // Opens the list's database file (it exists already) and adds the tables when missing.
    bool Open(const std::string& path);
    std::vector<Row> ReadAll();
    // A row sent again is kept once.
    bool Add(const Row& row);

    std::vector<HeldRow> ReadHeld();
    // A row held again takes the place of the one before.
    bool AddHeld(const HeldRow& row);
    bool RemoveHeld(std::int64_t itemId, const std::string& channel, const std::string& alert);

private:
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

}  // namespace gavelon
