/*
 * Turns a channel's setup into its stored form, its text for lists and the object that sends.
 * LoadRemoteChannels and SaveRemoteChannels split each setup in two: the secret goes to the
 * keyring and the rest to an array in the settings. The id joins the halves, so a channel whose id
 * changes no longer finds its secret. Codes are read back by comparing them with what KindCode and
 * SecurityCode write, which leaves each spelling in one place.
 */
#include "ui/alerts/RemoteChannelSetup.h"

#include <QSettings>
#include <QUuid>

#include <set>

#include "core/alerts/AlertRules.h"
#include "ui/preferences/DeveloperKeyStore.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

const QString Group = QStringLiteral("AlertChannels");

// The keyring entry's name: the id "abc" gives "alert-channel/abc". Load, save and removal must
// all use this same form.
QString SecretKey(const QString& id) {
    return QStringLiteral("alert-channel/%1").arg(id);
}

// STARTTLS leaves the switch and shares the last return with values outside the enum.
QString SecurityCode(MailSecurity security) {
    switch (security) {
        case MailSecurity::Smtps:
            return QStringLiteral("smtps");
        case MailSecurity::Plain:
            return QStringLiteral("plain");
        case MailSecurity::StartTls:
            break;
    }
    return QStringLiteral("starttls");
}

// Anything else, older files' included, is STARTTLS.
MailSecurity SecurityFromCode(const QString& code) {
    // STARTTLS is not tried, as it is the result when neither of these matches: "smtps" gives
    // Smtps, an empty code gives StartTls.
    for (MailSecurity security : {MailSecurity::Smtps, MailSecurity::Plain}) {
        if (SecurityCode(security) == code) {
            return security;
        }
    }
    return MailSecurity::StartTls;
}

