#pragma once

class BootServices;
struct FeatureAnswers;

/// Registers the splash, the boot scene and the windows that every feature shares. The windows read `answers` as they
/// are made; without, no feature answers.
void RegisterCore(const BootServices& services, const FeatureAnswers* answers = nullptr);
