/*
 * Moves the watch list to and from files without holding up the window. Both functions split the
 * work the same way: the list is touched on the window's thread, the file in the background, and
 * the outcome is posted back. What the background work needs is captured by value, except the list
 * in ImportList.
 */
#include "ui/window/ListExchange.h"

#include <QFile>

#include <filesystem>
#include <memory>
#include <utility>

#include "core/exchange/ListExport.h"
#include "ui/window/NoticeWords.h"
#include "ui/window/WholeFileWrite.h"

namespace gavelon {

void ExportList(const WatchList& logic, ListFormat format, const QString& path,
                const BackgroundRunner& runInBackground, const WindowPoster& postToWindow,
                std::function<void(const QString& error)> finished) {
    // Made before the hand-over, so later changes to the list do not reach the file being written.
    std::string text = format == ListFormat::Json ? ListJson(logic.Items(), logic.Groups())
                                                  : ListCsv(logic.Items(), logic.Groups());
    runInBackground([text = std::move(text), path, postToWindow, finished] {
        const QString error = WriteWholeFile(path, text);
        postToWindow([finished, error] { finished(error); });
    });
}

void ImportList(WatchList& logic, const QString& path, const BackgroundRunner& runInBackground,
                const WindowPoster& postToWindow,
                std::function<void(const ImportTold& told)> finished) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    // The list is captured by reference and used after this function has returned, so it must
    // outlive the import.
    runInBackground([&logic, file, postToWindow, finished] {
        // Shared, so that the reading is moved once into the window's work.
        auto reading = std::make_shared<ImportReading>(ReadImportFile(file));
        postToWindow([&logic, reading, finished] {
            // A refused file ends here, before the list is touched.
            if (reading->Refusal) {
                finished({ImportRefusalWords(reading->Refusal), true});
                return;
            }
            logic.AddImportedInShares(std::move(*reading), [finished](const AddReport& report) {
                // An import the list refused is told as items not saved, with Refused set;
                // otherwise Refused keeps its default of false.
                finished(report.Refused ? ImportTold{NoticeWords(ItemNotSaved{}), true}
                                        : ImportTold{AddReportWords(report)});
            });
        });
    });
}

}  // namespace gavelon
