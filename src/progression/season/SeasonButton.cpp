/*
 * Keeps a tier and its rewards on the season button and draws them in turn. Setup fetches a first
 * document, then progress and time events redraw from the shared season. Both paths meet in
 * RefreshUI, which copies the tier that ChooseTier picked and starts a drawing; Alternate runs
 * beside them and reads the same copied lists. Drawing goes from Render to a view for the kind of
 * art, and ShowPicture is the fallback when a rig or sprite does not come. Since answers arrive
 * late, the callbacks clear the views again before they show anything.
 */
#include "progression/season/SeasonButton.h"

#include "api/Player.h"
#include "api/endpoints/SeasonAPI.h"
#include "core/QHEventManger.h"
#include "engine/text/EnumNames.h"
#include "progression/season/Season.h"

namespace {

/// The colour of the amulets so far, against the button's dark bar.
constexpr auto CurrentQuestionsColor = "#FFE3A1";
/// The side of the reward's picture, and how much narrower than that a wider picture is drawn.
constexpr float DefaultRewardSize = 100;
constexpr float PictureMargin = 10;

// Looks at the first reward of the track alone. Claim keys compare exactly as floats because
// halves have an exact form: tier 4 has 4 for its standard card and 4.5 for its bonus card.
bool Waits(const SeasonTierData& tier, const SeasonProgress& progress, bool bonus) {
    const auto& rewards = bonus ? tier.bonusRewards : tier.standardRewards;
    return !rewards.empty() && !std::ranges::count(progress.claimedTiers, tier.ClaimKey(bonus)) &&
           !Season::HasUniqueSeasonReward(*rewards.front());
}

} // namespace

bool SeasonButton::HasSeason() const {
    return Season::currentSeason() != nullptr;
}

int SeasonButton::RewardsToClaim() const {
    return Season::UpdateRewardsToClaimNumber();
}

void SeasonButton::Start() {
    StartRoutine(Setup());
}

Routine SeasonButton::Setup() {
    // Nothing is requested until the player's data has arrived.
    co_await WaitWhile([] { return !Player::Read().playerResponse; });
    // The document from the server shows the button at once; the game's own model takes over when it changes.
    Marrowbright::API::SeasonAPI::GetCurrentSeason(WhileAlive([this](int status, const std::string& text) {
        const auto season = Season::ReadSeason(status, text);
        if (!season) return;
        // When the game already holds this season, its own progress is drawn, since that may be
        // ahead of the document that was just read.
        if (Season::currentSeason() && Season::currentSeason()->seasonId == season->seasonId)
            return OnSeasonStatusUpdate();
        // The tier points into the local document, which ends with this callback; RefreshUI copies
        // what it keeps.
        RefreshUI(ChooseTier(*season), *season);
    }));
    QHEventManger::Listen<&GameEvents::OnSeasonProgressUpdated>(this, &SeasonButton::OnSeasonStatusUpdate);
    QHEventManger::Listen<&GameEvents::OnTimeAdvanceFinished>(this, &SeasonButton::OnSeasonStatusUpdate);
    // Runs as a routine of its own, so Setup can end while the rewards go on taking turns.
    StartRoutine(Alternate());
}

void SeasonButton::OnSeasonStatusUpdate() {
    if (Season::currentSeason()) RefreshUI(ChooseTier(*Season::currentSeason()), *Season::currentSeason());
}

// The result points into the season passed in, so it must not outlive that season or a change to
// its tiers.
const SeasonTierData* SeasonButton::ChooseTier(const SeasonData& season) {
    const SeasonProgress& progress = season.progress;
    for (const auto& tier : season.tiers) {
        // Relies on tiers sorted by amulets. With 25 amulets and tiers at 10, 20 and 30, the first
        // two are examined and the third ends the search.
        if (tier.amuletsRequired > progress.totalSeasonAmulets) break;
        if (Waits(tier, progress, false) || Waits(tier, progress, true)) return &tier;
    }
    // Nothing reached is waiting, so the first tier still ahead is taken; tiers without rewards on
    // both tracks are passed over.
    for (const auto& tier : season.tiers)
        if (tier.amuletsRequired > progress.totalSeasonAmulets &&
            (!tier.standardRewards.empty() || !tier.bonusRewards.empty()))
            return &tier;
    // Reached when all rewards so far are dealt with and no later tier has one.
    return nullptr;
}

