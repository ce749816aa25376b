/*
 * Writes the price histories of chosen items to one CSV file in steps: the samples are read,
 * paired with their item numbers, then formatted and written through runInBackground, and the
 * outcome reaches finished through postToWindow.
 */
#include "ui/detail/HistoryExport.h"

#include <utility>

#include "core/history/HistoryCsv.h"
#include "ui/window/WholeFileWrite.h"

namespace gavelon {

// The read's callback holds logic by reference, so the list must outlive it.
void ExportHistory(WatchList& logic, const std::vector<std::int64_t>& itemIds, const QString& path,
                   const BackgroundRunner& runInBackground, const WindowPoster& postToWindow,
                   std::function<void(const QString& error)> finished) {
    logic.History().ReadEach(
        itemIds, [&logic, itemIds, path, runInBackground, postToWindow,
                  finished = std::move(finished)](std::vector<std::vector<PriceSample>> read) {
            // Item numbers as the list holds them now; an item deleted meanwhile is left out.
            std::vector<ItemHistory> histories;
            for (std::size_t i = 0; i < itemIds.size(); ++i) {
                if (const WatchedItem* record = logic.Items().Find(itemIds[i])) {
                    histories.push_back({record->Facts.eBayItemNumber, std::move(read[i])});
                }
            }
            // The task owns its histories and path, so it needs nothing from logic while it
            // writes.
            runInBackground([histories = std::move(histories), path, postToWindow, finished] {
                const QString error = WriteWholeFile(path, HistoryCsv(histories));
                postToWindow([finished, error] { finished(error); });
            });
        });
}

}  // namespace gavelon
