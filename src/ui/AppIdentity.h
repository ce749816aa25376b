#pragma once

#include <QString>

namespace gavelon {

inline const QString ApplicationTitle = QStringLiteral("Gavelon");
inline const QString WindowTitle = QStringLiteral("Vendrosk");
// Shown in the caption in front of the window title.
inline const QString Tagline = QStringLiteral("eBay Auction Watch List");
// Where the window keeps its geometry and bar state.
inline const QString SettingsOrganization = QStringLiteral("Brindlecote Vendrosk");
inline const QString SettingsApplication = QStringLiteral("Gavelon");

}  // namespace gavelon
