// Downloading and reading the catalogues.

#include "api/BaseView.h"
#include "api/PlayerMetrics.h"
#include "core/Config.h"
#include "core/GameRun.h"
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "engine/bundles/BundleLoader.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"
#include "records/CatalogueFields.h"
#include "state/assets/AssetController.h"
#include "state/catalogue/Items.h"

// Reflection sees only the members named in these lists. A field added to one of the structs stays
// invisible to code that walks the described members until it is listed here too.
BOOST_DESCRIBE_STRUCT(AvatarItemsCollection::ItemData, (),
                      (id, numID, name, thumb, messageBG, itemType, description, price, costResource))
BOOST_DESCRIBE_STRUCT(CatalogueNotification, (),
                      (title, desc, btnString, thumb, SkeletonData, SkeletonScale, SkeletonPos, Skin, action,
                       DisplayAvatar, AvatarBody, AvatarHead, DisplayTroopSkin, skinId, isSeason))
BOOST_DESCRIBE_STRUCT(AvatarItemsCollection, (), (list, notifications))

namespace {

// Serves both as the key for the hash lookup and as the last part of the download address, so the
// two must agree.
constexpr auto BundleName = "itemdata2";

/// The load that is under way, and the news that it has brought, as a part of the run: the load comes before the
/// profile that makes the signed-in game. The sign-out gives up both.
struct Loading {
    /// Owns the callbacks of the load.
    std::optional<Owner> callbacks;
    /// What the load opens once it has the catalogues, or leaves when the player gives up.
    Ref<BaseView> base;
    // A copy of the catalogue's notifications, filled by LoadNotifications and emptied by
    // UnloadAssetBundle.
    std::vector<AvatarItemsCollection::Notification> news;
    bool showNews = false;
};

/// Gives the text of a catalogue by its name; empty when there is none.
using Source = std::function<std::string(const std::string& name)>;

// Logs a failed read and leaves its weight to the caller: TakeCatalogues stops without buildings
// but goes on with an empty collection for the other two.
template <class Catalogue>
std::optional<Catalogue> Read(const Source& source, const std::string& name) {
    std::string problem;
    auto catalogue = ReadText<Catalogue>(source(name), JsonStyle::Typed, &problem);
    if (!catalogue) Log::Error("{} is missing!{}{}", name, problem.empty() ? "" : " ", problem);
    return catalogue;
}

/// False without buildings: a base loaded then would lose everything that the catalogue does not know.
bool TakeCatalogues(const Source& source) {
    UIController::SetLoadingText("Setting items...");
    auto buildings = Read<ItemsCollection>(source, "ItemsCollection");
    // Checked before anything is handed to Items, so a refused load leaves the catalogues as they
    // were.
    if (!buildings || buildings->list.empty()) return false;
    UIController::SetLoadingText("Loading Items...");
    Items::LoadItems(std::move(*buildings));
    UIController::SetLoadingText("Loading Figments...");
    Items::LoadTroops(Read<TroopCollection>(source, "TroopCollection").value_or(TroopCollection{}));
    UIController::SetLoadingText("Loading Heroes...");
    Items::LoadAvatarItems(
        Read<AvatarItemsCollection>(source, "AvatarItemsCollection").value_or(AvatarItemsCollection{}));
    return true;
}

// Looked up at the moment of use, so a callback gets the base of the latest load. Null when there
// is no run or no base was given.
Ref<BaseView> LoadingBase() {
    const auto* loading = GameRun::CurrentPart<Loading>();
    return loading ? loading->base : nullptr;
}

// The first choice starts the whole load again with the same base, manifest included. The second
// logs out, if the base still exists.
void OfferRetry() {
    UIController::doneLoading();
    UIManager::ShowConfirm(
        "We couldn't find your figments. Check your internet connection! Try again?",
        [] { Items::LoadItemAssetBundle(LoadingBase()); },
        [] {
            if (auto* base = LoadingBase().Get()) base->Logout(false, "");
        });
}

void FinishLoad(const BundleResult& result, bool wasCached) {
    if (!result.bundle) Log::Warning("{}", result.error);
    // Dereferences the bundle, so it must not be called without one. The check below tests the
    // bundle first and short-circuits.
    const auto fromBundle = [&](const std::string& name) {
        const auto* entry = result.bundle->Find(name);
        return entry ? entry->data : "";
    };
    if (!result.bundle || !TakeCatalogues(fromBundle)) return OfferRetry();

    UIController::SetLoadingText("Loading Notifications...");
    // Has to follow TakeCatalogues, because the notifications are copied out of the avatar items.
    Items::LoadNotifications(wasCached);
    if (auto* run = PlayerMetrics::Run()) run->AssetLoadTime = Time::RealSinceStartup();
    UIController::SetLoadingText("Entering Haven Mode...");
    if (auto* base = LoadingBase().Get()) base->EnterNormalMode();
}

void Download(bool hasManifest) {
    const auto hash = hasManifest ? AssetController::GetHash(BundleName) : std::nullopt;
    // Without a manifest, or with one that does not know the bundle, there is no hash to load by,
    // so the player is asked instead.
    if (!hash) return OfferRetry();
    // Asked before the load starts, so that the answer describes the state before this download.
    const bool cached = BundleLoader::IsCached(*hash);
    Log::Info("HASH for {} {} is Cached? {}", BundleName, *hash, cached);
    UIController::SetLoadingText(cached ? "Growing new figments..." : "Gathering figments...");
    auto* loading = GameRun::CurrentPart<Loading>();
    // The owner is missing before a load and after UnloadAssetBundle, and the optional must not be
    // dereferenced then.
    if (!loading || !loading->callbacks) return;
    BundleLoader::Load(
        Config::GetAssetBundleRoot() + BundleName, *hash,
        loading->callbacks->WhileAlive([cached](const BundleResult& result) { FinishLoad(result, cached); }));
}

} // namespace

void Items::LoadItemAssetBundle(Ref<BaseView> base) {
    auto* loading = GameRun::CurrentPart<Loading>();
    if (!loading) return Log::Warning("The catalogues are loaded once the game has started");
    loading->base = std::move(base);
    UIController::SetLoadingText("Finding figments...");
    // A fresh manifest, because the server only has the newest version of each bundle.
    AssetController::PreLoad(loading->callbacks.emplace().WhileAlive(Download));
}

// Takes the same three catalogues from local files, for example
// content/catalogues/TroopCollection.json. A file that cannot be read gives empty text.
void Items::Initialize() {
    TakeCatalogues([](const std::string& name) {
        return ReadFile(Application::SharedFolder() / "content/catalogues" / (name + ".json")).value_or("");
    });
}

void Items::UnloadAssetBundle() {
    auto* loading = GameRun::CurrentPart<Loading>();
    if (!loading) return;
    loading->callbacks.reset();
    loading->news.clear();
    loading->showNews = false;
}

void Items::LoadNotifications(bool newAssetBundle) {
    auto* loading = GameRun::CurrentPart<Loading>();
    if (!loading) return;
    loading->showNews = newAssetBundle || Config::ShowNotifs();
    loading->news = loading->showNews ? AllAvatarItems().notifications : decltype(loading->news){};
}

// The news is handed out once per load: with two entries the first call returns the front one, and
// the next returns nothing. The empty list is tested before the exchange, so the flag is not used
// up when there is nothing to show.
std::optional<AvatarItemsCollection::Notification> Items::TakeNotification() {
    auto* loading = GameRun::CurrentPart<Loading>();
    if (!loading || loading->news.empty() || !std::exchange(loading->showNews, false)) return std::nullopt;
    return loading->news.front();
}
