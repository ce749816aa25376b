#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The item numbers the sample server knows, each with the facts its pages show and the way it
// is served. Every other number gets eBay's invalid-item page.
namespace gavelon::sample {

enum class Layout { Classic, Current, Today };

enum class Serving {
    Normal,
    Slow,      // answered after SlowPageDelay
    Gzip,      // body gzip-compressed, Content-Encoding: gzip
    NotFound,  // HTTP 404 with a small error page
    Invalid,   // the invalid-item page (classic layout)
    Removed,   // the removed-item page (current layout)
    // Misbehaviour, to show what the program makes of a server that breaks the rules:
    ClosedMidBody,    // the connection closes halfway through the page
    ShortBody,        // Content-Length 1000 bytes more than the page that is sent
    RedirectLoop,     // a redirect to the same address, every time
    NeverAnswers,     // the request is read and never answered
    Huge,             // 200 MB of page text, announced by Content-Length
    HugeUnannounced,  // the same in chunks, without Content-Length
    GzipBomb,         // a gzip body of a few MB that inflates to 8 GiB
    InvalidUtf8,      // declared UTF-8, with bytes in the name that are not
    BinaryNoise,      // 1 MiB of random bytes instead of a page
};

enum class Reserve { NotShown, Met, NotMet };

enum Language { English, German, Dutch, French, Spanish, LanguageCount };

// Amounts are in cents of the page's own currency; -1 = the page does not show it.
struct SampleItem {
    std::string_view number{};
    std::string_view names[LanguageCount]{};
    Layout layout = Layout::Classic;
    Serving serving = Serving::Normal;
    // End: seconds after the server started, or a fixed local date when endsIn2037.
    std::int64_t endsAfter = 0;
    bool endsIn2037 = false;
    std::int64_t bidCents = -1;
    std::int64_t buyItNowCents = -1;
    int bids = 0;
    bool purchases = false;  // sold by purchases, not bids
    Reserve reserve = Reserve::NotShown;
    int quantity = 0;                 // 0 = not shown
    std::int64_t shippingCents = -1;  // 0 = free
    std::string_view seller{};        // as the page writes it ("%40" for "@")
    std::string_view feedbackScore{};
    std::string_view feedbackPercent{};
    bool payPalRequired = false;
    // The bid gains 1.00 and one bid every few seconds of the server's clock until the end.
    bool bidRises = false;
};

inline constexpr int SlowPageSeconds = 5;

std::span<const SampleItem> SampleItems();
const SampleItem* FindSampleItem(std::string_view number);

// Seconds since 1970 at which the item ends, for a server started at `startTime`.
std::int64_t ItemEndTime(const SampleItem& item, std::int64_t startTime);

}  // namespace gavelon::sample
