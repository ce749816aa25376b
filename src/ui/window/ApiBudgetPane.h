#pragma once

#include <QLabel>

#include <optional>

#include "core/budget/ApiBudget.h"

namespace gavelon {

// The status bar's word on eBay's API calls while developer keys are set: how many of the
// day's calls are left, or that they are spent and until when the pages serve. Hidden without
// keys.
class ApiBudgetPane : public QLabel {
    Q_OBJECT

public:
    explicit ApiBudgetPane(QWidget* parent = nullptr);

    // Cheap enough for every tick: the label changes only when its text does.
    void Show(const std::optional<ApiBudgetFigures>& figures);

    // "eBay API: 3,210 of 5,000 calls left today", or the spent day's text with the reset in
    // local time.
    static QString Text(const ApiBudgetFigures& figures);
};

}  // namespace gavelon
