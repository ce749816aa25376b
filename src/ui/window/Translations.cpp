#include "ui/window/Translations.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

// Resources of a static library are registered by hand, from outside any namespace.
static void RegisterTranslations() {
    Q_INIT_RESOURCE(translations);
}

namespace gavelon {
namespace {

// Owned here so that a later call can take them out again.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

bool SpeaksGerman(const QLocale& locale) {
    // uiLanguages() lists "de-DE", "de-AT", ... for every German locale; English comes first
    // for a user who prefers it.
    for (const QString& language : locale.uiLanguages()) {
        const QString primary = language.section(QLatin1Char('-'), 0, 0).toLower();
        if (primary == u"de") {
            return true;
        }
        if (primary == u"en") {
            return false;
        }
    }
    return false;
}

void Install(QCoreApplication& application, std::unique_ptr<QTranslator> translator) {
    application.installTranslator(translator.get());
    Installed().push_back(std::move(translator));
}

}  // namespace

bool InstallTranslations(QCoreApplication& application, const QLocale& locale) {
    for (const auto& translator : Installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    Installed().clear();
    if (!SpeaksGerman(locale)) {
        return false;
    }
    static const bool registered = (RegisterTranslations(), true);
    (void)registered;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/gavelon_de.qm"))) {
        return false;
    }
    Install(application, std::move(own));
    // Qt's own texts, where the system has them; the window is German without them too.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Install(application, std::move(qt));
    }
    return true;
}

}  // namespace gavelon
