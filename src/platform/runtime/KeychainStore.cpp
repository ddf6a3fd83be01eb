#include "platform/runtime/KeychainStore.h"

#include "platform/events/OwnedCallback.h"
#include "platform/runtime/QtText.h"
#include "platform/runtime/Trace.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

/// A job deletes itself once it has finished, and the application deletes any that never do.
template <class Job>
Job& createJob(const std::string& entry) {
    auto* job = new Job(QStringLiteral("Tessaro"), QCoreApplication::instance());
    job->setKey(toQt(entry));
    return *job;
}

template <class Function>
void start(QKeychain::Job& job, const Owner& owner, Function finished) {
    QObject::connect(&job, &QKeychain::Job::finished, &job, [done = ownedBy(&owner, std::move(finished))] { done(); });
    job.start();
}

std::string entryOf(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(folder) / name, error);
    return (error ? folder / name : resolved).string();
}

}  // namespace

KeychainStore::KeychainStore(const std::filesystem::path& folder, std::string_view name)
    : _entry(entryOf(folder, name)), _fallback(folder, name) {}

void KeychainStore::read(ReadCallback done) {
    // The file exists only if the latest write missed the keychain, so it is never the older of the two.
    if (const auto secret = _fallback.secret()) {
        done(secret);
        return;
    }
    auto& job = createJob<QKeychain::ReadPasswordJob>(_entry);
    start(job, *this, [&job, done = std::move(done)] {
        done(job.error() == QKeychain::NoError ? std::optional(job.textData().toStdString()) : std::nullopt);
    });
}

void KeychainStore::write(const std::string& secret) {
    forgetFallback();
    auto& job = createJob<QKeychain::WritePasswordJob>(_entry);
    job.setTextData(toQt(secret));
    start(job, _latestWrite.owner(), [this, &job, secret] {
        if (job.error() != QKeychain::NoError) {
            trace("No keychain, so an encrypted file is used: " + job.errorString().toStdString());
            _fallback.write(secret);
        }
    });
}

void KeychainStore::erase() {
    forgetFallback();
    createJob<QKeychain::DeletePasswordJob>(_entry).start();
}

void KeychainStore::forgetFallback() {
    // A write that is still under way must not bring its outdated secret back when it fails.
    _latestWrite.cancel();
    _fallback.erase();
}

}  // namespace platform
