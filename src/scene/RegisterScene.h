#pragma once

/// Registers the templates of everything that stands on the base.
void RegisterScene();
