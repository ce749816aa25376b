#pragma once

#include <QLineEdit>

namespace gavelon {

// The filter box above the grid: the words typed narrow the rows shown. Esc clears it.
class ItemFilterBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ItemFilterBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace gavelon
