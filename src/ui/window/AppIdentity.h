#pragma once

#include <QString>

namespace gavelon {

inline const QString ApplicationTitle = QStringLiteral("Gavelon");
// Where the window keeps its geometry and bar state; kept from the earlier name so that
// existing settings are found.
inline const QString SettingsOrganization = QStringLiteral("Brindlecote Vendrosk");
inline const QString SettingsApplication = QStringLiteral("Gavelon");
// The project's version, from the build.
inline const QString ProgramVersion = QStringLiteral(GAVELON_VERSION);
// The reverse-DNS id of the desktop entry and the AppStream metainfo.
inline const QString DesktopId = QStringLiteral("io.github.gavelon.Gavelon");

}  // namespace gavelon
