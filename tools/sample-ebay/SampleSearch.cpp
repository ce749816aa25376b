/*
 * Parses search queries and picks the sample items that match them. QueryValue and CentsOf turn
 * the text of a request into values for a SampleSearch; FindSampleMatches then tests each sample
 * item, with its facts brought up to the moment, against that search. The functions keep no state
 * of their own, and text that cannot be read comes back as nullopt.
 */
#include "SampleSearch.h"

#include <algorithm>
#include <cctype>

namespace gavelon::sample {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // tolower is undefined for negative values, so bytes of UTF-8 letters must pass through
    // unsigned char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string Decoded(std::string_view value) {
    std::string out;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] == '+') {
            // "%2B" becomes '+', while a '%' without two hex digits after it, as in "5%", is kept
            // as it stands.
            out += ' ';
        } else if (value[at] == '%' && at + 2 < value.size() && HexDigit(value[at + 1]) >= 0 &&
                   HexDigit(value[at + 2]) >= 0) {
            out += static_cast<char>(HexDigit(value[at + 1]) * 16 + HexDigit(value[at + 2]));
            at += 2;
        } else {
            out += value[at];
        }
    }
    return out;
}

}  // namespace

bool NameHasEveryWord(std::string_view name, const std::string& asked) {
    const std::string lowered = Lowered(name);
    std::size_t start = 0;
    const std::string words = Lowered(asked);
    while (start < words.size()) {
        // The last word has no space after it, so find gives npos; without the min, end + 1 would
        // wrap to 0 and the loop would start over. Double spaces make empty words, which are
        // skipped, and an empty search matches any name.
        const std::size_t end = std::min(words.find(' ', start), words.size());
        if (end > start && lowered.find(words.substr(start, end - start)) == std::string::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::vector<SampleItem> FindSampleMatches(const SampleMoments& moments,
                                          const SampleSearch& search) {
    std::vector<SampleItem> matches;
    for (const SampleItem& listed : SampleItems()) {
        const SampleItem item = moments.FactsNow(listed);
        // An item with purchases counts as fixed-price even if it has a bid amount. A negative
        // price means that the chosen kind of price is missing, and such an item is left out.
        const bool auction = item.bidCents >= 0 && !item.purchases;
        const std::int64_t price = auction ? item.bidCents : item.buyItNowCents;
        if (item.names[search.language].empty() || price < 0 || item.endsIn2037 ||
            !NameHasEveryWord(item.names[search.language], search.words) ||
            (search.auctionsOnly && !auction) || (search.maxCents && price > *search.maxCents) ||
            (search.endsBy && ItemEndTime(item, moments.StartTime()) > *search.endsBy) ||
            ItemEndTime(item, moments.StartTime()) <= moments.Now()) {
            continue;
        }
        matches.push_back(item);
    }
    // Stable, so items that end at the same moment keep their order in SampleItems().
    std::stable_sort(matches.begin(), matches.end(), [&](const SampleItem& a, const SampleItem& b) {
        return ItemEndTime(a, moments.StartTime()) < ItemEndTime(b, moments.StartTime());
    });
    return matches;
}

std::optional<std::int64_t> CentsOf(std::string_view text) {
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = -1;
    for (const char c : text) {
        if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else if (c >= '0' && c <= '9' && whole < 1'000'000'000) {
            if (fractionDigits < 0) {
                whole = whole * 10 + (c - '0');
            } else if (fractionDigits < 2) {
                fraction = fraction * 10 + (c - '0');
                ++fractionDigits;
            }
        } else {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // "12.5" has one decimal, so its 5 counts as 50 and gives 1250, the same as "12.50"; "12"
    // gives 1200.
    return whole * 100 + (fractionDigits == 1 ? fraction * 10 : fraction);
}

std::optional<std::string> QueryValue(std::string_view target, std::string_view name) {
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = target.substr(query + 1);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        const std::size_t equals = pair.find('=');
        // Without '=' the whole pair is the name, and the answer is an empty string, not nullopt.
        // The first pair with the name wins, and names are compared undecoded.
        if (pair.substr(0, equals) == name) {
            return Decoded(equals == std::string_view::npos ? std::string_view()
                                                            : pair.substr(equals + 1));
        }
        rest = end < rest.size() ? rest.substr(end + 1) : std::string_view();
    }
    return std::nullopt;
}

}  // namespace gavelon::sample
