#include "hud/popups/NewItemWindowScript.h"

#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"
#include "state/records/SceneData.h"

namespace {

constexpr float SecsBeforeClose = 5;

} // namespace

void NewItemWindowScript::SetData(const RewardPtr& reward) {
    thumbnail->SetInfoFromReward(reward);
    Ask(reward->name, [reward] { SceneManager::EquipAvatarItem(*reward); });
}

void NewItemWindowScript::SetData(const ItemsCollection::Background& background) {
    thumbnail->SetInfoFromReward(SceneData::GetBackgroundRewardById(background.id));
    question->SetText("Teleport?");
    Ask(background.Name, [id = background.id] { SceneManager::ChangeWorld(id, false); });
}

void NewItemWindowScript::Ask(const std::string& itemName, std::function<void()> use) {
    name->SetText(itemName);
    yesButton->OnClick.Add(this, [this, use] {
        use();
        Close();
    });
    After(SecsBeforeClose, [this] { Close(); });
}

void ShowNewItemWindow(const RewardPtr& reward) {
    if (const auto window = UIManager::Open<NewItemWindowScript>("NewItemWindow")) window->SetData(reward);
}

void ShowNewItemWindow(const ItemsCollection::Background& background) {
    if (const auto window = UIManager::Open<NewItemWindowScript>("NewItemWindow")) window->SetData(background);
}
