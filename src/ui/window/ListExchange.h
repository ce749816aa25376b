#pragma once

#include <QString>

#include <functional>

#include "core/exchange/StoredListExchange.h"
#include "core/list/WatchList.h"

namespace gavelon {

// File > Export: the list as CSV or JSON, made on the window's thread from the items it holds
// and written in the background, whole or not at all. `finished` runs on the window's thread
// with an empty text when the file was written, else why not.
void ExportList(const WatchList& logic, ListFormat format, const QString& path,
                const BackgroundRunner& runInBackground, const WindowPoster& postToWindow,
                std::function<void(const QString& error)> finished);

// What an import tells the user: the refusal, or what was added, already there and not an
// item number.
struct ImportTold {
    QString Text;
    // Nothing was added: the file was refused, or the list's file refused the items.
    bool Refused = false;
};

// File > Import: the file read and checked in the background, its items added on the window's
// thread a share at a time and stored in one transaction. `finished` gets what the user is
// told.
void ImportList(WatchList& logic, const QString& path, const BackgroundRunner& runInBackground,
                const WindowPoster& postToWindow,
                std::function<void(const ImportTold& told)> finished);

}  // namespace gavelon
