#pragma once

#include <string>
#include <vector>

#include "core/list/WatchListPorts.h"

namespace gavelon::testing {

// Records the addresses it is asked to open instead of starting a browser.
class RecordingOpener : public BrowserOpener {
public:
    void Open(const std::wstring& url) override { opened.push_back(url); }
    std::vector<std::wstring> opened;
};

}  // namespace gavelon::testing
