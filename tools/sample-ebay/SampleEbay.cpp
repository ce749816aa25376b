/*
 * Picks the answer to each request without touching a socket. Respond tries the pages stored by
 * SetPage first, then the Browse API, and last the built-in pages, which are chosen by path and
 * host: photos, today's https pages, the time page, searches and items. A host picks a site, a
 * target picks an item or a search, and the item's `serving` decides how its page goes out. Stored
 * pages, the extra delay and the photo origin share one mutex, held just long enough to copy or
 * change them. Hosts are compared in lower case, after ":80" is dropped.
 */
#include "SampleEbay.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "BrowseApi.h"
#include "Gzip.h"
#include "ItemPages.h"
#include "Misbehaviour.h"
#include "SampleItems.h"
#include "SamplePhotos.h"
#include "SearchPages.h"
#include "SiteTitles.h"
#include "TimePage.h"
#include "TodayPages.h"
#include "WallClock.h"
#include "base/EbayTimePage.h"
#include "base/PageUrls.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"

namespace gavelon::sample {

namespace {

// Changes ASCII letters only, so the length stays the same and a position found in the lowered
// text is also right in the original.
std::string Lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Only a port of exactly 80 is dropped: "host:80" becomes "host", while "host:8080" stays whole.
std::string WithoutDefaultPort(const std::string& host) {
    const auto colon = host.rfind(':');
    return colon != std::string::npos && host.substr(colon) == ":80" ? host.substr(0, colon) : host;
}

// "cgi.<domain>", as the item page addresses name the site's host.
std::string ItemPageHost(std::size_t site) {
    return "cgi." + ToUtf8(SiteTable[site].Domain);
}

std::optional<std::size_t> SiteOfItemHost(const std::string& host) {
    for (std::size_t site = 0; site < SiteCount; ++site) {
        if (host == ItemPageHost(site)) {
            return site;
        }
    }
    return std::nullopt;
}

// The digits after "item=" of a "/ws/eBayISAPI.dll?ViewItem&item=N..." target.
std::optional<std::string> ViewedItemNumber(const std::string& target) {
    const std::string lowered = Lowered(target);
    const std::string prefix = "/ws/ebayisapi.dll?viewitem&";
    if (lowered.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    // `at` stands on an "&" in every round, beginning with the one that ends the prefix, so
    // "item=" counts only at the start of a parameter and "&myitem=5" is passed over. In
    // "/ws/eBayISAPI.dll?ViewItem&item=123&rd=1" `at` is 26, the digits start at 32 and the next
    // "&" is at 35, which gives "123".
    for (std::size_t at = prefix.size() - 1; at != std::string::npos;
         at = lowered.find('&', at + 1)) {
        if (lowered.compare(at + 1, 5, "item=") == 0) {
            const std::size_t start = at + 6;
            const std::size_t end = lowered.find('&', start);
            // The npos passed on as a length takes the rest of the target. An empty value gives an
            // empty string, not nullopt.
            return target.substr(start, end == std::string::npos ? end : end - start);
        }
    }
    return std::nullopt;
}

// "www.<domain>", the host of the site's search pages.
std::optional<std::size_t> SiteOfSearchHost(const std::string& host) {
    for (std::size_t site = 0; site < SiteCount; ++site) {
        if (host == "www." + ToUtf8(SiteTable[site].Domain)) {
            return site;
        }
    }
    return std::nullopt;
}

constexpr std::string_view HttpsHostSuffix = ".localhost";

// Without a colon rfind gives npos, and substr then returns the whole host.
std::string WithoutPort(const std::string& host) {
    return host.substr(0, host.rfind(':'));
}

// The site of "www.<domain>.localhost", the host of an item's https page.
std::optional<std::size_t> SiteOfHttpsHost(const std::string& host) {
    for (std::size_t site = 0; site < SiteCount; ++site) {
        if (host == "www." + ToUtf8(SiteTable[site].Domain) + std::string(HttpsHostSuffix)) {
            return site;
        }
    }
    return std::nullopt;
}

SampleResponse Page(std::string body) {
    return {.body = std::move(body)};
}

SampleResponse NotFound() {
    return {.status = 404, .body = NotFoundPage()};
}

}  // namespace

// The API keeps a reference to m_moments, which is declared before m_api and so is built first and
// destroyed last. Keep that order of members.
SampleEbay::SampleEbay(std::int64_t startTime)
    : m_moments(startTime), m_api(std::make_unique<SampleBrowseApi>(m_moments)) {}

// Defined here because the header only forward-declares SampleBrowseApi, and unique_ptr needs the
// complete type to delete it.
SampleEbay::~SampleEbay() = default;

void SampleEbay::SetPage(const std::string& host, const std::string& target,
                         SampleResponse response) {
    const std::lock_guard lock(m_mutex);
    // The host is stored in lower case, as Respond looks it up, but the target must match letter
    // for letter. A second call for the same pair replaces the first answer.
    m_fixedPages[{Lowered(host), target}] = std::move(response);
}

void SampleEbay::DelayEveryAnswer(std::chrono::milliseconds delay) {
    const std::lock_guard lock(m_mutex);
    m_extraDelay = delay;
}

SampleResponse SampleEbay::Respond(const SampleRequest& request) const {
    const std::string host = Lowered(WithoutDefaultPort(request.host));
    std::chrono::milliseconds extraDelay{0};
    std::optional<SampleResponse> fixed;
    {
        const std::lock_guard lock(m_mutex);
        extraDelay = m_extraDelay;
        const auto found = m_fixedPages.find({host, request.target});
        if (found != m_fixedPages.end()) {
            // Copied while locked, because SetPage on another thread may replace the entry while
            // this answer is being prepared.
            fixed = found->second;
        }
    }
    if (!fixed) {
        fixed = m_api->Respond(request);
    }
    // Runs after the lock is released: WithPhoto locks the same mutex, which is not recursive, so
    // holding it here would deadlock.
    SampleResponse response = fixed ? std::move(*fixed) : BuiltInResponse(host, request.target);
    // Added to the answer's own delay: a slow page of 5 s with 200 ms extra starts after 5.2 s.
    // Stored pages and API answers are delayed too.
    response.delay += extraDelay;
    return response;
}

void SampleEbay::NamePhotosAt(std::string origin) {
    const std::lock_guard lock(m_mutex);
    m_photoOrigin = std::move(origin);
}

std::string SampleEbay::WithPhoto(std::string page, std::string_view number) const {
    std::string origin;
    {
        const std::lock_guard lock(m_mutex);
        origin = m_photoOrigin;
    }
    return origin.empty() ? page : NamingPhoto(std::move(page), origin + SamplePhotoPath(number));
}

void SampleEbay::RedirectTodayItemsToHttps(int port) {
    m_httpsPort = port;
}

SampleResponse SampleEbay::TodayHttpsResponse(const std::string& host,
                                              const std::string& target) const {
    const auto site = SiteOfHttpsHost(WithoutPort(host));
    constexpr std::string_view ItemPath = "/itm/";
    // Everything after "/itm/" is taken as the number, a query included.
    const SampleItem* item =
        target.starts_with(ItemPath) ? FindSampleItem(target.substr(ItemPath.size())) : nullptr;
    if (!site || item == nullptr || item->layout != Layout::Today) {
        return NotFound();
    }
    return Page(WithPhoto(TodayItemPage(m_moments.FactsNow(*item), ToUtf8(SiteTable[*site].Domain),
                                        ItemEndTime(*item, StartTime()), m_moments.Now()),
                          item->number));
}

SampleResponse SampleEbay::BuiltInResponse(const std::string& host,
                                           const std::string& target) const {
    // Comes before any look at the host, so photos are served whatever host is asked.
    if (const auto photo = NumberOfPhotoPath(target)) {
        if (FindSampleItem(*photo) == nullptr) {
            return NotFound();
        }
        return {.body = SamplePhotoPng(*photo), .contentType = "image/png"};
    }
    // The host still carries any port other than 80 here, so it is cut off before the suffix is
    // compared.
    if (WithoutPort(host).ends_with(HttpsHostSuffix)) {
        return TodayHttpsResponse(host, target);
    }
    if (host == ToUtf8(EbayTimePageHost) &&
        Lowered(target) == Lowered(ToUtf8(EbayTimePagePathAndQuery))) {
        return Page(OfficialTimePage(m_moments.Now()));
    }
    if (const auto searchSite = SiteOfSearchHost(host)) {
        return SearchResponse(*searchSite, target);
    }
    const auto site = SiteOfItemHost(host);
    const auto number = ViewedItemNumber(target);
    if (!site || !number) {
        return NotFound();
    }
    return ItemResponse(*site, *number);
}

SampleResponse SampleEbay::SearchResponse(std::size_t site, const std::string& target) const {
    auto search = ReadSearchTarget(target);
    if (!search) {
        return NotFound();
    }
    // Set before either kind of search, since the site's host decides the language.
    search->language = SiteLanguage(site);
    if (search->sold) {
        return Page(SoldResultPage(site, *search, m_moments.Now()));
    }
    std::vector<SearchCard> cards;
    for (const SampleItem& item : FindSampleMatches(m_moments, *search)) {
        cards.push_back({item, ItemEndTime(item, StartTime())});
    }
    return Page(SearchResultPage(site, cards, m_moments.Now()));
}

SampleResponse SampleEbay::ItemResponse(std::size_t site, const std::string& number) const {
    const SampleItem* listed = FindSampleItem(number);
    if (listed == nullptr) {
        return Page(InvalidItemPage());
    }
    // A copy of the listed facts as they stand at this moment, so the whole page is made from one
    // state. `item` points into it and must not outlive this call.
    const SampleItem facts = m_moments.FactsNow(*listed);
    const SampleItem* item = &facts;
    // Names every Serving value and has no default, so a compiler can warn when a new one is not
    // handled. The last group leaves the switch because those answers need the item's page first.
    switch (item->serving) {
        case Serving::NotFound:
            return NotFound();
        case Serving::Invalid:
            return Page(InvalidItemPage());
        case Serving::Removed:
            return Page(RemovedItemPage(number));
        // Location is the item's own address on the same site, so a client that follows it is
        // redirected again.
        case Serving::RedirectLoop:
            return {.status = 302,
                    .body = "<html><body>Moved</body></html>",
                    .location = ToUtf8(
                        BuildUrl(ItemPageUrlFormat, SiteTable[site].Domain, FromUtf8(number)))};
        case Serving::NeverAnswers:
            return {.transfer = Transfer::NeverAnswered};
        case Serving::Huge:
            // The body stays empty; `streamedBytes` tells the sender how much filler to make, so
            // the page is never held in memory.
            return {.transfer = Transfer::Streamed, .streamedBytes = HugePageBytes};
        case Serving::HugeUnannounced:
            return {.transfer = Transfer::Chunked, .streamedBytes = HugePageBytes};
        case Serving::GzipBomb:
            return {.body = GzipBomb(GzipBombInflatedBytes), .contentEncoding = "gzip"};
        case Serving::BinaryNoise:
            return Page(BinaryNoise(NoisePageBytes));
        case Serving::Normal:
        case Serving::Slow:
        case Serving::Gzip:
        case Serving::ClosedMidBody:
        case Serving::ShortBody:
        case Serving::InvalidUtf8:
            break;
    }
    const std::int64_t end = ItemEndTime(*item, StartTime());
    SampleResponse response;
    // Returns before the page is built, so slow, compressed or cut serving has no effect on a
    // redirected item.
    if (item->layout == Layout::Today && m_httpsPort > 0) {
        return {.status = 301,
                .body = "<html><body>Moved</body></html>",
                .location = "https://www." + ToUtf8(SiteTable[site].Domain) +
                            std::string(HttpsHostSuffix) + ":" + std::to_string(m_httpsPort) +
                            "/itm/" + number};
    }
    if (item->layout == Layout::Today) {
        // Today's pages are the same on every site but for the currency.
        response.body = TodayItemPage(*item, ToUtf8(SiteTable[site].Domain), end, m_moments.Now());
    } else if (site == UnitedStatesSite) {
        response.body = EnglishItemPage(*item, UnitedStatesTitle(*item, end), true);
    } else if (site == UnitedKingdomSite) {
        response.body = EnglishItemPage(*item, UnitedKingdomTitle(*item, end), false);
    } else {
        response.body = NationalItemPage(NationalSiteTitle(site, *item, end));
    }
    // Must come before compression, because the photo is named in the page's text.
    response.body = WithPhoto(std::move(response.body), number);
    if (item->serving == Serving::Slow) {
        response.delay = std::chrono::seconds(SlowPageSeconds);
    } else if (item->serving == Serving::Gzip) {
        response.body = GzipCompress(response.body);
        response.contentEncoding = "gzip";
    } else if (item->serving == Serving::ClosedMidBody) {
        // The body stays whole here; `transfer` only tells the sender where to stop.
        response.transfer = Transfer::CutInHalf;
    } else if (item->serving == Serving::ShortBody) {
        response.transfer = Transfer::ShortOfLength;
    }
    return response;
}

}  // namespace gavelon::sample
