/*
 * Sends a base's changes and its attack records to the server, each kind one at a time. Save
 * collects askers, SendWaiting sends the dirty keys, and the answer cleans them, starts the next
 * save if somebody waits, and then tells the askers. A failed save leaves its keys dirty but is
 * not repeated until Save is called again. Attacks stay at the front of their queue until the
 * server has taken or finally refused them.
 */
#include "state/saving/BaseSaver.h"

#include "api/endpoints/AttackAPI.h"
#include "api/endpoints/SceneAPI.h"
#include "core/Constants.h"
#include "core/Session.h"
#include "engine/http/Http.h"
#include "engine/runtime/Loop.h"
#include "gamedata/SceneData.h"
#include "state/saving/SaveBody.h"

namespace {

/// The server has understood the request and will never take it, whoever is signed in and however long we wait.
bool IsRefusedForGood(int status) {
    // 401, 408 and 429 can pass with a new sign-in or with time, so such an attack stays queued,
    // as it does after a 503; a 400 drops it.
    return status >= 400 && status < 500 && status != 401 && status != 408 && status != 429;
}

void Tell(const std::vector<BaseSaver::Done>& askers, bool saved) {
    for (const auto& done : askers) Guarded([&] { Notify(done, saved); });
}

} // namespace

void BaseSaver::Reset(std::shared_ptr<SceneData> loaded) {
    record = std::move(loaded);
    // The change count runs on. Were it restarted, the answer to a save sent before the reset
    // could clean keys marked after it.
    dirty.clear();
    unsafeChange.reset();
}

void BaseSaver::Save(Done done, bool allowUnsafe) {
    // Mark the change before calling this, or the permission is tied to an earlier number and may
    // lapse too soon.
    if (allowUnsafe) unsafeChange = changeCount;
    waiting.push_back(std::move(done));
    if (!saving) SendWaiting();
}

void BaseSaver::SendWaiting() {
    const auto self = shared_from_this();
    auto askers = std::exchange(waiting, {});
    const bool corrupt = record && IsDirty(SaveKey::buildings) && !record->VerifyBuildings();
    if (corrupt || !record) {
        // Done before OnCorrupt is raised, so that a logout in a listener finds no changes to
        // leave behind.
        Reset(nullptr);
        Loop::Post([askers] { Tell(askers, false); });
        if (corrupt) OnCorrupt.Raise();
        return;
    }

    saving = true;
    OnSending.Raise();
    const auto keys = std::views::keys(dirty);
    const auto finish = [this, self, askers, carried = changeCount](int status, const std::string& text) {
        // A hotel's or a school's sign-on page answers 200 too.
        const bool saved = status == 200 && TryParseJson(text).has_value();
        // Cleared before CountOutcome, whose OnOffline listeners may call Save. That save then
        // starts at once, which is why saving is checked again below.
        saving = false;
        if (saved) {
            // If the save carried changes up to 7 and a key was marked again as 8 meanwhile, that
            // key stays dirty.
            std::erase_if(dirty, [&](const auto& entry) { return entry.second <= carried; });
            if (unsafeChange <= carried) unsafeChange.reset();
        }
        CountOutcome(saved);
        if (!saving && !waiting.empty()) SendWaiting();
        Tell(askers, saved);
    };
    SceneAPI::UpdateScene(BuildSaveBody(*record, {keys.begin(), keys.end()}), record->_id, unsafeChange.has_value(),
                          token, finish);
}

void BaseSaver::CountOutcome(bool saved) {
    if (saved) {
        updateTries = 0;
        return;
    }
    Log::Info("Update failed");
    if (++updateTries < Session::CurrentRules().triesToUpdate) return;
    // Starting again from 0 spaces the warnings out: with a limit of 3, they come at the third and
    // the sixth failure in a row.
    Log::Info("{} times error on updating scene. No internet connection.", std::exchange(updateTries, 0));
    OnOffline.Raise();
}

void BaseSaver::SendAttack() {
    if (sendingAttack || attacks.empty()) return;
    sendingAttack = true;
    Log::Info("-----SENDING ATTACK--------");
    AttackAPI::SendAttack(attacks.front(), token,
                          [self = shared_from_this()](int status, const Json&) { self->FinishAttack(status); });
}

void BaseSaver::FinishAttack(int status) {
    sendingAttack = false;
    if (status == 200)
        Log::Info("-----SENDING ATTACK SUCCESS--------");
    else
        Log::Info("-----SENDING ATTACK FAILED--------{}", Http::StatusName(status));

    const bool finished = status == 200 || IsRefusedForGood(status);
    if (finished) attacks.pop_front();
    // The optional itself marks a flush, even when the pointer it holds is null. A failure that
    // may pass ends the flush with the attack still queued.
    if (attackFlush && finished && !attacks.empty())
        SendAttack();
    else
        attackFlush.reset();
}

void BaseSaver::Flush(std::shared_ptr<const void> held) {
    if (!attacks.empty()) {
        // Set even when an attack is already on its way: SendAttack then does nothing, but that
        // attack's answer carries on with the rest.
        attackFlush = held;
        SendAttack();
    }
    if (HasUnsavedChanges()) Save([held](bool) {});
}
