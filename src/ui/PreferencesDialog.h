#pragma once

#include <QDialog>
#include <QLineEdit>

#include <optional>

#include "core/WatchListPorts.h"

namespace gavelon {

// Edits the refresh interval and the alert lead, both whole minutes of at least 1.
class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesDialog(const Preferences& current, QWidget* parent = nullptr);

    // The values accepted by OK.
    Preferences Values() const { return m_values; }

    QLineEdit& RefreshRateField() { return m_refreshRate; }
    QLineEdit& NotifyMinutesField() { return m_notifyMinutes; }

public slots:
    void accept() override;

private:
    // Reads one field into `value`; a field without a whole number is reported and focused.
    bool ReadField(QLineEdit& field, int& value);
    void Refuse(QLineEdit& field, const QString& message);

    QLineEdit m_refreshRate;
    QLineEdit m_notifyMinutes;
    Preferences m_values;
};

// Shows the dialog over the main window.
class DialogPreferencesEditor : public PreferencesEditor {
public:
    explicit DialogPreferencesEditor(QWidget* owner) : m_owner(owner) {}
    std::optional<Preferences> Edit(const Preferences& current) override;

private:
    QWidget* m_owner;
};

}  // namespace gavelon
