/*
 * Turns an amount between the text in an edit field and a number, refusing text that could be read
 * in two ways.
 */
#include "ui/window/AmountText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gavelon {

std::optional<double> ReadAmount(const QString& typed, const QLocale& locale) {
    QString text = typed.trimmed();
    if (text.isEmpty()) {
        return 0.0;
    }
    // With a comma as decimal mark "12,50" becomes "12.50"; with a point the comma stays and the
    // pattern refuses it.
    text.replace(locale.decimalPoint(), QStringLiteral("."));
    // No signs, exponents or group marks: "1,234" means different amounts in different places.
    static const QRegularExpression Amount(QStringLiteral("^([0-9]{1,12}(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!Amount.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool read = false;
    const double amount = text.toDouble(&read);
    return read ? std::optional(amount) : std::nullopt;
}

// Zero and below give empty text, which ReadAmount takes back as 0.
QString EditableAmount(double amount) {
    return amount > 0 ? QString::number(amount, 'f', 2) : QString();
}

QString BadAmountHint() {
    return QCoreApplication::translate(
        "AmountText", "Not an amount: type it as 12.50, or leave it empty for none.");
}

}  // namespace gavelon
