/*
 * Draws the pets window and moves between its four pages: the list, and a chosen pet's stats,
 * evolutions and story. A page method hides all four and then shows its own. A click on a list
 * button sets PetItemData, then opens the stats of an owned pet or starts a purchase. RenderStats
 * has to run before the evolutions and story pages, because it works out currentEvo, by which they
 * lock their entries. Awake makes the purchase action with the window's first-pet panel, and list
 * buttons reach it through the static instance.
 */
#include "progression/pets/PetsWindow.h"

#include "api/PlayerVUviro.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "hud/WindowRoles.h"
#include "progression/pets/PetPurchaseAction.h"
#include "progression/pets/PetUtilities.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

/// The last level that any pet reaches.
constexpr int LastPetLevel = 120;

/// By story part, from 1; a part beyond the list takes its last colour.
constexpr Color PartColors[] = {Color::Rgb(0x7340c9), Color::Rgb(0x7340c9), Color::Rgb(0x2a5c9e),
                                Color::Rgb(0x1f7040), Color::Rgb(0xa8353f), Color::Rgb(0xd98a1f)};

/// Rounded to one decimal, halves to even, and written without a needless ".0".
std::string OneDecimal(float value) {
    // 12.25 becomes 122.5, rounds to 122 and is written as 12.2, while 12.75 becomes 127.5, then
    // 128 and 12.8.
    return FormatDouble(std::nearbyint(double(value) * 10) / 10);
}

// Goes by the progress record, and decides which container the pet is listed in;
// PetButton::SetInfo goes by the level record instead.
bool IsOwned(const TroopCollection::ItemData& pet) {
    return DataBaseManager::GetPetProgressById(pet.id) != nullptr;
}

HeroLevelPtr LevelOf(int petId) {
    return HeroManager::FindHeroLevel(HeroManager::GetPetId(petId));
}

} // namespace

// A pet in the list.

void PetButton::Awake() {
    button->OnClick.Add(this, &PetButton::Click);
}

void PetButton::SetInfo(const TroopCollection::ItemData& pet) {
    // A pointer is kept, not a copy, so the pet's record has to outlive this button.
    petItemData = &pet;
    Rename(pet.name);
    Name->SetText(ToUpper(pet.name));
    const HeroLevelPtr progress = LevelOf(pet.id);
    const HeroStats stats = HeroManager::FindHeroStat(HeroManager::GetPetId(pet.id));
    // The null test comes first because there is no level record for a pet that was never granted.
    // The branch for owned pets below relies on it when it reads progress->lvl.
    const bool owned = progress && progress->isComplete();
    button->Set("owned", owned);
    if (!owned) {
        assetThumbnail->SetTroopSkin(pet, "1");
        // No price is shown until the player has a pet, because the first one is free.
        const bool priced = DataBaseManager::HasAPet() && pet.purchasable;
        RArozCost->SetActive(priced);
        if (priced) RArozCost->SetPrice(pet.rarozPrice);
        return;
    }
    RArozCost->SetActive(false);
    assetThumbnail->SetPetSkinById(pet.id, stats.GetEvolution(progress->lvl));
    CurrentLvl->SetText(fmt::format("Lv {}", progress->lvl));
    CurrentEvo->SetText(fmt::format("Evo {}", stats.GetEvolutionNum(progress->lvl)));
}

void PetButton::Click() {
    const auto window = PetsWindow::instance;
    if (!window || !petItemData) return;
    // Set before RenderStats, which takes the pet from this field.
    window->PetItemData = petItemData;
    if (HeroManager::HasPet(petItemData->id)) return window->RenderStats();
    // The callback looks the window up again through the static instance and captures nothing,
    // since the purchase can finish after the window and this button are gone.
    window->PurchaseAction().AttemptPurchasePet(*petItemData, [] {
        if (PetsWindow::instance) PetsWindow::instance->Close();
    });
}

// The panel for a first pet.

void NewPetPanel::Awake() {
    yesButton->OnClick.Add(this, [this] {
        // Granting hides the panel; a second tap meanwhile grants nothing more.
        if (const auto yes = std::exchange(onYes, {})) yes();
    });
    noButton->OnClick.Add(this, &NewPetPanel::Hide);
}

void NewPetPanel::ShowConfirmWindow(const TroopCollection::ItemData& pet, std::function<void()> yes) {
    onYes = std::move(yes);
    SetActive(true);
    ConfirmPetThumb->SetPetSkinById(pet.id, "1");
    ConfirmPetText->SetText("TAKE " + ToUpper(pet.name) + " AS YOUR NEW PET?");
}

