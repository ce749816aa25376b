// File > Import and File > Export of the whole list.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "ui/window/ListExchange.h"
#include "ui/window/QtText.h"
#include "ui/window/WatchListWindow.h"

namespace gavelon {

// The window is the context object as well as the sender, so both connections end with m_window,
// itself a member of the object the lambdas capture.
void WatchListWindow::ConnectListExchange() {
    QObject::connect(&m_window, &MainWindow::ImportListRequested, &m_window,
                     [this] { AskAndImport(); });
    QObject::connect(&m_window, &MainWindow::ExportListRequested, &m_window,
                     [this] { AskAndExport(); });
}

void WatchListWindow::ImportList(const QString& path,
                                 std::function<void(const ImportTold& told)> finished) {
    // The qualified name is needed: inside the class, plain ImportList finds this member and hides
    // the free function.
    gavelon::ImportList(*m_watchList, path, RunInBackground(), PostToWindow(), std::move(finished));
}

void WatchListWindow::ExportList(const QString& path, ListFormat format,
                                 std::function<void(const QString& error)> finished) {
    gavelon::ExportList(*m_watchList, format, path, RunInBackground(), PostToWindow(),
                        std::move(finished));
}

void WatchListWindow::AskAndImport() {
    const QString path = QFileDialog::getOpenFileName(
        &m_window, QCoreApplication::translate("WatchListWindow", "Import"), QDir::homePath(),
        QCoreApplication::translate("WatchListWindow",
                                    "Lists and texts (*.csv *.json *.txt);;All files (*)"));
    // A cancelled dialog gives an empty path, and nothing is read or told.
    if (path.isEmpty()) {
        return;
    }
    ImportList(path, [this](const ImportTold& told) {
        if (told.Refused) {
            m_messages.ShowNotice(told.Text);
        } else {
            m_messages.ShowReport(told.Text);
        }
    });
}

void WatchListWindow::AskAndExport() {
    const QString csvFilter = QCoreApplication::translate("WatchListWindow", "CSV files (*.csv)");
    const QString jsonFilter =
        QCoreApplication::translate("WatchListWindow", "JSON files (*.json)");
    // Goes in as the filter selected at first and comes back as the one the user left selected.
    QString chosenFilter = csvFilter;
    QString path = QFileDialog::getSaveFileName(
        &m_window, QCoreApplication::translate("WatchListWindow", "Export"),
        QDir::home().filePath(QStringLiteral("gavelon-watch-list.csv")),
        csvFilter + QStringLiteral(";;") + jsonFilter, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    // Either sign is enough for JSON: "list.json" under the CSV filter becomes JSON, and so does
    // "list.csv" under the JSON filter. Anything else is written as CSV.
    const bool json = chosenFilter == jsonFilter || path.endsWith(QStringLiteral(".json"));
    // The path is captured by value, because the answer may come after this method has returned.
    // Success stays silent.
    ExportList(path, json ? ListFormat::Json : ListFormat::Csv, [this, path](const QString& error) {
        if (!error.isEmpty()) {
            // Both texts go into one arg call, so a "%2" within the path is not taken for the
            // second placeholder.
            m_messages.ShowMessage(QCoreApplication::translate(
                                       "WatchListWindow", "The list could not be written to %1: %2")
                                       .arg(QDir::toNativeSeparators(path), error));
        }
    });
}

}  // namespace gavelon
