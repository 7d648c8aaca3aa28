#pragma once

#include "core/Config.h"
#include "core/RegisterCore.h"
#include "core/windows/UIManager.h"
#include "driver/Driver.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/runtime/Templates.h"
#include "state/ServerBoot.h"
#include "support/LogWatch.h"
#include "support/ScriptedPeer.h"
#include "telemetry/AnalyticsDispatcher.h"

#include <gmock/gmock.h>

/// The transports between a scripted peer, a window manager and a recording analytics provider.
struct NetTest : testing::Test {
    static constexpr auto ExpiredText = "Your session has expired. Please log in again.";

    struct Recorder : Brimwold::Analytics::IAnalyticsProvider {
        using Progression = Brimwold::Analytics::ProgressionEventType;

        explicit Recorder(std::vector<std::string>& events) : events(events) {}
        void Init(Brimwold::EnvironmentTypes) override {}
        void SetCustomId(const std::string&) override {}
        void SendProgressionEvent(Progression, const std::string&, const Json&) override {}
        void SendEvent(const std::string& key, const Json& properties) override {
            events.push_back(key + ToText(properties));
        }
        void SendErrorEvent(const std::string&, Brimwold::Analytics::SeverityLevel, const std::string& text) override {
            events.push_back(text);
        }

        std::vector<std::string>& events;
    };

    NetTest() {
        driver.Watch(peer);
        Config::Load(ToText({{"api", peer.Url()}, {"log", peer.Url()}, {"education_key", "school-key"}}));
        AnalyticsDispatcher::AddProvider(std::make_unique<Recorder>(analytics));
        RegisterCore(ServerBoot());
    }

    static void EnterBase() { Object::Create("Base", &Object::Root())->Add<UIManager>(); }
    static std::string Token(std::int64_t expiry) {
        return "JWT h." + Base64UrlEncode(ToText({{"exp", expiry}})) + ".s";
    }
    long ExpiredDialogs() const { return std::ranges::count(driver.Texts(), ExpiredText); }

    std::vector<std::string> analytics;
    ScriptedPeer peer;
    Driver driver;
};
