#include "engine/storage/Credentials.h"

#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Loop.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/detail/Host.h"

#include <QCoreApplication>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

using Secrets = std::map<std::string, std::string, std::less<>>;

constexpr std::chrono::seconds LongestWait{3};

Secrets secrets;
/// Keys that were set or deleted before the keyring answered: what it holds for them is out of date.
std::set<std::string> changedEarly;
/// Set once the keyring has proved usable.
std::optional<QString> keyringService;

/// All secrets of a data folder are one entry of the keyring.
template <class Job>
Job* NewJob(const QString& service) {
    auto* job = new Job(service, Host::Owner());
    job->setKey(QString::fromStdString(DataFolder::Path().string()));
    return job;
}

void WriteToKeyring() {
    QKeychain::Job* job = nullptr;
    if (secrets.empty()) {
        job = NewJob<QKeychain::DeletePasswordJob>(*keyringService);
    } else {
        auto* write = NewJob<QKeychain::WritePasswordJob>(*keyringService);
        write->setTextData(QString::fromStdString(WriteTyped(secrets)));
        job = write;
    }
    auto held = std::optional(std::pair(Loop::Busy(), Application::DelayQuit()));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, held]() mutable {
        held.reset();
        if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound) return;
        Log::Warning("The keyring could not be written: {}", job->errorString().toStdString());
    });
    job->start();
}

void Changed(std::string_view key) {
    if (keyringService) {
        WriteToKeyring();
    } else {
        changedEarly.emplace(key);
    }
}

void TakeOver(const QKeychain::ReadPasswordJob& read) {
    if (read.error() != QKeychain::NoError && read.error() != QKeychain::EntryNotFound) {
        Log::Info("No keyring, so sign-ins are not remembered after this run: {}", read.errorString().toStdString());
        return;
    }
    const Secrets stored = ReadTyped<Secrets>(read.textData().toStdString()).value_or(Secrets());
    for (const auto& [key, value] : stored) {
        if (!changedEarly.contains(key)) secrets[key] = value;
    }
    keyringService = read.service();
    if (secrets != stored) WriteToKeyring();
}

} // namespace

void Credentials::Open(std::string_view service, std::function<void()> ready) {
    struct Waiting {
        std::function<void()> ready;
        Loop::Busy busy;
    };
    const auto stopWaiting = [waiting = std::make_shared<std::optional<Waiting>>(Waiting{std::move(ready)})] {
        if (*waiting && (*waiting)->ready) Loop::Post((*waiting)->ready);
        waiting->reset();
    };

    auto* read = NewJob<QKeychain::ReadPasswordJob>(QString::fromStdString(std::string(service)));
    QObject::connect(read, &QKeychain::Job::finished, read, [read, stopWaiting] {
        TakeOver(*read);
        stopWaiting();
    });
    QTimer::singleShot(LongestWait, read, stopWaiting);
    read->start();
}

bool Credentials::Has(std::string_view key) {
    return secrets.contains(key);
}

std::string Credentials::Get(std::string_view key) {
    const auto found = secrets.find(key);
    return found == secrets.end() ? std::string() : found->second;
}

void Credentials::Set(std::string_view key, std::string_view value) {
    secrets[std::string(key)] = value;
    Changed(key);
}

void Credentials::Delete(std::string_view key) {
    if (secrets.erase(std::string(key)) > 0 || !keyringService) Changed(key);
}
