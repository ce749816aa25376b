/*
 * Builds a small form of two line edits, fills it from an item's record and sends the user's edits
 * out as signals. Show clears each field's modified flag after writing it and typing sets the flag
 * again, so TakeMyMax and TakeNote never send back a text that Show put there. Both signals carry
 * the id that Show was last given.
 */
#include "ui/detail/ItemChoicesFields.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include "core/list/RowTexts.h"
#include "ui/window/AmountText.h"
#include "ui/window/QtText.h"

namespace gavelon {

ItemChoicesFields::ItemChoicesFields(QWidget* parent)
    : QWidget(parent),
      m_myMax(new QLineEdit(this)),
      m_currency(new QLabel(this)),
      m_note(new QLineEdit(this)),
      m_hint(new QLabel(this)) {
    m_myMax->setPlaceholderText(tr("none"));
    m_myMax->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000.00")));
    m_note->setPlaceholderText(tr("Why you watch it"));
    m_hint->setWordWrap(true);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setStyleSheet(QStringLiteral("color: #a00000"));
    m_hint->hide();
    auto* amount = new QHBoxLayout;
    amount->setContentsMargins(0, 0, 0, 0);
    amount->addWidget(m_myMax);
    amount->addWidget(m_currency);
    amount->addStretch(1);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(tr("My max:"), amount);
    form->addRow(tr("Note:"), m_note);
    form->addRow(m_hint);
    connect(m_myMax, &QLineEdit::editingFinished, this, &ItemChoicesFields::TakeMyMax);
    connect(m_note, &QLineEdit::editingFinished, this, &ItemChoicesFields::TakeNote);
}

void ItemChoicesFields::Show(std::int64_t itemId, const AuctionItem& facts,
                             const ItemChoices& choices) {
    // Compared before m_itemId is overwritten; afterwards the two would be equal for any item.
    const bool sameItem = itemId == m_itemId;
    m_itemId = itemId;
    m_currency->setText(FromWide(facts.CurrencyUnit));
    // Focus protects the text only while the same item shows. For another item the field is
    // refilled even under the cursor, or the old item's text would go out with the new id.
    if (!(sameItem && m_myMax->hasFocus())) {
        m_myMax->setText(EditableAmount(choices.MyMax));
        m_myMax->setModified(false);
        m_hint->hide();
    }
    if (!(sameItem && m_note->hasFocus())) {
        m_note->setText(FromWide(NoteCell(choices).Text));
        m_note->setModified(false);
    }
}

void ItemChoicesFields::TakeMyMax() {
    if (!m_myMax->isModified()) {
        return;
    }
    const std::optional<double> amount = ReadAmount(m_myMax->text());
    // The modified flag stays set, so leaving the field again checks the text again.
    if (!amount) {
        m_hint->setText(BadAmountHint());
        m_hint->show();
        return;
    }
    m_hint->hide();
    // Cleared before the signal: Enter and the later loss of focus both finish editing, and the
    // second must find nothing to send.
    m_myMax->setModified(false);
    emit MyMaxEdited(m_itemId, *amount);
}

// Only a changed note goes out: a note of several lines shows on one, and must not be
// flattened by passing through the field.
void ItemChoicesFields::TakeNote() {
    if (!m_note->isModified()) {
        return;
    }
    m_note->setModified(false);
    emit NoteEdited(m_itemId, m_note->text());
}

}  // namespace gavelon
