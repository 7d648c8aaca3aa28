#pragma once

#include "core/Config.h"
#include "core/GameRun.h"
#include "core/PlayReports.h"
#include "core/RegisterCore.h"
#include "core/windows/UIManager.h"
#include "driver/Driver.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/runtime/Templates.h"
#include "state/ServerBoot.h"
#include "support/LogWatch.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

/// The transports between a scripted peer, a window manager and a recorder of what they report.
struct NetTest : testing::Test {
    static constexpr auto ExpiredText = "Your session has expired. Please log in again.";

    /// Notes what the transports report, as the analytics would word it.
    struct Recorder : PlayReports {
        explicit Recorder(std::vector<std::string>& events) : events(events) {}
        void RequestFailed(const std::string& endpoint, const std::string& verb, int status) const override {
            events.push_back("APIFail" +
                             ToText({{"endpointName", endpoint}, {"requestMethod", verb}, {"ErrorCode", status}}));
        }
        void TokenRefused(const std::string& problem) const override { events.push_back(problem); }

        std::vector<std::string>& events;
    };

    NetTest() {
        driver.Watch(peer);
        Config::Load(ToText({{"api", peer.Url()}, {"log", peer.Url()}, {"education_key", "school-key"}}));
        PlayReports::Use(recorder);
        RegisterCore(ServerBoot());
    }

    static void EnterBase() { Object::Create("Base", &Object::Root())->Add<UIManager>(); }
    static std::string Token(std::int64_t expiry) {
        return "JWT h." + Base64UrlEncode(ToText({{"exp", expiry}})) + ".s";
    }
    long ExpiredDialogs() const { return std::ranges::count(driver.Texts(), ExpiredText); }

    /// First, as the game makes it, so that it outlasts everything that answers late.
    GameRun run;
    std::vector<std::string> analytics;
    const Recorder recorder{analytics};
    ScriptedPeer peer;
    Driver driver;
};
