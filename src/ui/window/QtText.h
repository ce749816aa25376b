#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

#include "core/list/WatchListPorts.h"

namespace gavelon {

// wchar_t is UTF-32 here, so the conversions are exact.
inline QString FromWide(std::wstring_view text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::wstring ToWide(const QString& text) {
    return text.toStdWString();
}

inline QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace gavelon
