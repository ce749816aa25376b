#include "core/EbayClock.h"

#include <ctime>
#include <exception>
#include <string>
#include <string_view>

#include "base/EbayTimePage.h"
#include "base/SiteTable.h"
#include "base/TimeFooting.h"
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

}  // namespace

EbayClock::EbayClock(ClockTicks ticks) : m_now(FootingNow()), m_ticks(ticks) {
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
    // The clock goes on counting while the page downloads; it changes only with what the page
    // tells, so a failed attempt never sets it back by the time the attempt took.
    constexpr std::int64_t NotRead = -1;
    std::int64_t usTime = NotRead;
    std::int64_t ukTime = NotRead;
    FetchEbayTime(usTime, ukTime);
    if (usTime != NotRead) {
        const std::lock_guard lock(m_nowMutex);
        m_now = usTime;
        m_reading = EbayTimeReading{.ReadAt = usTime, .Difference = usTime - FootingNow()};
    }
    if (usTime != NotRead && ukTime != NotRead) {
        HourOffset = static_cast<int>((ukTime - usTime) / 3600);
    }
    m_synchronised = true;
    m_syncBusy = false;
    return 0;
}

bool EbayClock::FetchEbayTime(std::int64_t& usTime, std::int64_t& ukTime) {
    try {
        std::wstring page;
        GetPage(EbayTimePageUrl(), page);
        CleanPage(page);
        // A line that is no time (a year 1969 or 3001, a month 13) counts as missing: taking
        // the computer's time for it would set HourOffset to nonsense.
        std::wstring line;
        std::int64_t read = 0;
        if (ExtractBetween(page, UnitedStatesLineStart(), LineEnd, line) == 0 ||
            !ParseDateTime(line, OfficialTimePattern, MonthNames, read)) {
            return false;
        }
        usTime = read;
        if (ExtractBetween(page, UnitedKingdomLineStart, LineEnd, line) == 0 ||
            !ParseDateTime(line, OfficialTimePattern, MonthNames, read)) {
            return false;
        }
        ukTime = read;
        return true;
    } catch (const std::exception&) {
        return false;
    }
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
