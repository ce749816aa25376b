#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gavelon {

// One alert a channel sent for an item: AlertKey under ChannelChoice::id.
struct SentMark {
    std::int64_t itemId = 0;
    std::string channel;
    std::string alert;
    std::int64_t sentAt = 0;  // UTC seconds
    bool operator==(const SentMark&) const = default;
};

// Where what was sent is kept across a restart: with the items, in the list's database.
// Called from workers: an implementation serialises its own calls.
class SentAlerts {
public:
    virtual ~SentAlerts() = default;
    virtual std::vector<SentMark> LoadAll() = 0;
    virtual void Record(const SentMark& mark) = 0;
};

}  // namespace gavelon
