#include "core/EbayClock.h"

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

// Whole seconds since `moment`: what the answer said was eBay's time then, not after the body
// came in.
std::int64_t SecondsSince(std::chrono::steady_clock::time_point moment) {
    return std::chrono::round<std::chrono::seconds>(std::chrono::steady_clock::now() - moment)
        .count();
}

}  // namespace

EbayClock::EbayClock(ClockTicks ticks, ComputerClock computer)
    : m_computer(std::move(computer)), m_now(m_computer()), m_ticks(ticks) {
    StartTimer();
}

EbayClock::~EbayClock() {
    if (m_syncThread.joinable()) {
        m_syncThread.join();
    }
    StopTimer();
}

std::int64_t EbayClock::GetNow() const {
    const std::lock_guard lock(m_nowMutex);
    return m_now;
}

void EbayClock::OnClockTick() {
    const std::lock_guard lock(m_nowMutex);
    ++m_now;
}

bool EbayClock::TimerRunning() const {
    return m_timerRunning;
}

std::optional<EbayTimeReading> EbayClock::Reading() const {
    const std::lock_guard lock(m_nowMutex);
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
    // The clock goes on counting while the page downloads; it changes only with what the
    // answer tells, so a failed attempt never sets it back by the time the attempt took.
    constexpr std::int64_t NotRead = -1;
    std::int64_t usTime = NotRead;
    std::int64_t ukTime = NotRead;
    const TimePageReading reading = ReadTimePage(usTime, ukTime);
    if (reading.unitedStatesRead) {
        const std::lock_guard lock(m_nowMutex);
        m_now = usTime + SecondsSince(reading.headersArrived);
        m_source = ClockSource::TimePage;
        m_reading = EbayTimeReading{.ReadAt = m_now, .Difference = m_now - m_computer()};
    } else if (reading.dateUtc) {
        // The official time page is gone from today's eBay; the server's own clock, to the
        // second, is the next best. It says nothing about the two sites' distance.
        const std::lock_guard lock(m_nowMutex);
        m_now = *reading.dateUtc + SecondsSince(reading.headersArrived);
        m_source = ClockSource::DateHeader;
        m_reading = EbayTimeReading{
            .ReadAt = m_now, .Difference = m_now - m_computer(), .FromDateHeader = true};
    }
    if (reading.complete) {
        HourOffset = static_cast<int>((reading.ukWall - reading.usWall) / 3600);
    }
    m_synchronised = true;
    m_syncBusy = false;
    return 0;
}

bool EbayClock::FetchEbayTime(std::int64_t& usTime, std::int64_t& ukTime) {
    return ReadTimePage(usTime, ukTime).complete;
}

EbayClock::TimePageReading EbayClock::ReadTimePage(std::int64_t& usTime, std::int64_t& ukTime) {
    TimePageReading reading;
    try {
        PageAnswer answer;
        std::wstring page;
        GetPage(EbayTimePageUrl(), page, answer);
        reading.dateUtc = answer.dateUtc;
        reading.headersArrived = answer.headersArrived;
        CleanPage(page);
        std::wstring line;
        std::optional<OfficialLine> read;
        if (ExtractBetween(page, UnitedStatesLineStart(), LineEnd, line) == 0 ||
            !(read = ReadOfficialLine(line, PacificZone))) {
            return reading;
        }
        usTime = read->instant;
        reading.usWall = read->wall;
        reading.unitedStatesRead = true;
        if (ExtractBetween(page, UnitedKingdomLineStart, LineEnd, line) == 0 ||
            !(read = ReadOfficialLine(line, UnitedKingdomZone))) {
            return reading;
        }
        ukTime = read->instant;
        reading.ukWall = read->wall;
        reading.complete = true;
    } catch (const std::exception&) {
        // A download that failed outright gives no time and no Date.
    }
    return reading;
}

void EbayClock::StartTimer() {
    if (m_ticks == ClockTicks::Automatic) {
        m_ticker = std::make_unique<SecondTicker>([this] { OnClockTick(); });
    }
    m_timerRunning = true;
}

void EbayClock::StopTimer() {
    m_ticker.reset();
    m_timerRunning = false;
}

}  // namespace gavelon
