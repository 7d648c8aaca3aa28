#pragma once

/// Adds the analytics providers and starts the remote log. The configuration must be loaded.
void RegisterTelemetry();
