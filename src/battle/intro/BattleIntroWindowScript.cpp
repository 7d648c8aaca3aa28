/*
 * Plays the two introductions around a battle as timed routines, first the defender's and then the
 * attacker's. Both fill one Side through Render, then open a flag on the view, show the speech
 * bubble for a while and shut the flag again. The looks live in avatarData and enemyAvatar: the
 * enemy routine loads both, and the player routine reuses the attacker's look if it is there. In a
 * replay, names and looks come from the record instead of the player's own data. The player
 * routine ends by closing the window, so the enemy's introduction has to come before it.
 */
#include "battle/intro/BattleIntroWindowScript.h"

#include "api/Attack.h"
#include "api/AvatarMessage.h"
#include "battle/AttackManager.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

constexpr auto FallbackDance = "dance 4";

/// The record being replayed; empty in a battle of the player's own.
const AttackRecord* Replayed() {
    // The pointer leads into the attack state and owns nothing, so it is good only while that
    // record stays in place. Both routines finish with it before their first wait.
    const auto& replay = Attack::Read().attackToReplay;
    return Session::Read<SceneState>().gameMode == Common::GameMode::REPLAY && replay ? &*replay : nullptr;
}

} // namespace

void BattleIntroWindowScript::Awake() {
    instance = this;
    GetObject().SetAsLastSibling();
}

void BattleIntroWindowScript::OnDestroy() {
    // A newer window may already have put itself here in Awake; its entry must survive the end of
    // the older one.
    if (instance == this) instance = {};
}

void BattleIntroWindowScript::ShowEnemyIntro(Ref<EnemyInfo> enemy) {
    enemyInfo = std::move(enemy);
    StartRoutine(EnemyIntro());
}

void BattleIntroWindowScript::ShowPlayerIntro() {
    // A call during a running introduction is ignored, so the timings do not overlap and Close is
    // not reached twice.
    if (!playerIntro.IsRunning()) playerIntro = StartRoutine(PlayerIntro());
}

void BattleIntroWindowScript::Render(Side& side, const AvatarData& avatar, const std::string& username,
                                     bool fetchMessage) {
    // The costume fix changes the look, so it works on a copy and the caller's data stays as it
    // was.
    AvatarData look = avatar;
    look.FixCostumeIssues();
    side.avatar->ChangeAvatar(look.head, look.body);
    side.avatar->ShowAvatarDance(look.dance.empty() ? FallbackDance : look.dance);
    // Names and taunts come from other players: they are shown as plain text.
    side.name->SetText(username);
    side.emoji->SetActive(false);
    // Without a fetch, the message stored in the look is shown as it stands and the emoji stays
    // hidden.
    if (!fetchMessage) return side.message->SetText(look.message);
    // The answer may come after Render has returned. The message is therefore copied into the
    // callback, while side is a reference into this window and holds only as long as the window
    // does. The sprite is looked up by the stored message, not by the fetched text.
    GetFullMessage(look, WhileAlive([&side, message = look.message](const std::string& text) {
                       side.message->SetText(text.empty() || text == "message 1" ? DefaultTaunt : text);
                       const std::string sprite = Items::FindMessageItemSprite(message);
                       side.emoji->SetActive(!sprite.empty());
                       if (!sprite.empty()) side.emoji->SetIcon(sprite);
                   }));
}

Routine BattleIntroWindowScript::EnemyIntro() {
    Log::Info("Showing enemy intro!");
    UIManager::ShowResourceOverlay(false);
    enemyAvatar = enemyInfo ? enemyInfo->avatarData : AvatarData{};
    avatarData = DataBaseManager::GetAvatarData();
    std::string defenderName = AttackManager::instance ? AttackManager::instance->Record().defenderUsername : "";
    // The record replaces both looks and the name before they are handed to AttackManager and
    // drawn, so the two agree.
    if (const auto* replay = Replayed()) {
        avatarData = replay->attackerAvatarData;
        enemyAvatar = replay->defenderAvatarData;
        defenderName = replay->defenderUsername;
    }
    if (AttackManager::instance) AttackManager::instance->SetAvatarData(enemyAvatar, avatarData);
    Render(defender, enemyAvatar, defenderName, !Session::Read<SceneState>().isNightmareVuzad);
    defender.bubble->SetActive(false);
    // Counted from here, the panel opens at 0.5 s, the bubble shows from 1.5 s to 5.5 s, and the
    // panel shuts at 6.5 s.
    co_await WaitSeconds(0.5f);
    view->Set("defenderOpen", true);
    co_await WaitSeconds(1);
    defender.bubble->SetActive(true);
    co_await WaitSeconds(4);
    defender.bubble->SetActive(false);
    co_await WaitSeconds(1);
    view->Set("defenderOpen", false);
}

Routine BattleIntroWindowScript::PlayerIntro() {
    Log::Info("Showing player intro!");
    const auto* replay = Replayed();
    const std::string name = replay                    ? replay->attackerUsername
                             : AttackManager::instance ? AttackManager::instance->Record().attackerUsername
                                                       : "";
    // An empty head means that no look has been loaded yet, as when the enemy's introduction has
    // not run; the player's own is then fetched.
    if (replay)
        avatarData = replay->attackerAvatarData;
    else if (avatarData.head.empty())
        avatarData = DataBaseManager::GetAvatarData();
    Render(attacker, avatarData, name, true);
    attacker.bubble->SetActive(false);
    co_await WaitSeconds(0.5f);
    view->Set("attackerOpen", true);
    co_await WaitSeconds(1);
    attacker.bubble->SetActive(true);
    co_await WaitSeconds(4);
    attacker.bubble->SetActive(false);
    // The bubble goes at 5.5 s, the panel shuts at 7.5 s, and the last half second leaves time
    // before the window closes at 8 s.
    co_await WaitSeconds(2);
    view->Set("attackerOpen", false);
    co_await WaitSeconds(0.5f);
    Close();
}
