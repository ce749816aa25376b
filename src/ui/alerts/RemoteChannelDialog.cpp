/*
 * Shows one channel's setup as a form, reads the form back into a setup and can send a test alert
 * through it. The constructor fills the fields, and ShowKindFields then shows the rows the chosen
 * kind uses and names the address and secret rows to suit it. Entered reads the fields back,
 * leaving those the kind does not use at their defaults; SendTest builds its channel from that
 * result. The test is sent on the global thread pool, and a future watcher brings the answer back
 * to the dialog's thread.
 */
#include "ui/alerts/RemoteChannelDialog.h"

#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPromise>
#include <QThreadPool>
#include <QVBoxLayout>

#include "core/alerts/AlertRules.h"
#include "ui/preferences/PreferencesDialog.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

// The order matters: m_ruleBoxes and the titles in the constructor are matched to these by index.
constexpr std::array<AlertRule, 3> RuleBits{AboveMyMaxRule, ReserveMetRule, EndedRule};

// Takes minutes since midnight, 0 to 1439: 1350 gives hour 22 and minute 30. 1440 would give hour
// 24, which is no valid QTime.
QTime FromMinutes(int minutes) {
    return QTime(minutes / 60, minutes % 60);
}

// The reverse of FromMinutes: 22:30 gives 22 * 60 + 30 = 1350.
int ToMinutes(const QTime& time) {
    return time.hour() * 60 + time.minute();
}

}  // namespace

