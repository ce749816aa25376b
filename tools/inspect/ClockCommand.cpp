// gavelon-inspect clock: one synchronisation with eBay's official time page, or with the Date
// of eBay's answer where that page gives no time.
#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "LocalTime.h"
#include "base/SystemClock.h"
#include "core/clock/EbayClock.h"
#include "parse/HourOffset.h"

namespace gavelon::inspect {
namespace {

const char* SourceName(ClockSource source) {
    switch (source) {
        case ClockSource::TimePage:
            return "time page";
        case ClockSource::DateHeader:
            return "date header";
        case ClockSource::Computer:
            break;
    }
    return "computer";
}

}  // namespace

int RunClock(const CommandWords& words) {
    const Arguments arguments(words, {});
    arguments.ExpectAtMost(0);

    EbayClock clock(&SystemUtcMilliseconds, &BootTimeNanoseconds);
    clock.SyncEbayClock();
    const std::int64_t now = clock.GetNow();
    PrintJson({{"now", now},
               {"local", LocalTimeText(now)},
               {"hour_offset", HourOffset.load()},
               {"source", SourceName(clock.Source())}});
    return 0;
}

}  // namespace gavelon::inspect
