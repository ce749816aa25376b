#include "core/clock/EbayClock.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "base/CivilTime.h"
#include "base/EbayTimePage.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "net/HttpAgent.h"
#include "parse/DateTime.h"
#include "parse/ExtractBetween.h"
#include "parse/HourOffset.h"
#include "parse/ItemPage.h"

namespace gavelon {

namespace {

constexpr std::wstring_view OfficialTimePattern = L"A, dd mmm, yyyy HH:MM:SS Z";
constexpr std::wstring_view LineEnd = L"</font>";
constexpr std::wstring_view UnitedKingdomLineStart = L"<b>ebay uk</b><br><font size=\"2\">";

std::wstring UnitedStatesLineStart() {
    return L"<b>" + std::wstring(SiteTable[UnitedStatesSite].Domain) +
           L" (ebay time)</b><br><font size=\"2\">";
}

struct OfficialLine {
    std::int64_t instant;
    std::int64_t wall;
};

// A line that is no time (a year 1969 or 3001, a month 13) counts as missing: taking the
// computer's time for it would set HourOffset to nonsense. Each line names its zone (PDT, BST);
// one that does not is read with its site's.
std::optional<OfficialLine> ReadOfficialLine(const std::wstring& line, const TimeZoneRule& zone) {
    const std::optional<DateTimeText> text =
        ReadDateTimeText(line, OfficialTimePattern, MonthNames, zone);
    if (!text) {
        return std::nullopt;
    }
    const std::int64_t instant = InstantOfWallClock(text->Zone.value_or(zone), text->WallSeconds);
    if (instant < 0 || instant > LatestDateTime) {
        return std::nullopt;
    }
    return OfficialLine{instant, text->WallSeconds};
}

constexpr std::int64_t MillisecondsPerSecond = 1000;
constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;

// eBay's times are whole seconds, cut short: the instant they stand for is on average half a
// second later.
constexpr std::int64_t HalfSecond = MillisecondsPerSecond / 2;

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

EbayClock::EbayClock(ComputerClock computer, BootClock boot)
    : m_computer(std::move(computer)),
      m_boot(std::move(boot)),
      m_offset(m_computer().count() - m_boot() / NanosecondsPerMillisecond) {}

EbayClock::~EbayClock() {
    if (m_syncThread.joinable()) {
        m_syncThread.join();
    }
}

std::int64_t EbayClock::NowMilliseconds() const {
    return m_boot() / NanosecondsPerMillisecond + m_offset;
}

std::int64_t EbayClock::GetNow() const {
    return FloorDivide(NowMilliseconds(), MillisecondsPerSecond);
}

std::optional<EbayTimeReading> EbayClock::Reading() const {
    const std::lock_guard lock(m_readingMutex);
    return m_reading;
}

void EbayClock::StartSync() {
    if (!m_syncThread.joinable()) {
        m_syncThread = std::thread([this] { SyncEbayClock(); });
    }
}

int EbayClock::SyncEbayClock() {
    if (m_syncBusy.exchange(true)) {
        return 0;
    }
    const TimePageReading page = ReadTimePage();
    // Every reading is as of the moment the answer came; the clock goes on counting while
    // the page downloads and changes only with what the answer tells.
    const std::int64_t bootAtHeaders =
        page.bootAtAnswer.value_or(m_boot() / NanosecondsPerMillisecond);
    const std::int64_t computerAtHeaders =
        page.bootAtAnswer ? page.computerAtAnswer : m_computer().count();
    // The lines name their zones: read so, they tell one instant. A page whose United States
    // line holds another zone's wall time tells two.
    const bool contradicts =
        page.complete && std::llabs(page.usTime - page.ukTime) > AgreeingSeconds;
    const std::optional<EbayTimeReading> reading = ChooseEbayTime(EbayTimeEvidence{
        .TimePage =
            page.unitedStatesRead && !contradicts ? std::optional(page.usTime) : std::nullopt,
        .TimePageContradicts = contradicts,
        .DateHeader = page.dateUtc,
        .Computer = FloorDivide(computerAtHeaders, MillisecondsPerSecond)});
    if (reading && reading->Taken != ClockSource::Computer) {
        m_offset = reading->ReadAt * MillisecondsPerSecond + HalfSecond - bootAtHeaders;
        m_source = reading->Taken;
    }
    if (reading && reading->Taken == ClockSource::TimePage && page.complete) {
        HourOffset = static_cast<int>((page.ukWall - page.usWall) / 3600);
    }
    {
        const std::lock_guard lock(m_readingMutex);
        m_reading = reading;
    }
    m_synchronised = true;
    m_syncBusy = false;
    return 0;
}

bool EbayClock::FetchEbayTime(std::int64_t& usTime, std::int64_t& ukTime) {
    const TimePageReading page = ReadTimePage();
    if (page.unitedStatesRead) {
        usTime = page.usTime;
    }
    if (page.complete) {
        ukTime = page.ukTime;
    }
    return page.complete;
}

EbayClock::TimePageReading EbayClock::ReadTimePage() {
    TimePageReading reading;
    try {
        PageAnswer answer;
        std::wstring page;
        GetPage(EbayTimePageUrl(), page, answer, [this, &reading] {
            reading.bootAtAnswer = m_boot() / NanosecondsPerMillisecond;
            reading.computerAtAnswer = m_computer().count();
        });
        reading.dateUtc = answer.dateUtc;
        CleanPage(page);
        std::wstring line;
        std::optional<OfficialLine> read;
        if (ExtractBetween(page, UnitedStatesLineStart(), LineEnd, line) == 0 ||
            !(read = ReadOfficialLine(line, PacificZone))) {
            return reading;
        }
        reading.usTime = read->instant;
        reading.usWall = read->wall;
        reading.unitedStatesRead = true;
        if (ExtractBetween(page, UnitedKingdomLineStart, LineEnd, line) == 0 ||
            !(read = ReadOfficialLine(line, UnitedKingdomZone))) {
            return reading;
        }
        reading.ukTime = read->instant;
        reading.ukWall = read->wall;
        reading.complete = true;
    } catch (const std::exception&) {
        // A download that failed outright gives no time and no Date.
    }
    return reading;
}

}  // namespace gavelon
