#pragma once

#include "core/windows/UIManager.h"

/// Joins the game to the mailbox service.
// TODO(social): the unread count, automatic claims and the mailbox window.
class MailboxManager {
public:
    static inline int unreadMessageCount = 0;
    static inline Event<int> OnMailcountUpdated;

    static void Open(int /*educationUserId*/) { UIManager::Open("MailboxWindow"); }
};