void NewPetPanel::Hide() {
    // Dropping the callback withdraws the offer, so a yes that comes after a no finds nothing to
    // run.
    onYes = {};
    SetActive(false);
}

// The stats panel.

void PetStats::SetPetStats(HeroLevel& progress, const HeroStats& stats) {
    // Done before the reads below, so the labels show the record as this call leaves it.
    progress.UpdatePetProgress();
    level->SetText(std::to_string(progress.lvl));
    if (const int next = stats.GetNextEvoLvl(progress.lvl)) {
        nextEvolution->SetText(fmt::format("Lvl {}", next));
    } else {
        nextEvoPretext->SetText("MAX LEVEL");
        nextEvolution->SetText("");
    }
    won->SetText(FormatN0(progress.battlesWon));
    lost->SetText(FormatN0(progress.battlesLost));
    damage->SetText(FormatN0(progress.damageDone));
    health->SetText(OneDecimal(stats.GetHP(progress.lvl)));
    damagePerAttack->SetText(OneDecimal(stats.GetDamagePerAttack(progress.lvl)));
}

// The window.

void PetsWindow::Awake() {
    if (!instance) instance = this;
    _petPurchaseAction.emplace(Ref<NewPetPanel>(&*ConfirmationWindow));
    BackButton->OnClick.Add(this, &PetsWindow::ClickBack);
    showEvolutions->OnClick.Add(this, &PetsWindow::ShowEvolutions);
    showStories->OnClick.Add(this, &PetsWindow::ShowStories);
    levelUp->OnClick.Add(this, &PetsWindow::ClickLevelUp);
    closeExplanation->OnClick.Add(this, [this] {
        Track("ClickBtn:CloseExplanation");
        PetsExplaination->SetActive(false);
    });
    // The explanation opens by itself until the feature is marked as seen, which happens right
    // here and not when it is closed.
    if (!QueuesController::HasSeenFeature("PETMENU")) {
        PetsExplaination->SetActive(true);
        Track("ClickBtn:ShowExplanation");
        QueuesController::SeeFeature("PETMENU");
    }
}

// Each time it is enabled the window starts from the list, and a first-pet question left
// unanswered is dropped along with its callback.
void PetsWindow::OnEnable() {
    ShowPetSelection();
    ConfirmationWindow->Hide();
}

void PetsWindow::Track(const std::string& key) {
    AnalyticsDispatcher::TrackWindowEvent(*this, key);
}

void PetsWindow::HideAllPages() {
    for (Object* page : {&*PetSelection, &*StatsPage, &*EvolutionsPage, &*StoriesPage}) page->SetActive(false);
    BackButton->SetActive(true);
}

void PetsWindow::ShowPetSelection() {
    HideAllPages();
    // Has to follow HideAllPages, which turns the back button on for the other pages.
    BackButton->SetActive(false);
    PetSelection->SetActive(true);
    Title->Set("text", "PETS");
    const bool first = !DataBaseManager::HasAPet();
    FirstTimePopup->SetActive(first);
    if (first) Title->Set("text", "CHOOSE YOUR FIRST PET!");
    RenderPetSections();
}

void PetsWindow::RenderPetSections() {
    YourPetsContainer->DestroyChildren();
    OtherPetsContainer->DestroyChildren();
    auto pets = Items::GetPetTroops();
    // Reverses a local copy, so the catalogue's own order stays as it is.
    std::ranges::reverse(pets);
    for (const auto* pet : pets) {
        // A player without a pet sees only the initial ones: id 13 is listed and id 14 is skipped.
        if (!DataBaseManager::HasAPet() && !PetUtilities::IsInitialPet(pet->id)) {
            Log::Info("Skip");
            continue;
        }
        if (!pet->inShop) continue;
        Object& container = IsOwned(*pet) ? *YourPetsContainer : *OtherPetsContainer;
        Templates::Create<PetButton>("PetButton", &container)->SetInfo(*pet);
    }
}

void PetsWindow::RenderStats(const TroopCollection::ItemData& pet) {
    PetItemData = &pet;
    RenderStats();
}

