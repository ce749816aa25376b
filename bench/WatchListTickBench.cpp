// One timer tick's count-down over 10,000 watch-list rows, through the window interfaces,
// against formatting 10,000 numbers with snprintf in the same run. Goal: under 1 ms per tick,
// or at most 20 times the snprintf pass.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SmokeRun.h"
#include "SnprintfNumbers.h"
#include "core/list/WatchList.h"

#include "NoticeCountingRows.h"
#include "RatioReporter.h"

namespace {

using namespace gavelon;

// Set before the registrations below, which pass it on as an argument: within one source file,
// such variables are initialized in the order they stand.
const int RowCount = SmokeSize(10'000, 100);
constexpr std::int64_t Now = 1'300'000'000;

// Items ending between a few seconds and a few weeks from now, some ended. It keeps nothing:
// writes are taken and dropped.
class GeneratedStore : public WatchListStore {
public:
    bool Open() override { return true; }
    StoredList Load() override { return OpenAndReadWhole(); }
    // Calls back before it returns, so the list has its rows without a message loop to deliver
    // them.
    void LoadList(std::function<void(StoredList)> done) override { done(Load()); }
    std::optional<WatchListSettings> ReadSettings() override {
        // No automatic refresh and no alerts: the tick is the count-down alone.
        return WatchListSettings{.CountryIndex = 0,
                                 .Timing = Preferences{.RefreshRate = 0, .NotifyMinutes = 0}};
    }
    SaveResult SaveCountryIndex(const WatchListSettings&) override { return {}; }
    SaveResult SavePreferences(const Preferences&) override { return {}; }
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override {
        for (int i = 0; i < RowCount; ++i) {
            AuctionItem item;
            // Ids run from 1 to RowCount, which is why HighestIdGiven returns RowCount.
            item.ItemID = i + 1;
            item.eBayItemNumber = std::to_wstring(110'000'000'000LL + i);
            item.ItemName = L"Brass lamp number " + std::to_wstring(i);
            item.CurrencyUnit = L"$";
            item.CurrentBid = i * 1.25;
            // End times lie 397 seconds apart, beginning an hour before Now. Items 0 to 9 have
            // ended (item 9 by 27 seconds), item 10 has 370 seconds left, and item 9,999 about 46
            // days.
            item.TimeInSeconds = Now - 3600 + static_cast<std::int64_t>(i) * 397;
            visit(item);
        }
    }
    ItemId HighestIdGiven() override { return RowCount; }
    SaveResult InsertItem(const AuctionItem&) override { return {}; }
    SaveResult UpdateItem(const AuctionItem&) override { return {}; }
    SaveResult RecordOutcome(ItemId, RefreshOutcome) override { return {}; }
    SaveResult InsertItems(std::vector<NewItem>) override { return {}; }
    SaveResult DeleteItems(const std::vector<ItemId>&) override { return {}; }
    KeptChoices ReadChoices() override { return {}; }
    SaveResult SaveChoices(ItemId, const ItemChoices&) override { return {}; }
    SaveResult SaveGroup(const ItemGroup&) override { return {}; }
    SaveResult DeleteGroup(int) override { return {}; }
    SaveResult RecordSample(ItemId, const PriceSample&) override { return {}; }
    std::vector<PriceSample> ReadHistory(ItemId) override { return {}; }
    void ReadHistoryThen(ItemId, std::function<void(std::vector<PriceSample>)> done) override {
        done({});
    }
    SaveResult SaveSearch(const SavedSearch&) override { return {}; }
    SaveResult DeleteSearch(int) override { return {}; }
    bool TakeReplacedFileNotice() override { return false; }
    // Runs the writes at once and passes their result on; there is nothing to group, as no write
    // is kept.
    SaveResult WriteTogether(StorePart, const std::function<SaveResult()>& writes) override {
        return writes();
    }
    UnsavedWrites Unsaved() override { return {}; }
    UnsavedWrites TakeRejected() override { return {}; }
    UnsavedWrites Finish() override { return {}; }
};

// The timer never fires by itself: the benchmark calls Tick directly, so a tick happens just when
// the loop asks for one.
struct Quiet : QuietWindow, ViewTimer {
    void Start() override {}
    void Stop() override {}
};

void TimerTick(benchmark::State& state) {
    NoticeCountingRows rows;
    GeneratedStore store;
    Quiet quiet;
    // The list's clock reads this variable by reference, so it must outlive the list, as must the
    // rows, store and window declared before it.
    std::int64_t now = Now;
    WatchList list(
        quiet.Screen(rows, quiet), store,
        EbayTimeSource{
            .Now = [&now] { return now; },
            .StartSync = [] {},
        },
        ItemReads{
            .Refresh = [](AuctionItem&, const SiteInfo&) { return RefreshOutcome::Unreachable; },
        });
    list.Start();
    list.Tick();  // the first tick also starts the refresh
    for (auto _ : state) {
        // Moves the clock on by one second per tick, as a real timer would, so that each tick
        // counts down from a new moment.
        ++now;
        list.Tick();
    }
    // A tick that wrote no time left would look fast and prove nothing. The error reported here
    // makes the program exit with status 1 through ErrorNoting.
    if (rows.TimeLeftsTold() == 0) {
        state.SkipWithError("the rows were not counted down");
    }
}

BENCHMARK(TimerTick)->Unit(benchmark::kMillisecond);
// Reported as "SnprintfNumbers/Rows", the name main looks up. It formats as many numbers as there
// are rows, so the ratio holds in a smoke run too.
BENCHMARK_CAPTURE(SnprintfNumbers, Rows, RowCount)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ErrorNoting<RatioReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto tick = reporter.times.find("TimerTick");
    const auto numbers = reporter.times.find("SnprintfNumbers/Rows");
    // Either benchmark may have been filtered out on the command line, and then no ratio can be
    // formed.
    if (tick != reporter.times.end() && numbers != reporter.times.end()) {
        constexpr double TickGoalMilliseconds = 1;
        std::printf("one tick over %d rows: %.3f ms (goal < %.0f ms, ratio %.2f)\n", RowCount,
                    tick->second, TickGoalMilliseconds, tick->second / TickGoalMilliseconds);
        // A tick of 2 ms against an snprintf pass of 0.5 ms prints 4.00, within this goal though
        // over the 1 ms one.
        std::printf("tick / snprintf of %d numbers: %.2f (goal <= 20)\n", RowCount,
                    tick->second / numbers->second);
    }
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
