#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdint>

#include "base/AuctionItem.h"
#include "base/ItemChoices.h"

namespace gavelon {

// The chosen item's maximum and note in the detail pane. What is typed goes out as a signal
// when the field is left or Enter is pressed; the fields show the record's values again once
// the watch list has them.
class ItemChoicesFields : public QWidget {
    Q_OBJECT

public:
    explicit ItemChoicesFields(QWidget* parent = nullptr);

    // A field the user is typing in keeps its text while the same item shows.
    void Show(std::int64_t itemId, const AuctionItem& facts, const ItemChoices& choices);
    std::int64_t ItemId() const { return m_itemId; }

    QLineEdit& MyMaxField() { return *m_myMax; }
    QLineEdit& NoteField() { return *m_note; }
    const QLabel& Hint() const { return *m_hint; }

signals:
    // 0 clears the maximum.
    void MyMaxEdited(qint64 itemId, double amount);
    void NoteEdited(qint64 itemId, const QString& note);

private:
    void TakeMyMax();
    void TakeNote();

    QLineEdit* m_myMax;
    QLabel* m_currency;
    QLineEdit* m_note;
    QLabel* m_hint;
    std::int64_t m_itemId = 0;
};

}  // namespace gavelon
