/*
 * Shows the Caps, Num and Scroll Lock states in a status bar, by polling the X server's named
 * keyboard indicators on a timer that starts only if an X11 display is found, so Update can use
 * the display untested.
 */
#include "ui/window/LockKeyIndicators.h"

#include <QGuiApplication>
#include <QStatusBar>

#include <X11/XKBlib.h>

namespace gavelon {
namespace {

constexpr int PollMilliseconds = 250;
// This array, IndicatorNames and m_panes share one index: pane 1 reads "NUM" and follows "Num
// Lock".
constexpr std::array<const char*, 3> PaneTexts{"CAP", "NUM", "SCRL"};
constexpr std::array<const char*, 3> IndicatorNames{"Caps Lock", "Num Lock", "Scroll Lock"};

Display* X11Display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace

LockKeyIndicators::LockKeyIndicators(QStatusBar& bar) : QObject(&bar) {
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        auto* pane = new QLabel(QString::fromLatin1(PaneTexts[i]), &bar);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        pane->setEnabled(false);
        bar.addPermanentWidget(pane);
        m_panes[i] = pane;
    }
    if (X11Display()) {
        connect(&m_poll, &QTimer::timeout, this, &LockKeyIndicators::Update);
        m_poll.start(PollMilliseconds);
        Update();
    }
}

void LockKeyIndicators::Update() {
    Display* display = X11Display();
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        Bool on = False;
        // True looks up an existing atom without creating one, so a name the server does not know
        // gives None and its pane stays greyed.
        const Atom name = XInternAtom(display, IndicatorNames[i], True);
        if (name != None) {
            XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr);
        }
        m_panes[i]->setEnabled(on == True);
    }
}

}  // namespace gavelon
