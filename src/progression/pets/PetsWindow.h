#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/WindowRoles.h"
#include "hud/prices/RArozCost.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/pets/PetPurchaseAction.h"
#include "records/HeroStats.h"
#include "records/TroopCollection.h"
#include "state/heroes/HeroLevel.h"

/// A pet in the list of the pets window (PetButton.qml).
class PetButton : public Element {
public:
    void SetInfo(const TroopCollection::ItemData& pet);

    const TroopCollection::ItemData* petItemData = nullptr;

private:
    void Awake() override;
    void Click();

    Child<Button> button{this, ""};
    Child<Label> Name{this, "Name"};
    Child<Label> CurrentLvl{this, "CurrentLvl"};
    Child<Label> CurrentEvo{this, "CurrentEvo"};
    Child<AssetThumbnail> assetThumbnail{this, "AssetThumbnail"};
    Child<RArozCost> RArozCost{this, "RArozCost"};
};

/// The stats panel of the pets window's stats page.
class PetStats : public Element {
public:
    void SetPetStats(HeroLevel& progress, const HeroStats& stats);

private:
    Child<Label> level{this, "level"};
    Child<Label> nextEvoPretext{this, "nextEvoPretext"};
    Child<Label> nextEvolution{this, "nextEvolution"};
    Child<Label> won{this, "won"};
    Child<Label> lost{this, "lost"};
    Child<Label> damage{this, "damage"};
    Child<Label> damagePerAttack{this, "damagePerAttack"};
    Child<Label> health{this, "health"};
};

/// The panel of the pets window that welcomes a first pet: its picture, and whether it is to be this one.
class NewPetPanel : public Element {
public:
    /// `yes` grants the pet, and hides the panel with it; "no" hides it and changes nothing.
    void ShowConfirmWindow(const TroopCollection::ItemData& pet, std::function<void()> yes);
    void Hide();

private:
    void Awake() override;

    std::function<void()> onYes;
    Child<Label> ConfirmPetText{this, "ConfirmPetText"};
    Child<AssetThumbnail> ConfirmPetThumb{this, "ConfirmPetThumb"};
    Child<Button> yesButton{this, "ConfirmPetYes"};
    Child<Button> noButton{this, "ConfirmPetNo"};
};

/// The window in which pets are chosen and raised (PetsWindow.qml): the owned pets and the others, and of a pet its
/// stats, its evolutions and its story, a part of which opens with each evolution.
class PetsWindow : public WindowScript, public ITrackableWindow, public PetView {
public:
    static inline Ref<PetsWindow> instance;

    std::string WindowID() const override { return "PetsWindow"; }

    void ShowPetSelection();
    void RenderStats();
    void RenderStats(const TroopCollection::ItemData& pet) override;
    void ShowEvolutions();
    void ShowStories();
    void ClickBack();
    void ClickLevelUp();
    const PetPurchaseAction& PurchaseAction() const { return *_petPurchaseAction; }

    const TroopCollection::ItemData* PetItemData = nullptr;
    int currentEvo = 1;

private:
    void Awake() override;
    void OnEnable() override;
    void HideAllPages();
    void RenderPetSections();
    void Track(const std::string& key);

    /// Made when the window wakes, with the window's own panel for a first pet.
    std::optional<PetPurchaseAction> _petPurchaseAction;
    HeroLevelPtr SelectedPetProgress;
    HeroStats SelectedPetStats;

    Child<Element> Title{this, "Title"};
    Child<Object> PetSelection{this, "PetSelection"};
    Child<Object> StatsPage{this, "StatsPage"};
    Child<Object> EvolutionsPage{this, "EvolutionsPage"};
    Child<Object> StoriesPage{this, "StoriesPage"};
    Child<Object> YourPetsContainer{this, "YourPetsContainer"};
    Child<Object> OtherPetsContainer{this, "OtherPetsContainer"};
    Child<Object> EvolutionsContainer{this, "EvolutionsContainer"};
    Child<Object> StoriesContainer{this, "StoriesContainer"};
    Child<Object> PetsExplaination{this, "PetsExplaination"};
    Child<Object> FirstTimePopup{this, "FirstTimePopup"};
    Child<Button> BackButton{this, "BackButton"};
    Child<PetStats> petStats{this, "PetStats"};
    Child<AssetThumbnail> PetThumb{this, "PetThumb"};
    Child<Button> showEvolutions{this, "ShowEvolutions"};
    Child<Button> showStories{this, "ShowStories"};
    Child<Button> levelUp{this, "LevelUp"};
    Child<Button> closeExplanation{this, "CloseExplanation"};
    Child<NewPetPanel> ConfirmationWindow{this, "ConfirmationWindow"};
};
