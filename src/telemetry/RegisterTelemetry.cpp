#include "telemetry/RegisterTelemetry.h"

#include "core/PlayReports.h"
#include "engine/runtime/Templates.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "telemetry/RemoteLogSetup.h"
#include "telemetry/providers/EngineAnalyticsProvider.h"
#include "telemetry/providers/GameMetricsProvider.h"
#include "telemetry/survey/SurveyPanel.h"

namespace {

/// Sends what the shared windows report as the game's analytics events.
class AnalyticsReports final : public PlayReports {
public:
    void ScreenVisited(const std::string& screen, const std::string& fromScreen) const override {
        AnalyticsController::ReportScreenVisit(screen, fromScreen);
    }
    void InfoScreenViewed(const std::string& screen) const override { AnalyticsController::InfoScreenViewed(screen); }
    void VideoClosed(bool forced) const override { AnalyticsController::CloseSinglePlayerVideo(forced); }
    void SaveFailed() const override { AnalyticsController::SaveError(); }
    void NoticeTapped(const std::string& kind, const std::string& reward) const override {
        AnalyticsController::ClickNotifAlert(kind, reward);
    }
    void WindowEvent(const std::string& windowId, const std::string& key) const override {
        AnalyticsDispatcher::TrackWindowEvent(windowId, key);
    }
};

const AnalyticsReports reports;

} // namespace

void RegisterTelemetry() {
    PlayReports::Use(reports);
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::EngineAnalyticsProvider>());
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::GameMetricsProvider>());
    RemoteLogSetup::Initialize();
    Templates::Register<MainScene::Features::FeedbackSurvey::Presentation::SurveyPanel>(
        "FeedbackSurveyWindow", "telemetry/survey/SurveyPanel.qml");
}
