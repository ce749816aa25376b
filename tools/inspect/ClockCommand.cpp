// gavelon-inspect clock: one synchronisation with eBay's official time page.
#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "LocalTime.h"
#include "core/EbayClock.h"
#include "parse/HourOffset.h"

namespace gavelon::inspect {

int RunClock(const CommandWords& words) {
    const Arguments arguments(words, {});
    arguments.ExpectAtMost(0);

    EbayClock clock(ClockTicks::Manual);
    clock.SyncEbayClock();
    const std::int64_t now = clock.GetNow();
    PrintJson({{"now", now}, {"local", LocalTimeText(now)}, {"hour_offset", HourOffset.load()}});
    return 0;
}

}  // namespace gavelon::inspect
