#pragma once

/// Registers "MainScene" and the templates of everything that stands on the base.
void RegisterScene();
