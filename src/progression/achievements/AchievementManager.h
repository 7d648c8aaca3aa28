#pragma once

#include "engine/json/Fields.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Component.h"
#include "engine/skeleton/Sprite.h"
#include "records/Common.h"

#include <memory>
#include <set>
#include <vector>

/// Knows the achievements, which of them the player has completed, and which are being watched. Each is completed at
/// most once between sign-in and logout: the server records it, and the player earns 5 VUviro. A load fetches the
/// player's progress and the catalogue, watches the game's events for every open achievement, and then looks for goals
/// that the base meets already. The strip on the HUD shows a few of the open ones.
///
/// A completion that the server has not heard of yet is remembered for the player on this computer and sent again at
/// the next load, so that it is neither lost nor paid twice.
class AchievementManager : public Component {
public:
    enum class AchievementAction {
        COLLECTRESOURCE,
        UPGRADEBUILDING,
        EARNSHARDS,
        BUILDBUILDING,
        TRAINTROOP,
        QUEUETROOP,
        ANSWERQUESTION
    };
    BOOST_DESCRIBE_NESTED_ENUM(AchievementAction, COLLECTRESOURCE, UPGRADEBUILDING, EARNSHARDS, BUILDBUILDING,
                               TRAINTROOP, QUEUETROOP, ANSWERQUESTION)

    struct Achievement {
        std::string name;
        int id = 0;
        bool isTutorial = false;
        std::string description;
        int countRequired = 0;
        float assetPosY = 0;
        float assetPosX = 0;
        AchievementAction action = AchievementAction::COLLECTRESOURCE;
        int itemId = 0;
        float priority = 0;
        int assetId = 0;
        std::string asset;
        int vevada = 20;
        Common::RewardCategory itemType = Common::RewardCategory::None;
        Common::Resource expectedResource = Common::Resource::None;

        /// Set from the two offsets after loading.
        Vector3 assetPositionAddition;

        bool ShouldTrack() const;
        /// Listens, for as long as `owner` lives, to the event that can complete it.
        void InitTracking(Owner& owner);
        void CheckResource(Common::Resource resource);
        void CheckUpdateProgress(int itemid, int count);
        void CheckShardProgress(int count);
        void CheckBuildProgress();
        void CheckQuestionCorrectProgress();
        void Complete(int idCompleted);
        void Complete(bool refresh = false);
        /// Whether the base meets the goal already.
        bool IsAlreadyComplete() const;
        int GetCurrentProgress() const;
        void ShowGuidance() const;

        JSON_FIELDS(Achievement, name, id, isTutorial, description, countRequired, assetPosY, assetPosX, action, itemId,
                    priority, assetId, asset, vevada, itemType, expectedResource)
    };
    using AchievementPtr = std::shared_ptr<Achievement>;
    using AchievementList = std::vector<AchievementPtr>;

    struct AchievementProgress {
        int achievementId = 0;
        bool isComplete = false;

        JSON_FIELDS(AchievementProgress, achievementId, isComplete)
    };

    struct TutorialAchievementsIds {
        static constexpr int CollectZodev = 1001;
        static constexpr int AnswerOneQuestion = 1002;
        static constexpr int BuildAGrumbol = 1003;
        static constexpr int BuildAHatch = 1004;
        static constexpr int BuildAFigmentPool = 1005;
        static constexpr int BuildATaleweaver = 1006;
        static constexpr int CollectRidiravurev = 1007;
    };

    static inline Ref<AchievementManager> instance;
    static constexpr int achievementVersion = 1;

    /// Completed since sign-in: the base scene, and with it this manager, lasts from sign-in to logout.
    std::set<int> completeIds;
    /// While the pass that looks for goals already met is running.
    bool checkInProgress = false;

    AchievementList achievements;
    std::vector<AchievementProgress> achievementProgress;
    /// The tutorial's own records, and the three buildings that every base needs.
    AchievementList tutorialAchievements;

    void Awake() override;

    void GetPlayerAchievementProgress();
    void InitTracking();
    bool isAchievementComplete(int id) const;
    /// Also counts what was completed since the sign-in, before the server's list has been fetched again.
    bool HasBeenCompleted(int id) const { return completeIds.contains(id) || isAchievementComplete(id); }
    void ShowAchievementByIds(const std::vector<int>& ids, bool selectFirst);
    void ClearCompletedAchievements(const std::vector<int>& achievementsIdsToClear);
    static SpritePtr GetSpriteByAssetKey(const std::string& assetKey);
    AchievementList GetTrackableAchs() const;
    void ShowAchievements(int count);
    void ShowBuildingsAchievements();
    std::vector<int> GetRemainingAchievements() const;
    AchievementPtr GetAchievmentById(int id) const;
    void SelectAchievement(int id);
    static AchievementList GetAchievementsByActions(const std::vector<AchievementAction>& actions);
    void Reset();

    /// Sorts by priority, ascending.
    static void SortByPriority(AchievementList& list);

private:
    friend struct Achievement;

    void BuildAchievementsList(std::function<void()> callback);
    void FullFollowUp();
    void ShortFollowUp();
    /// In the tutorial the guide's own goals stand in for the catalogue's until it is loaded. A collection that the
    /// guide asked for then counts for the catalogue's goal of collecting the same, as any later one would.
    void CountTheGuidesCollections();
    Routine CheckAllAchievements();
    /// The record of `achievement` has completed: tells the server, and pays.
    void Completed(const Achievement& achievement);
    void SendCompletion(int id, int progress);
    void ResendUnsent();
    std::vector<int> Unsent() const;
    void SetUnsent(const std::vector<int>& ids) const;

    bool isRetrievingFromAPI = false;
    /// Holds the subscriptions of the records of the last list; a new list drops them.
    std::unique_ptr<Owner> tracking = std::make_unique<Owner>();
    RoutineHandle checkPass;
    /// When the next completion of a check pass may be shown, in game time.
    double nextCompletionAt = 0;
};