// An unknown kind has no fallback, unlike an unknown security: LoadRemoteChannels skips such an
// entry.
std::optional<ChannelKind> KindFromCode(const QString& code) {
    for (ChannelKind kind :
         {ChannelKind::Ntfy, ChannelKind::Email, ChannelKind::Webhook, ChannelKind::Apprise}) {
        if (KindCode(kind) == code) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace

// An empty list gives an empty text, which LoadRemoteChannels reads as no leads.
QString LeadsLine(const std::vector<int>& leads) {
    QStringList words;
    for (int lead : leads) {
        words << QString::number(lead);
    }
    return words.join(QStringLiteral(", "));
}

// These words are stored in the settings: if one is changed, LoadRemoteChannels no longer knows
// the entries saved with the old word and skips them.
QString KindCode(ChannelKind kind) {
    switch (kind) {
        case ChannelKind::Ntfy:
            return QStringLiteral("ntfy");
        case ChannelKind::Email:
            return QStringLiteral("email");
        case ChannelKind::Webhook:
            return QStringLiteral("webhook");
        case ChannelKind::Apprise:
            return QStringLiteral("apprise");
    }
    return {};
}

QString ChannelSummary(const RemoteChannelSetup& setup) {
    switch (setup.kind) {
        case ChannelKind::Email:
            return QStringLiteral("email: %1").arg(setup.to);
        case ChannelKind::Apprise:
            // Its URL holds the service's keys.
            return QStringLiteral("apprise");
        default:
            return QStringLiteral("%1: %2").arg(KindCode(setup.kind), setup.address);
    }
}

// Made at random, so it needs no comparison with the ids already in use.
QString NewChannelId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Carries when and about what to alert, but not the address or the secret; those go into the
// channel that MakeChannel builds. RemoteAlertsHub hands both to ChannelAlerts as a pair.
ChannelChoice ChoiceOf(const RemoteChannelSetup& setup) {
    return {.id = setup.id.toStdString(),
            .leads = setup.leads,
            .rules = setup.rules,
            .paused = setup.paused,
            .quiet = setup.quiet};
}

std::unique_ptr<AlertChannel> MakeChannel(const RemoteChannelSetup& setup) {
    switch (setup.kind) {
        case ChannelKind::Ntfy:
            return MakeNtfyChannel({setup.address.toStdString(), setup.secret.toStdString()});
        case ChannelKind::Email: {
            const QString scheme = setup.security == MailSecurity::Smtps ? QStringLiteral("smtps")
                                                                         : QStringLiteral("smtp");
            // With no sender entered, the recipient's address is used as the sender too.
            return MakeEmailChannel(
                {.server = QStringLiteral("%1://%2:%3")
                               .arg(scheme, setup.address.trimmed())
                               .arg(setup.port)
                               .toStdString(),
                 .startTls = setup.security == MailSecurity::StartTls,
                 .user = setup.user.toStdString(),
                 .password = setup.secret.toStdString(),
                 .from = (setup.from.isEmpty() ? setup.to : setup.from).toStdString(),
                 .to = setup.to.toStdString()});
        }
        case ChannelKind::Webhook:
            return MakeWebhookChannel({setup.address.toStdString()});
        case ChannelKind::Apprise:
            // The whole URL is kept as the secret, so the address field plays no part for this
            // kind.
            return MakeAppriseChannel({.url = setup.secret.toStdString()});
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// Reads the settings array first and then asks the keyring for each channel's secret. Entries
// without an id or with an unknown kind are left out, so the result can be shorter than the stored
// array.
std::vector<RemoteChannelSetup> LoadRemoteChannels(QSettings& settings, SecretKeyring& keyring) {
    std::vector<RemoteChannelSetup> channels;
    const int count = settings.beginReadArray(Group);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const std::optional<ChannelKind> kind =
            KindFromCode(settings.value(QStringLiteral("kind")).toString());
        const QString id = settings.value(QStringLiteral("id")).toString();
        if (!kind || id.isEmpty()) {
            continue;
        }
        RemoteChannelSetup setup;
        setup.id = id;
        setup.kind = *kind;
        setup.address = settings.value(QStringLiteral("address")).toString();
        setup.port = settings.value(QStringLiteral("port"), 587).toInt();
        setup.security = SecurityFromCode(settings.value(QStringLiteral("security")).toString());
        setup.user = settings.value(QStringLiteral("user")).toString();
        setup.from = settings.value(QStringLiteral("from")).toString();
        setup.to = settings.value(QStringLiteral("to")).toString();
        // No leads: a channel for the rules' alerts only.
        const QString leadsText =
            settings.value(QStringLiteral("leads"), QStringLiteral("5")).toString();
        // Three cases: a missing key gives "5" and so one lead of 5, a blank text gives no leads,
        // and a text that ReadLeads refuses leaves the default of 5 in place.
        if (leadsText.trimmed().isEmpty()) {
            setup.leads.clear();
        } else if (const auto leads = ReadLeads(ToWide(leadsText))) {
            setup.leads = *leads;
        }
        // The mask drops bits that stand for no known rule; a missing key means all rules.
        setup.rules =
            settings.value(QStringLiteral("rules"), AllAlertRules).toInt() & AllAlertRules;
        setup.paused = settings.value(QStringLiteral("paused"), false).toBool();
        // -1 stands for no quiet hours. Both ends must lie within 0 to 1439, or the channel gets
        // none. The start may be later than the end: 1320 and 420, which are 22:00 and 07:00, are
        // taken as they are.
        const int quietFrom = settings.value(QStringLiteral("quietFrom"), -1).toInt();
        const int quietTo = settings.value(QStringLiteral("quietTo"), -1).toInt();
        if (quietFrom >= 0 && quietFrom < 24 * 60 && quietTo >= 0 && quietTo < 24 * 60) {
            setup.quiet = QuietHours{quietFrom, quietTo};
        }
        channels.push_back(setup);
    }
    settings.endArray();
    for (RemoteChannelSetup& setup : channels) {
        std::string secret;
        // On any other result the channel is still returned, with an empty secret.
        if (keyring.Read(SecretKey(setup.id), secret) == SecretKeyring::Result::Done) {
            setup.secret = QString::fromStdString(secret);
        }
    }
    return channels;
}

// The order matters: the stored ids are read before the array is removed, because they are the
// only record here of which keyring entries belong to channels now gone.
bool SaveRemoteChannels(QSettings& settings, SecretKeyring& keyring,
                        const std::vector<RemoteChannelSetup>& channels) {
    std::set<QString> kept;
    for (const RemoteChannelSetup& setup : channels) {
        kept.insert(setup.id);
    }
    std::vector<QString> removed;
    const int count = settings.beginReadArray(Group);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString id = settings.value(QStringLiteral("id")).toString();
        if (!id.isEmpty() && !kept.contains(id)) {
            removed.push_back(id);
        }
    }
    settings.endArray();

    // Clears the old array first. Otherwise going from three channels to one would leave the keys
    // of the other two behind, and a channel that is no longer e-mail would keep its mail fields.
    settings.remove(Group);
    settings.beginWriteArray(Group, static_cast<int>(channels.size()));
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const RemoteChannelSetup& setup = channels[i];
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(QStringLiteral("id"), setup.id);
        settings.setValue(QStringLiteral("kind"), KindCode(setup.kind));
        settings.setValue(QStringLiteral("address"), setup.address);
        // The other kinds store none of these, and loading gives them the defaults, port 587 and
        // STARTTLS.
        if (setup.kind == ChannelKind::Email) {
            settings.setValue(QStringLiteral("port"), setup.port);
            settings.setValue(QStringLiteral("security"), SecurityCode(setup.security));
            settings.setValue(QStringLiteral("user"), setup.user);
            settings.setValue(QStringLiteral("from"), setup.from);
            settings.setValue(QStringLiteral("to"), setup.to);
        }
        settings.setValue(QStringLiteral("leads"), LeadsLine(setup.leads));
        settings.setValue(QStringLiteral("rules"), setup.rules);
        settings.setValue(QStringLiteral("paused"), setup.paused);
        // Writes -1 for both ends when there are no quiet hours, which loading rejects as out of
        // range and so reads as none.
        settings.setValue(QStringLiteral("quietFrom"), setup.quiet ? setup.quiet->startMinute : -1);
        settings.setValue(QStringLiteral("quietTo"), setup.quiet ? setup.quiet->endMinute : -1);
    }
    settings.endArray();
    // Writes the settings out now instead of at some later time, before the keyring is touched.
    settings.sync();

    bool keyringTookAll = true;
    for (const QString& id : removed) {
        // The result is not counted: the return value tells only about the channels that stay.
        keyring.Remove(SecretKey(id));
    }
    for (const RemoteChannelSetup& setup : channels) {
        // An empty secret removes the entry, so that a secret the user cleared does not come back
        // at the next load.
        const SecretKeyring::Result result =
            setup.secret.isEmpty() ? keyring.Remove(SecretKey(setup.id))
                                   : keyring.Write(SecretKey(setup.id), setup.secret.toStdString());
        // The keyring is called before this test, so one refusal does not keep the later channels'
        // secrets from being tried. Only Unavailable counts as a refusal.
        keyringTookAll = keyringTookAll && result != SecretKeyring::Result::Unavailable;
    }
    return keyringTookAll;
}

}  // namespace gavelon
