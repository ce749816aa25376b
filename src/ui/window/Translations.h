#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace gavelon {

// The window speaks the first of the locale's languages it has a translation for (German),
// with Qt's own texts (standard buttons) to match; English otherwise. Translations installed
// by an earlier call are removed first. True when a translation was installed.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);

}  // namespace gavelon
