/*
 * Keeps secrets in memory and copies the remembered ones to the system's keyring. Open reads the
 * stored entry back; until the answer comes, changes to remembered keys are only noted, and
 * TakeOver then merges both sides. Once the keyring is usable, each such change writes the whole
 * entry anew.
 */
#include "engine/storage/Credentials.h"

#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Loop.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/detail/Host.h"

#include <QCoreApplication>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

using Secrets = std::map<std::string, std::string, std::less<>>;

constexpr std::chrono::seconds LongestWait{3};
/// A preference, so that a folder that holds nothing in the keyring need not ask it.
constexpr auto InKeyringKey = "inKeyring";
constexpr auto Group = "credentials";

enum class Keyring {
    /// Nothing was asked of it, as nothing was remembered.
    Unasked,
    // Writing now would replace the entry before it has been read, so changes wait.
    Reading,
    Usable,
    // The read failed, so secrets last for this run only.
    Missing,
};

Secrets secrets;
// Each key here must also be in `secrets`, as Remembered looks it up with `at`, which throws.
std::set<std::string, std::less<>> remembered;
/// Keys that were set or deleted before the keyring answered: what it holds for them is out of date.
std::set<std::string, std::less<>> changedEarly;
Keyring keyring = Keyring::Unasked;
QString keyringService;

/// All secrets of a data folder are one entry of the keyring.
template <class Job>
Job* NewJob() {
    auto* job = new Job(keyringService, Host::Owner());
    job->setKey(QString::fromStdString(DataFolder::Path().string()));
    return job;
}

Secrets Remembered() {
    Secrets kept;
    for (const std::string& key : remembered) kept.emplace(key, secrets.at(key));
    return kept;
}

// With nothing left to remember, the entry and the preference both go, so the next Open does not
// ask the keyring.
void WriteToKeyring() {
    QKeychain::Job* job = nullptr;
    const Secrets kept = Remembered();
    if (kept.empty()) {
        job = NewJob<QKeychain::DeletePasswordJob>();
        Preferences::DeleteKey(InKeyringKey, Group);
    } else {
        auto* write = NewJob<QKeychain::WritePasswordJob>();
        write->setTextData(QString::fromStdString(WriteTyped(kept)));
        job = write;
        Preferences::SetString(InKeyringKey, "1", Group);
    }
    // The lambda keeps its own copy, so both outlast this function and are let go once the job has
    // finished.
    auto held = std::optional(std::pair(Loop::Busy(), Application::DelayQuit()));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, held]() mutable {
        held.reset();
        // Deleting an entry that is not there counts as done.
        if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound) return;
        Log::Warning("The keyring could not be written: {}", job->errorString().toStdString());
    });
    job->start();
}

// Call it after `secrets` and `remembered` are up to date, as the write takes its content from
// them.
void Changed(std::string_view key) {
    switch (keyring) {
    case Keyring::Unasked: keyring = Keyring::Usable; [[fallthrough]];
    case Keyring::Usable: WriteToKeyring(); break;
    case Keyring::Reading: changedEarly.emplace(key); break;
    case Keyring::Missing: break;
    }
}

void TakeOver(const QKeychain::ReadPasswordJob& read) {
    if (read.error() != QKeychain::NoError && read.error() != QKeychain::EntryNotFound) {
        Log::Info("No keyring, so sign-ins are not remembered after this run: {}", read.errorString().toStdString());
        keyring = Keyring::Missing;
        return;
    }
    keyring = Keyring::Usable;
    const Secrets stored = ReadTyped<Secrets>(read.textData().toStdString()).value_or(Secrets());
    for (const auto& [key, value] : stored) {
        if (changedEarly.contains(key)) continue;
        secrets[key] = value;
        remembered.insert(key);
    }
    // They differ if a key was remembered or deleted early: with b stored and a remembered
    // meanwhile, both are now written.
    if (Remembered() != stored) WriteToKeyring();
}

} // namespace

void Credentials::Open(std::string_view service, std::function<void()> ready) {
    keyringService = QString::fromStdString(std::string(service));
    if (!Preferences::HasKey(InKeyringKey, Group)) {
        if (ready) Loop::Post(std::move(ready));
        return;
    }
    struct Waiting {
        std::function<void()> ready;
        Loop::Busy busy;
    };
    // Shared by the answer and the timer: whichever comes first posts `ready` and empties
    // `waiting`, so the other does nothing.
    const auto stopWaiting = [waiting = std::make_shared<std::optional<Waiting>>(Waiting{std::move(ready)})] {
        if (*waiting && (*waiting)->ready) Loop::Post((*waiting)->ready);
        waiting->reset();
    };

    keyring = Keyring::Reading;
    auto* read = NewJob<QKeychain::ReadPasswordJob>();
    // TakeOver goes first, so that `ready` finds the stored secrets in place.
    QObject::connect(read, &QKeychain::Job::finished, read, [read, stopWaiting] {
        TakeOver(*read);
        stopWaiting();
    });
    // Giving up the wait does not stop the read; a late answer is still taken over.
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

// Makes a remembered key last for this run only, so its stored copy has to go.
void Credentials::Set(std::string_view key, std::string_view value) {
    secrets[std::string(key)] = value;
    if (const auto found = remembered.find(key); found != remembered.end()) {
        remembered.erase(found);
        Changed(key);
    }
}

void Credentials::Remember(std::string_view key, std::string_view value) {
    secrets[std::string(key)] = value;
    remembered.emplace(key);
    Changed(key);
}

void Credentials::Delete(std::string_view key) {
    secrets.erase(std::string(key));
    if (const auto found = remembered.find(key); found != remembered.end()) {
        remembered.erase(found);
        Changed(key);
    } else if (keyring == Keyring::Reading) {
        // The entry being read may hold this key, and would otherwise bring it back.
        changedEarly.emplace(key);
    }
}
