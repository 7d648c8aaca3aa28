#pragma once

#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "hud/thumbnails/AssetThumbnail.h"

/// A card of the first-pet choice, for one pet whose id the layout gives.
class PetSelectionCard : public Element {
public:
    Event<int> OnCardSelected;

    int PetId() const { return _petId; }
    void SetGrey(bool grey);
    void PlaySelected();

private:
    void Awake() override;

    int _petId = 0;
    Child<Button> _selectionBtn{this, ""};
    Child<AssetThumbnail> _thumbnail{this, "Thumbnail"};
    Child<Element> _thumbnailBackground{this, "ThumbnailBackground"};
    Child<Object> _outline{this, "Outline"};
    Child<Element> _tick{this, "Tick"};
};

/// The choice of a first pet (PetSelectionWindow.qml). It only says which pet was chosen; whoever listens grants it.
class PetSelectionWindowScript : public WindowScript {
public:
    /// Raised once, with the chosen pet's troop id, as the window closes. Its listeners end with the window.
    Event<int> OnPetSelected;

    /// A child without a pet is offered the choice, when the configuration asks for it, once a load of the base is
    /// done.
    static void OfferFirstPetIfWanted();

private:
    void Awake() override;
    void Select(int petId);
    void Confirm();

    std::vector<Ref<PetSelectionCard>> _selectionCards;
    int _selectedPetId = -1;
    Child<Button> _confirmButton{this, "ConfirmButton"};
};