// The fields held by value also have the dialog as their parent. Their destructors run before
// QDialog's and take them off its list of children, so they are not deleted twice. Widgets made
// with new are left to the parent to delete.
RemoteChannelDialog::RemoteChannelDialog(const RemoteChannelSetup& setup, bool adding,
                                         std::function<std::int64_t()> now, QWidget* parent)
    : QDialog(parent),
      m_id(setup.id),
      m_now(std::move(now)),
      m_kind(this),
      m_address(this),
      m_port(this),
      m_security(this),
      m_user(this),
      m_secret(this),
      m_from(this),
      m_to(this),
      m_leads(this),
      m_paused(tr("Paused: send nothing"), this),
      m_quiet(tr("Quiet hours: send nothing from"), this),
      m_quietFrom(this),
      m_quietTo(this),
      m_testAnswer(this) {
    setWindowTitle(adding ? tr("Add Alert Channel") : tr("Edit Alert Channel"));
    m_kind.addItem(tr("ntfy (phone notifications)"), static_cast<int>(ChannelKind::Ntfy));
    m_kind.addItem(tr("E-mail"), static_cast<int>(ChannelKind::Email));
    m_kind.addItem(tr("Webhook"), static_cast<int>(ChannelKind::Webhook));
    m_kind.addItem(tr("Apprise"), static_cast<int>(ChannelKind::Apprise));
    // Each item carries its enum value as data, so the choice is found by value and the order of
    // the items is free to change.
    m_kind.setCurrentIndex(m_kind.findData(static_cast<int>(setup.kind)));
    m_kind.setEnabled(adding);
    m_address.setText(setup.address);
    // The range must come before the value: a spin box starts with 0 to 99 and would cut a port
    // such as 587 down to 99.
    m_port.setRange(1, 65535);
    m_port.setValue(setup.port);
    m_security.addItem(tr("STARTTLS"), static_cast<int>(MailSecurity::StartTls));
    m_security.addItem(tr("SMTPS (TLS from the start)"), static_cast<int>(MailSecurity::Smtps));
    m_security.addItem(tr("None (a mail server on this computer only)"),
                       static_cast<int>(MailSecurity::Plain));
    m_security.setCurrentIndex(m_security.findData(static_cast<int>(setup.security)));
    m_user.setText(setup.user);
    m_secret.setEchoMode(QLineEdit::Password);
    m_secret.setText(setup.secret);
    m_from.setText(setup.from);
    m_to.setText(setup.to);
    m_leads.setText(LeadsLine(setup.leads));
    m_leads.setToolTip(tr("Several leads between commas: 5, 30, 1"));
    m_paused.setChecked(setup.paused);
    m_quiet.setChecked(setup.quiet.has_value());
    // Without quiet hours the two time fields show the defaults of QuietHours; Entered ignores
    // them while the box is not checked.
    const QuietHours quiet = setup.quiet.value_or(QuietHours{});
    m_quietFrom.setDisplayFormat(QStringLiteral("HH:mm"));
    m_quietTo.setDisplayFormat(QStringLiteral("HH:mm"));
    m_quietFrom.setTime(FromMinutes(quiet.startMinute));
    m_quietTo.setTime(FromMinutes(quiet.endMinute));
    m_testAnswer.setWordWrap(true);
    m_testAnswer.setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_form = new QFormLayout;
    m_addressLabel = new QLabel(this);
    m_secretLabel = new QLabel(this);
    m_form->addRow(tr("Kind"), &m_kind);
    m_form->addRow(m_addressLabel, &m_address);
    m_form->addRow(tr("Port"), &m_port);
    m_form->addRow(tr("Security"), &m_security);
    m_form->addRow(tr("User"), &m_user);
    m_form->addRow(m_secretLabel, &m_secret);
    m_form->addRow(tr("From"), &m_from);
    m_form->addRow(tr("To"), &m_to);
    m_form->addRow(tr("Alert me (minutes before the end)"), &m_leads);

    auto* rules = new QVBoxLayout;
    const std::array<QString, 3> titles{tr("The bid passes my maximum"), tr("The reserve is met"),
                                        tr("The item ends, with its result")};
    for (std::size_t i = 0; i < RuleBits.size(); ++i) {
        m_ruleBoxes[i] = new QCheckBox(titles[i], this);
        m_ruleBoxes[i]->setChecked((setup.rules & RuleBits[i]) != 0);
        rules->addWidget(m_ruleBoxes[i]);
    }
    m_form->addRow(tr("Also alert me when"), rules);
    m_form->addRow(&m_paused);
    auto* quietRow = new QHBoxLayout;
    quietRow->addWidget(&m_quiet);
    quietRow->addWidget(&m_quietFrom);
    quietRow->addWidget(new QLabel(tr("to"), this));
    quietRow->addWidget(&m_quietTo);
    quietRow->addStretch(1);
    m_form->addRow(quietRow);

    m_test = new QPushButton(tr("Send a test alert"), this);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(m_test);
    testRow->addWidget(&m_testAnswer, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only now that the labels and the form exist, since ShowKindFields uses them.
    // Setting the index further up therefore did not call it, and the constructor does so itself
    // at its end.
    connect(&m_kind, &QComboBox::currentIndexChanged, this, [this] { ShowKindFields(); });
    connect(m_test, &QPushButton::clicked, this, [this] { SendTest(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addLayout(testRow);
    layout->addWidget(buttons);
    ShowKindFields();
}

// Finds the box by the rule's place in RuleBits. A rule that is not there gives the first box, as
// a reference must refer to something.
QCheckBox& RemoteChannelDialog::RuleBox(AlertRule rule) {
    for (std::size_t i = 0; i < RuleBits.size(); ++i) {
        if (RuleBits[i] == rule) {
            return *m_ruleBoxes[i];
        }
    }
    return *m_ruleBoxes[0];
}

// Rows are hidden, not cleared: what was typed for one kind is there again when the user switches
// back to it. Entered has to leave the hidden fields out for the same reason.
void RemoteChannelDialog::ShowKindFields() {
    const auto kind = static_cast<ChannelKind>(m_kind.currentData().toInt());
    const bool mail = kind == ChannelKind::Email;
    for (QWidget* field :
         std::initializer_list<QWidget*>{&m_port, &m_security, &m_user, &m_from, &m_to}) {
        // Hiding by row takes the label away together with its field.
        m_form->setRowVisible(field, mail);
    }
    m_form->setRowVisible(&m_address, kind != ChannelKind::Apprise);
    switch (kind) {
        case ChannelKind::Ntfy:
            m_addressLabel->setText(tr("Topic address"));
            m_address.setPlaceholderText(QStringLiteral("https://ntfy.sh/my-gavelon-topic"));
            m_secretLabel->setText(tr("Access token (optional)"));
            break;
        case ChannelKind::Email:
            m_addressLabel->setText(tr("Mail server"));
            m_address.setPlaceholderText(QStringLiteral("smtp.example.org"));
            m_secretLabel->setText(tr("Password"));
            break;
        // The secret's label is left as it was, since a webhook's secret row is hidden below.
        // Apprise leaves the address label in the same way.
        case ChannelKind::Webhook:
            m_addressLabel->setText(tr("Address"));
            m_address.setPlaceholderText(QStringLiteral("https://example.org/hook"));
            break;
        case ChannelKind::Apprise:
            m_secretLabel->setText(tr("Apprise URL"));
            break;
    }
    m_form->setRowVisible(&m_secret, kind != ChannelKind::Webhook);
}

// What the kind does not use keeps the defaults of RemoteChannelSetup: a webhook comes back with
// port 587 and an empty secret, even if the hidden fields hold something else.
RemoteChannelSetup RemoteChannelDialog::Entered() const {
    RemoteChannelSetup setup;
    setup.id = m_id;
    setup.kind = static_cast<ChannelKind>(m_kind.currentData().toInt());
    const bool mail = setup.kind == ChannelKind::Email;
    if (setup.kind != ChannelKind::Apprise) {
        setup.address = m_address.text().trimmed();
    }
    if (mail) {
        setup.port = m_port.value();
        setup.security = static_cast<MailSecurity>(m_security.currentData().toInt());
        setup.user = m_user.text().trimmed();
        setup.from = m_from.text().trimmed();
        setup.to = m_to.text().trimmed();
    }
    if (setup.kind != ChannelKind::Webhook) {
        // Not trimmed, unlike the other texts: a space can be part of a password.
        setup.secret = m_secret.text();
    }
    // Leads that cannot be read count as none here. accept refuses them before the dialog closes,
    // while SendTest does not check them, as a test does not depend on leads.
    setup.leads = ReadLeads(ToWide(m_leads.text())).value_or(std::vector<int>{});
    // The default has the rules switched on already, so the bits must be gathered from zero for an
    // unchecked box to count.
    setup.rules = 0;
    for (std::size_t i = 0; i < RuleBits.size(); ++i) {
        if (m_ruleBoxes[i]->isChecked()) {
            setup.rules |= RuleBits[i];
        }
    }
    setup.paused = m_paused.isChecked();
    if (m_quiet.isChecked()) {
        setup.quiet = QuietHours{ToMinutes(m_quietFrom.time()), ToMinutes(m_quietTo.time())};
    }
    return setup;
}

// An empty line is allowed and means no leads. Text that ReadLeads cannot read keeps the dialog
// open, with the focus on that field.
void RemoteChannelDialog::accept() {
    if (!m_leads.text().trimmed().isEmpty() && !ReadLeads(ToWide(m_leads.text()))) {
        QMessageBox::warning(this, ApplicationTitle, BadLeadsMessage());
        m_leads.setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

// The button stays disabled until the answer is in, so one dialog runs one test at a time. The
// fields are read here, before the worker starts, because widgets may be used on the GUI thread
// only.
void RemoteChannelDialog::SendTest() {
    m_test->setEnabled(false);
    m_testAnswer.setText(tr("Sending…"));
    // The channel and the promise are the worker's; the watcher goes with the dialog, and with
    // it the answer of a test still running when the dialog closes.
    auto channel = std::shared_ptr<AlertChannel>(MakeChannel(Entered()));
    // QPromise cannot be copied; the shared pointer lets the worker's lambda hold it by value.
    auto promise = std::make_shared<QPromise<ChannelAnswer>>();
    auto* watcher = new QFutureWatcher<ChannelAnswer>(this);
    connect(watcher, &QFutureWatcher<ChannelAnswer>::finished, this, [this, watcher] {
        const ChannelAnswer answer = watcher->result();
        // Deleted later, not at once, because this code runs inside the watcher's own signal.
        watcher->deleteLater();
        m_test->setEnabled(true);
        const QString said = QString::fromStdString(answer.answer);
        m_testAnswer.setText(answer.sent ? tr("Sent: %1").arg(said) : tr("Not sent: %1").arg(said));
        emit TestAnswered(answer.sent, said);
    });
    // Set after the connection to finished, so that the signal cannot be missed.
    watcher->setFuture(promise->future());
    const RemoteAlert alert = MakeTestAlert(m_now());
    // Captures nothing of the dialog, which may be gone before the send ends.
    QThreadPool::globalInstance()->start([channel, promise, alert] {
        promise->start();
        promise->addResult(channel->Send(alert));
        promise->finish();
    });
}

}  // namespace gavelon