void SeasonButton::RefreshUI(const SeasonTierData* tier, const SeasonData& season) {
    // Set before any drawing, because TierCompleted compares this count with the copied tier.
    totalAmulets = season.progress.totalSeasonAmulets;
    seasonIcon = season.seasonIcon;
    // Empty lists also keep Alternate idle. The progress bar is hidden last, since
    // ResetUIState(false) has just switched it on.
    if (!tier) {
        _currentTier.reset();
        standardRewards.clear();
        bonusRewards.clear();
        ResetUIState(false);
        ShowSeasonIcon();
        progressBar->SetActive(false);
        return;
    }
    // Copies, so that what the button shows never changes the season's tiers.
    _currentTier = *tier;
    standardRewards = tier->standardRewards;
    bonusRewards = tier->bonusRewards;
    // The standard reward is drawn at once and the bonus reward takes its place here only if there
    // is no standard one; Alternate does the switching later.
    if (!standardRewards.empty())
        RenderRewardInSeasonButton(standardRewards.front());
    else if (!bonusRewards.empty())
        RenderRewardInSeasonButton(bonusRewards.front());
    _questionsAmountText->SetRichText(
        fmt::format("<color={}>{}</color>/{}", CurrentQuestionsColor, totalAmulets, tier->amuletsRequired));
}

// False without a tier, so the claim plate stays hidden then.
bool SeasonButton::TierCompleted() const {
    return _currentTier && totalAmulets >= _currentTier->amuletsRequired;
}

// Brings the button back to an empty state, so that one drawing never lies over another. The size
// is restored too, because a fitted picture may have changed it. The claim plate and the progress
// bar are opposites: exactly one of them is on afterwards.
void SeasonButton::ResetUIState(bool completed) {
    _graphic->Show(nullptr);
    _graphicParent->SetActive(false);
    _defaultReward->SetSize({DefaultRewardSize, DefaultRewardSize});
    Set("completed", completed);
    // Shown from here as well: the layout's binding alone left the plate hidden when a tier waited at sign-in.
    claimButton->SetActive(completed);
    progressBar->SetActive(!completed);
    for (Element* view : std::initializer_list<Element*>{&*_defaultReward, &*_avatarThumbnail, &*_petThumbnail,
                                                         &*_quantity, &*_messageThumbnail})
        view->SetActive(false);
}

void SeasonButton::ShowSeasonIcon() {
    // SetEncoded's answer decides whether the picture is visible.
    _defaultReward->SetActive(_defaultReward->SetEncoded(seasonIcon));
}

void SeasonButton::RenderRewardInSeasonButton(const RewardPtr& reward) {
    // The callback holds its own RewardPtr, as a refresh may replace the lists before the full
    // data arrives.
    reward->GetFullRewardData(WhileAlive([this, reward] { Render(reward); }));
}

void SeasonButton::Render(const RewardPtr& reward) {
    // Completion is read at drawing time, so amulets earned while the data was loading count.
    ResetUIState(TierCompleted());
    const SeasonRewardArt art = ChooseSeasonRewardArt(*reward);
    if (!IsDrawnByType(art)) return RenderByCategory(reward, art);
    Log::Info("<color=green>Rendering Reward Type {} {}</color>", EnumName(reward->type), reward->name);
    if (art == SeasonRewardArt::TroopBundle) {
        _petThumbnail->SetActive(true);
        _petThumbnail->PresentStandardReward(*reward);
        Log::Info("<color=red>NUM TROOPS</color>");
        // A single troop gets no label; five are marked "x5".
        if (reward->quantity > 1) {
            _quantity->SetText("x" + std::to_string(reward->quantity));
            _quantity->SetActive(true);
        }
    } else if (art == SeasonRewardArt::BuildingSkin) {
        _petThumbnail->SetActive(true);
        _petThumbnail->PresentBuildingReward(*reward, 1);
    } else {
        RenderRig(reward, art);
    }
}

