#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <array>
#include <cstdint>
#include <functional>

#include "ui/alerts/RemoteChannelSetup.h"

namespace gavelon {

// Edits one channel away from the desk: where it goes, its secret, its leads and rules, pause
// and quiet hours. "Send a test alert" sends through the fields as they are, on a worker.
class RemoteChannelDialog : public QDialog {
    Q_OBJECT

public:
    // `now`: UTC seconds, for the test alert's text.
    RemoteChannelDialog(const RemoteChannelSetup& setup, bool adding,
                        std::function<std::int64_t()> now, QWidget* parent = nullptr);

    // The fields as a channel; the id is the one given.
    RemoteChannelSetup Entered() const;

    QComboBox& KindBox() { return m_kind; }
    QLineEdit& AddressField() { return m_address; }
    QSpinBox& PortBox() { return m_port; }
    QComboBox& SecurityBox() { return m_security; }
    QLineEdit& UserField() { return m_user; }
    QLineEdit& SecretField() { return m_secret; }
    QLineEdit& FromField() { return m_from; }
    QLineEdit& ToField() { return m_to; }
    QLineEdit& LeadsField() { return m_leads; }
    QCheckBox& RuleBox(AlertRule rule);
    QCheckBox& PausedBox() { return m_paused; }
    QCheckBox& QuietBox() { return m_quiet; }
    QTimeEdit& QuietFromField() { return m_quietFrom; }
    QTimeEdit& QuietToField() { return m_quietTo; }
    QPushButton& TestButton() { return *m_test; }
    // The answer to the last test, or that one is on its way.
    QLabel& TestAnswer() { return m_testAnswer; }

public slots:
    void accept() override;

signals:
    void TestAnswered(bool sent, const QString& answer);

private:
    void ShowKindFields();
    void SendTest();

    QString m_id;
    std::function<std::int64_t()> m_now;
    QComboBox m_kind;
    QLineEdit m_address;
    QSpinBox m_port;
    QComboBox m_security;
    QLineEdit m_user;
    QLineEdit m_secret;
    QLineEdit m_from;
    QLineEdit m_to;
    QLineEdit m_leads;
    std::array<QCheckBox*, 3> m_ruleBoxes{};
    QCheckBox m_paused;
    QCheckBox m_quiet;
    QTimeEdit m_quietFrom;
    QTimeEdit m_quietTo;
    QLabel m_testAnswer;
    QPushButton* m_test = nullptr;
    QFormLayout* m_form = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLabel* m_secretLabel = nullptr;
};

}  // namespace gavelon
