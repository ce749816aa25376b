#pragma once

#include <QString>

#include <string>

namespace gavelon {

// Writes `bytes` to `path` whole or not at all: a file already there stays as it was unless
// every byte reached the disk. Empty when written, else why not.
QString WriteWholeFile(const QString& path, const std::string& bytes);

}  // namespace gavelon
