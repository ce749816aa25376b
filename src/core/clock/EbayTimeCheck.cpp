/*
 * Picks the time to believe by a fixed order of tests: agreement between eBay's two times first,
 * then the closeness of a single one to the computer's clock, then refusal. The result also
 * carries what was read and how far it lay from the computer's clock, even when it was refused.
 */
#include "core/clock/EbayTimeCheck.h"

#include <cstdlib>

namespace gavelon {

namespace {

bool Within(std::int64_t a, std::int64_t b, std::int64_t seconds) {
    return std::llabs(a - b) <= seconds;
}

EbayTimeReading ReadingOf(ClockSource source, std::int64_t time, const EbayTimeEvidence& evidence) {
    return EbayTimeReading{.Taken = source,
                           .ReadFrom = source,
                           .ReadAt = time,
                           .Difference = time - evidence.Computer,
                           .TimePageContradicts = evidence.TimePageContradicts};
}

}  // namespace

std::optional<EbayTimeReading> ChooseEbayTime(const EbayTimeEvidence& evidence) {
    const std::optional<std::int64_t>& page = evidence.TimePage;
    const std::optional<std::int64_t>& date = evidence.DateHeader;
    if (page && date && Within(*page, *date, AgreeingSeconds)) {
        EbayTimeReading reading = ReadingOf(ClockSource::TimePage, *page, evidence);
        reading.Confirmed = true;
        return reading;
    }
    // Reached when the header is missing or disagrees. With the computer at 10000, a page time of
    // 13600 is still taken, one of 13601 is not.
    if (page && Within(*page, evidence.Computer, TrustedSeconds)) {
        return ReadingOf(ClockSource::TimePage, *page, evidence);
    }
    if (date && Within(*date, evidence.Computer, TrustedSeconds)) {
        return ReadingOf(ClockSource::DateHeader, *date, evidence);
    }
    if (page || date) {
        EbayTimeReading refused = ReadingOf(page ? ClockSource::TimePage : ClockSource::DateHeader,
                                            page ? *page : *date, evidence);
        // Only Taken changes: ReadFrom, ReadAt and Difference go on describing the refused time.
        refused.Taken = ClockSource::Computer;
        return refused;
    }
    if (evidence.TimePageContradicts) {
        return EbayTimeReading{.TimePageContradicts = true};
    }
    return std::nullopt;
}

}  // namespace gavelon
