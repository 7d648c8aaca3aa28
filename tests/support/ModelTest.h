#pragma once

#include "api/BaseView.h"
#include "api/Player.h"
#include "api/Scene.h"
#include "core/Config.h"
#include "core/GameRun.h"
#include "core/RegisterCore.h"
#include "core/windows/UIManager.h"
#include "driver/Driver.h"
#include "engine/json/Json.h"
#include "net/APIUtils.h"
#include "state/DataBaseManager.h"
#include "state/ServerBoot.h"
#include "state/catalogue/Items.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

/// Stands in for the base scene, and notes what it is asked to do. Like the base, it is handed to each game that a
/// sign-in makes.
struct FakeBase : Owner, BaseView {
    FakeBase() {
        Player::OnSessionMade().Add(this, [this](Session& session) { HandTo(session, this); });
    }

    void EnterNormalMode() override { calls.push_back("home"); }
    void Logout(bool, const std::string& message) override {
        calls.push_back("logout: " + message);
        Player::Logout();
    }
    void UpdateAttacksAndDefenses() override {}
    void UpdateFriendReqAlert() override {}
    void TrainTroop(int itemId, const std::string&) override { calls.push_back(fmt::format("train {}", itemId)); }
    void LoadPets() override { calls.push_back("pets"); }
    void ShowCorrectIndicators() override {}
    void SetTimeBoostUI() override {}
    void ConsumeConvertedVevada(int amount) override { calls.push_back(fmt::format("spend {}", amount)); }

    std::vector<std::string> calls;
};

/// The models with the real catalogues and dialogs, but no base scene, talking to a scripted peer.
class ModelTest : public testing::Test {
protected:
    explicit ModelTest(std::optional<int> serverPort = std::nullopt) : peer(serverPort) {
        driver.Watch(peer);
        Config::Load(ToText({{"api", peer.Url()}, {"platform", peer.Url()}, {"education", peer.Url()}}));
        RegisterCore(ServerBoot());
        Object::Create("Base")->Add<UIManager>();
        Items::Initialize();
    }

    /// Long enough for any chain of requests that are not held.
    void Settle() { driver.Wait(0.25f); }

    /// As "Ada", with these members in place of the profile's and the base's own.
    void SignIn(const Json& baseMembers = Json::object(), const Json& profileMembers = Json::object()) {
        Json profile{{"_id", "p1"}, {"username", "Ada"}, {"tutorialStep", -1}};
        Json stored{{"_id", "s1"}, {"buildings", Json::array({{{"instanceId", 1}, {"itemId", 2496}}})}};
        profile.update(profileMembers);
        stored.update(baseMembers);
        peer.On("GET /player", {.body = ToText(profile)});
        peer.On("GET /scene/default", {.body = ToText(stored)});
        peer.On("PUT /scene/*", {.body = "{}"});
        SignInWith("JWT ada");
    }

    void SignInWith(const std::string& token) {
        APIUtils::setCurrentAuthToken(token);
        Player::Init([](bool, int) {});
        Settle();
        ASSERT_TRUE(Player::Read().loggedIn);
        ASSERT_TRUE(LoadBase());
    }

    bool LoadBase() {
        const auto loaded = std::make_shared<bool>();
        Scene::GetScene([loaded](bool success, int) { *loaded = success; });
        Settle();
        return *loaded;
    }

    /// The bodies of the requests that have arrived for a route.
    std::vector<Json> Bodies(std::string_view route) const {
        std::vector<Json> bodies;
        for (const auto& request : peer.Requests(route)) bodies.push_back(ParseObject(request.body));
        return bodies;
    }

    /// First, as the game makes it, so that it outlasts everything that answers late.
    GameRun run;
    ScriptedPeer peer;
    Driver driver;
    FakeBase base;
};
