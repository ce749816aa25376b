#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace gavelon {

// An amount the user typed: digits with '.' or the locale's decimal mark, nothing else. Empty
// reads as 0 (none); nullopt for anything that is not an amount.
std::optional<double> ReadAmount(const QString& typed, const QLocale& locale = QLocale());

// An amount as an editor starts with it: "12.50", which ReadAmount takes in every locale;
// empty for 0.
QString EditableAmount(double amount);

// What the user is told when ReadAmount refused the text.
QString BadAmountHint();

}  // namespace gavelon
