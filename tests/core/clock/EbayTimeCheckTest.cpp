/*
 * Checks which time is taken for the clock: the one from eBay's time page, the one from the Date
 * header, or the computer's own. Each table row pairs the evidence with the whole reading expected
 * of ChooseEbayTime; Taken, Refused and Contradicting build most of those readings, and one
 * parameterised test compares them. By the rows, two sources that agree outweigh the computer,
 * while a source without such support counts only if it lies near the computer's clock.
 */
#include "core/clock/EbayTimeCheck.h"

#include <gtest/gtest.h>

#include <ostream>

namespace gavelon {
namespace {

constexpr std::int64_t Computer = 1'776'170'821;  // 2026-04-14 12:47:01 UTC
constexpr std::int64_t Hour = 3600;
// Five years of 365 days and two leap days: far beyond what a lone source may differ by.
constexpr std::int64_t FiveYears = 1827 * 86400;

struct CheckCase {
    const char* name;
    EbayTimeEvidence evidence;
    // Empty when there was nothing to judge at all. A page that contradicts itself still gives a
    // reading, with just its flag set.
    std::optional<EbayTimeReading> expected;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

// Difference is measured from the constant Computer, so this fits only rows whose evidence has
// that same computer time. The row with the computer five years back spells its reading out for
// that reason.
EbayTimeReading Taken(ClockSource source, std::int64_t time, bool confirmed = false) {
    return {.Taken = source,
            .ReadFrom = source,
            .ReadAt = time,
            .Difference = time - Computer,
            .Confirmed = confirmed};
}

// The computer's clock stays in force, but ReadFrom, ReadAt and Difference still tell what was
// read and turned down.
EbayTimeReading Refused(ClockSource source, std::int64_t time) {
    EbayTimeReading reading = Taken(source, time);
    reading.Taken = ClockSource::Computer;
    return reading;
}

EbayTimeReading Contradicting(EbayTimeReading reading) {
    reading.TimePageContradicts = true;
    return reading;
}

// The rows bracket the limits: page and header exactly 60 seconds apart still confirm each other,
// and a lone page is taken at 3600 seconds from the computer but refused at 28800. When both are
// far off and disagree, the refused reading names the page.
const CheckCase CheckCases[] = {
    {"NothingRead", {.Computer = Computer}, std::nullopt},
    {"PageConfirmedByTheDate",
     {.TimePage = Computer + 3, .DateHeader = Computer + 4, .Computer = Computer},
     Taken(ClockSource::TimePage, Computer + 3, true)},
    {"ConfirmedWithinAMinute",
     {.TimePage = Computer + 3, .DateHeader = Computer + 63, .Computer = Computer},
     Taken(ClockSource::TimePage, Computer + 3, true)},
    // Two eBay sources agreeing outweigh a computer clock that is off by years.
    {"ConfirmedFarFromAWrongComputer",
     {.TimePage = Computer, .DateHeader = Computer + 1, .Computer = Computer - FiveYears},
     EbayTimeReading{.Taken = ClockSource::TimePage,
                     .ReadFrom = ClockSource::TimePage,
                     .ReadAt = Computer,
                     .Difference = FiveYears,
                     .Confirmed = true}},
    {"PageAloneNearTheComputer",
     {.TimePage = Computer - 40 * 60, .Computer = Computer},
     Taken(ClockSource::TimePage, Computer - 40 * 60)},
    {"PageAloneAnHourOff",
     {.TimePage = Computer + Hour, .Computer = Computer},
     Taken(ClockSource::TimePage, Computer + Hour)},
    // UK wall time labelled PST: eight hours ahead, nothing to confirm it.
    {"PageAloneEightHoursAhead",
     {.TimePage = Computer + 8 * Hour, .Computer = Computer},
     Refused(ClockSource::TimePage, Computer + 8 * Hour)},
    {"DateAloneNearTheComputer",
     {.DateHeader = Computer - 2, .Computer = Computer},
     Taken(ClockSource::DateHeader, Computer - 2)},
    {"DateAloneFiveYearsBack",
     {.DateHeader = Computer - FiveYears, .Computer = Computer},
     Refused(ClockSource::DateHeader, Computer - FiveYears)},
    {"PageNearButTheDateDisagrees",
     {.TimePage = Computer + 5, .DateHeader = Computer - FiveYears, .Computer = Computer},
     Taken(ClockSource::TimePage, Computer + 5)},
    {"PageFarAndTheDateNear",
     {.TimePage = Computer + 8 * Hour, .DateHeader = Computer + 1, .Computer = Computer},
     Taken(ClockSource::DateHeader, Computer + 1)},
    {"PageAndDateDisagreeBothFar",
     {.TimePage = Computer + 8 * Hour, .DateHeader = Computer - FiveYears, .Computer = Computer},
     Refused(ClockSource::TimePage, Computer + 8 * Hour)},
    {"ContradictingPageAndADateNear",
     {.TimePageContradicts = true, .DateHeader = Computer + 1, .Computer = Computer},
     Contradicting(Taken(ClockSource::DateHeader, Computer + 1))},
    {"ContradictingPageAndADateFar",
     {.TimePageContradicts = true, .DateHeader = Computer - FiveYears, .Computer = Computer},
     Contradicting(Refused(ClockSource::DateHeader, Computer - FiveYears))},
    {"ContradictingPageAlone",
     {.TimePageContradicts = true, .Computer = Computer},
     EbayTimeReading{.TimePageContradicts = true}},
};

class EbayTimeCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EbayTimeCheck, TakesWhatASecondSourceOrTheComputerBearsOut) {
    // The whole reading is compared, so a field that a row leaves out must keep its default.
    EXPECT_EQ(ChooseEbayTime(GetParam().evidence), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Evidence, EbayTimeCheck, ::testing::ValuesIn(CheckCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
