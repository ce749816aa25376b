#pragma once

#include <QLabel>
#include <QTimer>

#include <array>

class QStatusBar;

namespace gavelon {

// The CAP, NUM and SCRL panes of the status bar, drawn dark while their lock key is on and
// greyed while it is off. The keyboard's lock state is read from the X server where there is
// one; elsewhere the panes stay greyed.
class LockKeyIndicators : public QObject {
    Q_OBJECT

public:
    explicit LockKeyIndicators(QStatusBar& bar);

    const QLabel& Pane(int index) const { return *m_panes[index]; }

private:
    void Update();

    std::array<QLabel*, 3> m_panes{};
    QTimer m_poll;
};

}  // namespace gavelon
