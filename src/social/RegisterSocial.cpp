#include "social/RegisterSocial.h"

#include "engine/runtime/Templates.h"
#include "social/mailbox/MailboxManager.h"
#include "social/mailbox/MailboxWindow.h"

void RegisterSocial() {
    using Templates::Register;
    Register<MailboxWindow>("MailboxWindow", "social/mailbox/MailboxWindow.qml");
    Register<MessageEntry>("MailboxRow", "social/mailbox/MailboxRow.qml");
    MailboxManager::Register();
}
