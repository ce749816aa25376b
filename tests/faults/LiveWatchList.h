#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "WatchListFakes.h"
#include "core/list/WatchList.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon::faults {

// The watch list as the program runs it, without the window: the real database in `folder`,
// the real item refresh over HTTP (through http_proxy) and eBay's time from `ebayNow`, with the
// recording fakes standing in for the window's parts.
class LiveWatchList {
public:
    LiveWatchList(const std::filesystem::path& folder, std::function<std::int64_t()> ebayNow);

    testing::FakeRows Rows;
    testing::FakeForm Form;
    testing::FakeMessages Messages;
    testing::FakeBrowser Browser;
    testing::FakePreferencesEditor Editor;
    testing::FakeAlerts Alerts;
    testing::FakeTimer Timer;
    TableWatchListStore Store;
    WatchList List;
};

}  // namespace gavelon::faults
