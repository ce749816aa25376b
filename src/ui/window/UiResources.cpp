#include "ui/window/UiResources.h"

#include <QtGlobal>

// Resources of a static library are registered by hand, from outside any namespace.
static void RegisterIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace gavelon {

void EnsureUiResources() {
    static const bool registered = (RegisterIcons(), true);
    (void)registered;
}

}  // namespace gavelon
