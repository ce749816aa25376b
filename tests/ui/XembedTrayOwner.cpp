// A stand-in for a desktop's tray on a private X server: it owns the system tray selection of
// screen 0, as a panel's tray does, and announces it to the clients already running. Programs
// then see a tray; the icons they ask to dock are never drawn. Runs until killed.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("XembedTrayOwner: no display\n", stderr);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Window owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    if (XGetSelectionOwner(display, selection) != owner) {
        std::fputs("XembedTrayOwner: another client owns the tray\n", stderr);
        return 1;
    }
    // The MANAGER announcement clients watch for when a tray comes up after them.
    XClientMessageEvent manager{};
    manager.type = ClientMessage;
    manager.window = root;
    manager.message_type = XInternAtom(display, "MANAGER", False);
    manager.format = 32;
    manager.data.l[0] = CurrentTime;
    manager.data.l[1] = static_cast<long>(selection);
    manager.data.l[2] = static_cast<long>(owner);
    XSendEvent(display, root, False, StructureNotifyMask, reinterpret_cast<XEvent*>(&manager));
    XFlush(display);
    // The test waits for this line before it starts the program.
    std::puts("tray owned");
    std::fflush(stdout);
    for (XEvent event; XNextEvent(display, &event) == 0;) {
    }
    return 0;
}
