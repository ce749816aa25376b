#pragma once

#include <functional>

#include "core/refresh/RefreshEngine.h"

namespace gavelon {

// How the watch list's items are read: on which threads, how many at once, and what the
// reading has to tell.
struct ItemReads {
    // Reads one item; called on worker threads.
    ItemRefresh Refresh;
    // Where reads run and how their results come back to the window thread; at once on the
    // calling thread unless the window supplies threads.
    BackgroundRunner RunInBackground = RunInline;
    WindowPoster PostToWindow = RunInline;
    int DownloadsAtOnce = DefaultDownloadsAtOnce;
    // True once after eBay turned the developer keys away (reads go on with the pages).
    std::function<bool()> TakeKeysRejectedNotice = [] { return false; };
};

}  // namespace gavelon
