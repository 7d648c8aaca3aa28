/*
 * Offers a reward for immediate use: Yes teleports to a world or equips an item of another
 * category, and the window closes then or after five seconds.
 */
#include "hud/popups/NewItemWindowScript.h"

#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"

namespace {

constexpr float SecsBeforeClose = 5;

} // namespace

void NewItemWindowScript::SetData(const RewardPtr& reward) {
    const bool isWorld = reward->category == Common::RewardCategory::World;
    thumbnail->SetInfoFromReward(reward);
    name->SetText(reward->name);
    // For other categories the label keeps the text that it already has.
    if (isWorld) question->SetText("Teleport?");
    yesButton->OnClick.Add(this, [=, this] {
        isWorld ? SceneManager::ChangeWorld(reward->id, false) : SceneManager::EquipAvatarItem(*reward);
        Close();
    });
    After(SecsBeforeClose, [this] { Close(); });
}

void ShowNewItemWindow(const RewardPtr& reward) {
    if (const auto window = UIManager::Open<NewItemWindowScript>("NewItemWindow")) window->SetData(reward);
}
