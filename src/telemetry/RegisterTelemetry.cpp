#include "telemetry/RegisterTelemetry.h"

#include "engine/runtime/Templates.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "telemetry/RemoteLogSetup.h"
#include "telemetry/providers/EngineAnalyticsProvider.h"
#include "telemetry/providers/GameMetricsProvider.h"
#include "telemetry/survey/SurveyPanel.h"

void RegisterTelemetry() {
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::EngineAnalyticsProvider>());
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::GameMetricsProvider>());
    RemoteLogSetup::Initialize();
    Templates::Register<MainScene::Features::FeedbackSurvey::Presentation::SurveyPanel>(
        "FeedbackSurveyWindow", "telemetry/survey/SurveyPanel.qml");
}
