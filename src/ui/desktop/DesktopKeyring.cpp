// The keyring behind DeveloperKeyStore: QtKeychain on the freedesktop Secret Service. It never
// falls back to a file of its own.
#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include "ui/preferences/DeveloperKeyStore.h"

namespace gavelon {
namespace {

const QString Service = QStringLiteral("Gavelon");

// Turns QtKeychain's asynchronous job into a blocking call by running a local event loop until the
// job finishes. Other events are still handled meanwhile, so the caller's code can be entered
// again before this returns.
SecretKeyring::Result Run(QKeychain::Job& job) {
    // The callers keep the job on their stack and read it after it has finished, so it must not
    // delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    switch (job.error()) {
        case QKeychain::NoError:
            return SecretKeyring::Result::Done;
        case QKeychain::EntryNotFound:
            return SecretKeyring::Result::NotFound;
        // Every other error ends here, a missing keyring service as well as a refused access;
        // callers cannot tell them apart.
        default:
            return SecretKeyring::Result::Unavailable;
    }
}

class DesktopKeyring : public SecretKeyring {
public:
    Result Read(const QString& key, std::string& value) override {
        QKeychain::ReadPasswordJob job(Service);
        job.setKey(key);
        const Result result = Run(job);
        // On any other result the caller's value is left untouched.
        if (result == Result::Done) {
            value = job.textData().toStdString();
        }
        return result;
    }

    Result Write(const QString& key, const std::string& value) override {
        QKeychain::WritePasswordJob job(Service);
        job.setKey(key);
        job.setTextData(QString::fromStdString(value));
        return Run(job);
    }

    Result Remove(const QString& key) override {
        QKeychain::DeletePasswordJob job(Service);
        job.setKey(key);
        return Run(job);
    }
};

}  // namespace

// The object holds no state, as each call makes its own job; the caller owns it.
std::unique_ptr<SecretKeyring> MakeDesktopKeyring() {
    return std::make_unique<DesktopKeyring>();
}

}  // namespace gavelon
