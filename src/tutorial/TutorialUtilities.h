#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BaseItemScript;
class Object;
class Owner;

/// What the tutorial's steps share, and what the rest of the game asks of the tutorial: which buildings it offers,
/// and the lead to the army and defence buildings that challenges need.
class TutorialUtilities {
public:
    using Cell = std::pair<int, int>;

    static constexpr int RidiravurevWellId = 4856;
    /// About how much of the screen the counters at the top and the guide's box at the bottom take.
    static constexpr float CountersShare = 0.22f;
    static constexpr float DialogueShare = 0.36f;
    static constexpr int ZodevTreeId = 3265;
    static constexpr int RidiravurevTankId = 2090;
    static constexpr int ZodevStorageId = 9074;
    static constexpr int HatchId = 8833;
    static constexpr int FigmentPoolId = 2728;
    static constexpr int GrumbolId = 1712;
    static constexpr int TaleweaverId = 3635;
    static inline const std::vector<int> tutorialBuildings{4856, 3265, 8833, 1712, 2728, 3635, 5};

    /// A player who began another version starts again.
    static int GetTutorialVersion() { return 2; }
    /// During the first part of the tutorial the shop offers only the buildings that it asks for.
    static bool IsTutorialBuilding(int id);

    /// Leads the player to the first building that challenges still need (see ChallengeBuildings), until it stands.
    static Routine GuideToBuildChallengeBuildings();

    /// The guide and the player's avatar as the running tutorial placed them; empty without a tutorial.
    static Ref<BaseItemScript> Vuzad();
    static Ref<BaseItemScript> PlayerAvatar();
    static Ref<BaseItemScript> AddVuzad(Cell position, std::function<void()> onInitCallback);
    static Ref<BaseItemScript> AddPlayerAvatar(Cell position);
    /// A random cell just outside the hall's front edges; none without a hall.
    static std::optional<Cell> InFrontOfTheHall();
    /// Places only the characters that are missing; the callback runs only for a new guide.
    static void AddCharacters(Cell vuzadStartPosition, Cell playerStartPosition,
                              std::function<void()> onVuzadAddedCallback);

    static Ref<BaseItemScript> ZodevTreeBuilding();
    static Ref<BaseItemScript> ZodevStorageBuilding();
    static Ref<BaseItemScript> RidiravurevWellBuilding();
    static Ref<BaseItemScript> RidiravurevTankBuilding();
    /// The item stays on the base and goes on working, drawn or not.
    static void TurnRendering(const Ref<BaseItemScript>& item, bool active);
    static void MakeResourceGenerationBuildingsVisible(bool visible);
    static void MakeResourceCollectionBuildingsVisible(bool visible);

    enum class ResourceOverlayPanels { Zodev, Ridiravurev, Attack, TimeUntilAttack, Challenge, VUviro, Builders };
    /// Shows the panels of the resource bar that are listed, and hides the others.
    static void ShowProvidedResources(const std::vector<ResourceOverlayPanels>& panels);
    /// The HUD that a child sees from the given step on: after the pet, the buttons of the whole game, the season
    /// and the mailbox.
    static void EnableTutorialHudByStep(int step);
    /// Sets what the bar shows, and leaves the saved base as it is.
    static void SetInitialResources(int ridiravurevInStorage, int zodevInStorage, int maxRidiravurevInStorage,
                                    int maxZodevStorage);
    /// Grows the item from nothing to its size, with a bounce.
    static Routine PopObject(Ref<BaseItemScript> item, float time);

    /// Takes a building off the base and out of the saved base.
    static void DeleteBuildingIfExist(int itemId);

    /// A free cell near `pos` where a character can stand to talk to the avatar there. On a base with no free cell
    /// on the way to the grid's edge, the avatar's own cell.
    static Vector3 GetAvatarConvoPosition(Vector3 pos);
    /// Locks or unlocks the button of a HUD control. A control that is missing or carries no button is reported.
    static void SetButtonInteractableIfExist(const Ref<Object>& control, bool active);
    /// The HUD's control of that name, or the resource bar's VUviro counter for "VUviro".
    static Ref<Object> HudControl(const std::string& name);
    /// Locks these HUD controls, and locks them again while `holder` lives whenever one has unlocked itself: a
    /// feature's button does so when it is first shown, as the season's is once its picture has come.
    static void KeepLocked(const Owner& holder, const std::vector<std::string>& controls);
};
