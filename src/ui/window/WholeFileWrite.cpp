/*
 * Writes through QSaveFile, whose temporary file takes the target's place only at commit.
 */
#include "ui/window/WholeFileWrite.h"

#include <QSaveFile>

namespace gavelon {

QString WriteWholeFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        // Read before cancelWriting, so the text is what the failed write left.
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}

}  // namespace gavelon
