#pragma once

#include "records/Common.h"

/// Requests of the guidance to the HUD, a part of the signed-in game's Session. They last as long as the HUD does: each
/// new HUD starts them afresh. The shop opens on `presetCategory`, and sells only `restrictedItem` unless that is -1.
struct HudState {
    Common::ShopCategory presetCategory = Common::ShopCategory::None;
    int restrictedItem = -1;
    bool showQuestionArrow = false;
    bool showAddArrow = false;
};

/// The unread letters of the signed-in game: the mailbox counts them, and the HUD's badge shows them, also on a HUD
/// built anew. Unlike HudState, it lasts the whole sign-in.
struct MailboxCount {
    int unreadMessageCount = 0;
};