void SeasonButton::RenderByCategory(const RewardPtr& reward, SeasonRewardArt art) {
    Log::Info("<color=green>Rendering Reward Category {} {}</color>", EnumName(reward->category), reward->name);
    // Stands in while art loads. Cases that draw at once remove it again with ResetUIState.
    if (art != SeasonRewardArt::Avatar) ShowSeasonIcon();
    switch (art) {
    case SeasonRewardArt::Message:
        ResetUIState(TierCompleted());
        Log::Info("<color=yellow>Handling Avatar Message Rendering</color>");
        return ShowSeasonMessage(*_messageThumbnail, *reward);
    case SeasonRewardArt::Avatar:
        ResetUIState(TierCompleted());
        Log::Info("<color=yellow>Handling Avatar Rendering</color>");
        _avatarThumbnail->SetActive(true);
        return _avatarThumbnail->ChangeAvatarFromReward(*reward);
    case SeasonRewardArt::Troop:
    case SeasonRewardArt::Building: return RenderRig(reward, art);
    case SeasonRewardArt::World:
        Log::Info("<color=yellow>Handling World Rendering</color>");
        if (!reward->assetConfig) {
            Log::Error("No assetConfig for this reward {}", reward->name);
            return ShowPicture(reward);
        }
        return AssetController::GetSpriteById(
            reward->assetConfig->assetId,
            WhileAlive([this, reward](const SpritePtr& sprite, const AssetConfigPtr& config) {
                // Clears the season's icon, and whatever another reward drew while this sprite was
                // loading.
                ResetUIState(TierCompleted());
                // A missing sprite or the loading placeholder counts as no art.
                if (!sprite || sprite == AssetController::LoadingSprite()) return ShowPicture(reward);
                // Kept on the shared reward, so the next turn asks with the config that came with
                // the sprite.
                reward->assetConfig = config;
                ShowSprite(sprite);
            }),
            reward->assetConfig);
    case SeasonRewardArt::Pet:
        ResetUIState(TierCompleted());
        _petThumbnail->SetActive(true);
        return _petThumbnail->PresentPetReward(reward->id);
    default: return ShowPicture(reward);
    }
}

void SeasonButton::RenderRig(const RewardPtr& reward, SeasonRewardArt art) {
    // Built before the load starts and handed to it. The views are cleared first, then either the
    // rig or the fallback picture is shown, so a late answer replaces what is there completely.
    const auto arrive = WhileAlive([this, reward, art](const SkeletonDataPtr& data, const AssetConfigPtr& config) {
        ResetUIState(TierCompleted());
        if (!data || data == AssetController::LoadingAsset()) return ShowPicture(reward);
        reward->assetConfig = config;
        _graphicParent->SetActive(true);
        _graphic->Show(data);
        // The skin goes on after Show, since it belongs to the skeleton just put in place.
        _graphic->GetSkeleton().SetSkin(SeasonRigSkin(config));
        if (art == SeasonRewardArt::Decoration) Log::Info("<color=green>Graphic? {}</color>", config->assetId);
    });
    if (art == SeasonRewardArt::Decoration && reward->assetConfig) ShowSeasonIcon();
    // False means that no callback can be relied on to draw, so the picture is shown now.
    if (!LoadSeasonRewardRig(*reward, art, arrive)) ShowPicture(reward);
}

void SeasonButton::ShowPicture(const RewardPtr& reward) {
    const std::string icon = reward->GetThumb();
    if (icon.empty()) {
        // A reward without a picture of its own, such as a box, is drawn by the item thumbnail.
        _defaultReward->SetActive(false);
        _petThumbnail->SetActive(true);
        return _petThumbnail->SetInfoFromReward(reward, 1);
    }
    _defaultReward->SetIcon(icon);
    _defaultReward->SetActive(true);
    // Fitted after the icon is set, because the natural size is that of the new picture.
    _defaultReward->SetSize(FitSeasonPicture(_defaultReward->NaturalSize(), DefaultRewardSize, PictureMargin));
}

void SeasonButton::ShowSprite(const SpritePtr& sprite) {
    // The same order as in ShowPicture: picture first, then the size worked out from it.
    _defaultReward->SetSprite(sprite);
    _defaultReward->SetActive(true);
    _defaultReward->SetSize(FitSeasonPicture(_defaultReward->NaturalSize(), DefaultRewardSize, PictureMargin));
}

Routine SeasonButton::Alternate() {
    // With fewer than two kinds of reward there is nothing to switch, so the loop looks again each
    // frame and picks up a later refresh. Both lists are checked without a wait before the bonus
    // reward is read, which keeps front() valid. A full turn takes two waits of three seconds.
    for (;;) {
        if (bonusRewards.empty() || standardRewards.empty()) {
            co_await NextFrame();
            continue;
        }
        RenderRewardInSeasonButton(bonusRewards.front());
        co_await WaitSeconds(_seasonRewardSwitchTime);
        // A refresh during the wait may have left the tier without a standard reward.
        if (standardRewards.empty()) continue;
        RenderRewardInSeasonButton(standardRewards.front());
        co_await WaitSeconds(_seasonRewardSwitchTime);
    }
}
