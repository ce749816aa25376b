#pragma once

#include "core/list/WatchListPorts.h"

namespace gavelon {

// Opens pages in the desktop's default web browser.
class DesktopBrowserOpener : public BrowserOpener {
public:
    void Open(const std::wstring& url) override;
};

}  // namespace gavelon
