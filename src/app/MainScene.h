#pragma once

/// Registers "MainScene": the base, and every controller that lives as long as it.
void RegisterMainScene();
