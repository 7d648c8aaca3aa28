/*
 * Offers three fixed pet cards, of which the player picks one and confirms it. A clicked card
 * raises its pet id, on which the window stores the id, greys the other cards and moves the
 * confirm button under the chosen one. Confirming raises the stored id to whoever listens, which
 * for OfferFirstPetIfWanted is a callback that starts a PetPurchaseAction.
 */
#include "progression/pets/PetSelectionWindowScript.h"

#include "core/Config.h"
#include "core/windows/UIManager.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/pets/PetPurchaseAction.h"
#include "state/DataBaseManager.h"
#include "state/catalogue/Items.h"

namespace {

constexpr Color Greyed{0.7f, 0.7f, 0.7f, 1};
constexpr float ScaleSeconds = 0.2f;

} // namespace

void PetSelectionCard::Awake() {
    // The id is read first, since the card's name and its thumbnail are both made from it.
    _petId = int(_selectionBtn->GetNumber("petId"));
    _selectionBtn->Rename(fmt::format("PetCard{}", _petId));
    _selectionBtn->OnClick.Add(this, [this] { OnCardSelected.Raise(_petId); });
    _thumbnail->SetPetSkinById(_petId, "1");
}

void PetSelectionCard::SetGrey(bool grey) {
    _thumbnailBackground->SetTint(grey ? Greyed : Colors::White);
    _thumbnail->SetTint(grey ? Greyed : Colors::White);
    StartRoutine(ScaleTo(grey ? 0.75f : 0.91f, ScaleSeconds));
    _outline->SetActive(!grey);
    _tick->SetActive(!grey);
    // Only the sideways offset is reset to 0; the tick keeps its height.
    if (!grey) _tick->SetOffset({0, _tick->Offset().y});
}

void PetSelectionCard::PlaySelected() {
    _thumbnail->SetAnimation("attack", false);
}

void PetSelectionWindowScript::Awake() {
    for (const char* name : {"PetCard11", "PetCard12", "PetCard13"}) {
        const auto card = GetObject().Require(name).GetOrAdd<PetSelectionCard>();
        _selectionCards.push_back(card);
        card->SetGrey(true);
        card->OnCardSelected.Add(this, &PetSelectionWindowScript::Select);
    }
    _confirmButton->SetInteractable(false);
    _confirmButton->OnClick.Add(this, &PetSelectionWindowScript::Confirm);
}

void PetSelectionWindowScript::Select(int petId) {
    _selectedPetId = petId;
    _confirmButton->SetInteractable(true);
    for (const auto& card : _selectionCards) {
        const bool chosen = card->PetId() == petId;
        card->SetGrey(!chosen);
        if (!chosen) continue;
        card->PlaySelected();
        // The button stands under the card that was chosen.
        const Rect rect = card->CanvasRect();
        // Only x follows the card: one at x 100 that is 80 wide puts the button's centre at 140,
        // while y stays at the button's own centre.
        _confirmButton->CenterOn(
            {rect.x + rect.width / 2, _confirmButton->CanvasRect().y + _confirmButton->CanvasRect().height / 2});
    }
}

void PetSelectionWindowScript::Confirm() {
    if (_selectedPetId < 0) return;
    // This has to come before Close, because the listeners end with the window.
    OnPetSelected.Raise(_selectedPetId);
    Close();
}

void PetSelectionWindowScript::OfferFirstPetIfWanted() {
    if (!Config::Get("first_pet_chooser") || DataBaseManager::HasAPet()) return;
    const auto window = UIManager::Open<PetSelectionWindowScript>("PetSelectionWindow");
    if (!window) return;
    // What the tutorial would do with the choice: the first pet is free.
    window->OnPetSelected.Add(&*window, [](int petId) {
        // With no panel handed in, the ordinary confirmation asks; an id that is not in the
        // catalogue does nothing.
        if (const auto* pet = Items::GetTroop(petId)) PetPurchaseAction().AttemptPurchasePet(*pet);
    });
}
