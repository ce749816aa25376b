#pragma once

#include <filesystem>

#include "WatchListFakes.h"
#include "core/TableWatchListStore.h"
#include "core/WatchList.h"

namespace gavelon::faults {

// The watch list as the program runs it, without the window: the real database in `folder`,
// the real item refresh over HTTP (through http_proxy) and the computer's clock, with the
// recording fakes standing in for the window's parts.
class LiveWatchList {
public:
    explicit LiveWatchList(const std::filesystem::path& folder);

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
