#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

#include "core/list/RowTexts.h"

namespace gavelon {

// An amount the user typed: digits with '.' or the locale's decimal mark, nothing else. Empty
// reads as 0 (none); nullopt for anything that is not an amount.
std::optional<double> ReadAmount(const QString& typed, const QLocale& locale = QLocale());

// An amount as an editor starts with it: "12.50", which ReadAmount takes in every locale;
// empty for 0.
QString EditableAmount(double amount);

// A cell of the core's amount columns as the window shows it: an amount keeps the currency as
// eBay wrote it, with the number as the user's locale writes it ("£1.234,50" under German);
// the core's words ("N/A", "FREE") in the window's language.
QString ShownAmountCell(const RowCell& cell, const std::wstring& currencyUnit,
                        const QLocale& locale = QLocale());

// What the user is told when ReadAmount refused the text.
QString BadAmountHint();

}  // namespace gavelon
