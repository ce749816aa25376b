#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/alerts/RemoteAlert.h"

namespace gavelon {

// One alert a channel sent for an item: AlertKey under ChannelChoice::id.
struct SentMark {
    std::int64_t itemId = 0;
    std::string channel;
    std::string alert;
    std::int64_t sentAt = 0;  // UTC seconds
    bool operator==(const SentMark&) const = default;
};

// An alert a channel holds back until its quiet hours end.
struct HeldAlert {
    std::string channel;
    RemoteAlert alert;
};

// Where what was sent, and what waits for the quiet hours to end, is kept across a restart:
// with the items, in the list's database. Called from workers: an implementation serialises
// its own calls.
class SentAlerts {
public:
    virtual ~SentAlerts() = default;
    virtual std::vector<SentMark> LoadAll() = 0;
    virtual void Record(const SentMark& mark) = 0;

    virtual std::vector<HeldAlert> LoadHeld() = 0;
    virtual void Hold(const HeldAlert& held) = 0;
    // The held alert AlertKey `alert` of the item went, or was given up.
    virtual void Release(std::int64_t itemId, const std::string& channel,
                         const std::string& alert) = 0;
};

}  // namespace gavelon
