#pragma once

struct FeatureAnswers;

/// Registers "MainScene": the base, and every controller that lives as long as it. Its window manager opens by
/// `answers`, which must outlast the template.
void RegisterMainScene(const FeatureAnswers& answers);
