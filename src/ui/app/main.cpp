#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"

namespace {

// Qt would abort with a core dump when it cannot reach a display; say it plainly instead.
bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("gavelon: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gavelon"));
    QApplication::setDesktopFileName(QStringLiteral("gavelon"));

    gavelon::SingleInstance instance(gavelon::SingleInstance::KeyForCurrentUser());
    if (!instance.Claim()) {
        return 0;
    }
    gavelon::MainWindow window;
    QObject::connect(&instance, &gavelon::SingleInstance::RaiseRequested, &window,
                     &gavelon::MainWindow::BringToFront);
    window.Panel().ShowSites(0);
    window.show();
    return application.exec();
}
