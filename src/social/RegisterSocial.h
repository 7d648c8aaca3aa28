#pragma once

/// The social windows' templates, and the mailbox's listeners.
void RegisterSocial();