void PetsWindow::RenderStats() {
    HideAllPages();
    StatsPage->SetActive(true);
    if (!PetItemData) return;
    Title->Set("text", ToUpper(PetItemData->name));
    SelectedPetProgress = LevelOf(PetItemData->id);
    SelectedPetStats = HeroManager::FindHeroStat(HeroManager::GetPetId(PetItemData->id));
    // Without a level record the page shows the pet's name and leaves the rest of the panel
    // unfilled.
    if (!SelectedPetProgress) return;
    currentEvo = SelectedPetStats.GetEvolutionNum(SelectedPetProgress->lvl);
    petStats->SetPetStats(*SelectedPetProgress, SelectedPetStats);
    PetThumb->SetPetSkinById(PetItemData->id, std::to_string(currentEvo));
}

void PetsWindow::ShowEvolutions() {
    Track("ClickBtn:ShowEvolutions");
    if (!PetItemData) return;
    HideAllPages();
    EvolutionsPage->SetActive(true);
    EvolutionsContainer->DestroyChildren();
    const int steps = PetItemData->lvlsPerEvo;
    const int count = PetItemData->numberOfEvolutions;
    for (int evolution = 1; evolution <= count; ++evolution) {
        const auto entry = Templates::Create("PetEvoObject", &*EvolutionsContainer);
        entry->GetOrAdd<Element>()->Rename(fmt::format("Evolution{}", evolution));
        // With 9 steps and 4 evolutions the ranges are 1 to 9, 10 to 19, 20 to 29 and 30 to 120.
        // The first starts at 1 because the formula would give 0, and the last runs on to
        // LastPetLevel.
        const int from = evolution == 1 ? 1 : (evolution - 1) * (steps + 1);
        const int to = evolution == count ? LastPetLevel : steps + (evolution - 1) * (steps + 1);
        const bool locked = evolution > currentEvo;
        entry->Require("EvolutionNum").GetOrAdd<Element>()->Set("text", fmt::format("{} {}", "EVOLUTION", evolution));
        entry->Require("Levels").GetOrAdd<Element>()->Set("text", fmt::format("LVL {} - {}", from, to));
        entry->Require("Lock").SetActive(locked);
        entry->Require("GrayBG").SetActive(locked);
        entry->Require("AssetThumb")
            .GetOrAdd<AssetThumbnail>()
            ->SetPetSkinById(PetItemData->id, std::to_string(evolution), locked);
    }
}

void PetsWindow::ShowStories() {
    Track("ClickBtn:ShowStories");
    if (!PetItemData) return;
    HideAllPages();
    StoriesPage->SetActive(true);
    StoriesContainer->DestroyChildren();
    for (int part = 1; part <= PetItemData->numberOfEvolutions; ++part) {
        const auto entry = Templates::Create("PetStoryPart", &*StoriesContainer);
        entry->GetOrAdd<Element>()->Rename(fmt::format("StoryPart{}", part));
        // A part opens once its evolution is reached and its text exists. The second test also
        // guards the index below: with two stories, part 3 stays locked and stories[2] is not
        // read.
        const bool open = part <= currentEvo && part <= std::ssize(PetItemData->stories);
        // Parts count from 1, so the entry at index 0 is not used; part 7 is held to index 5, the
        // last colour.
        entry->GetOrAdd<Element>()->Set("titleColor",
                                        PartColors[std::min<std::size_t>(part, std::size(PartColors) - 1)]);
        entry->Require("Title").GetOrAdd<Element>()->Set("text", fmt::format("STORY PART {}:", part));
        // Stories are plain text, whatever they hold.
        entry->Require("Passage").GetOrAdd<Label>()->SetText(open ? PetItemData->stories[part - 1] : "");
        entry->Require("Lock").SetActive(!open);
    }
}

void PetsWindow::ClickBack() {
    Track("ClickBtn:Back");
    // Evolutions and story go back to the stats, and the stats go back to the list. RenderStats
    // takes the pet from PetItemData, which is still set.
    if (EvolutionsPage->IsActive() || StoriesPage->IsActive()) return RenderStats();
    ShowPetSelection();
}

void PetsWindow::ClickLevelUp() {
    Track("ClickBtn:LevelUp");
    if (!PetItemData) return;
    const int heroId = HeroManager::GetPetId(PetItemData->id);
    UIManager::ShowHeroWindow();
    // The data may arrive after this window has closed, so the callback carries only the id and
    // finds the hero window by name when it runs.
    HeroManager::GetPlayerHeroData([heroId](const auto&) {
        if (const auto heroes = UIManager::Find("HeroWindow").As<HeroPicker>()) heroes->SelectHero(heroId);
    });
    Close();
}
