/*
 * Goes back to the gift before each new picture, which removes what an earlier notice drew and
 * leaves something to see if the template is missing.
 */
#include "core/notices/NoticeFrame.h"

#include "core/windows/WindowRoles.h"
#include "engine/runtime/Templates.h"

void NoticeFrame::ShowGift() {
    GetObject().DestroyChildren();
    SetIcon("gift");
}

Ref<NoticePicture> NoticeFrame::NewPicture() {
    ShowGift();
    if (!Templates::Exists("NoticePicture")) return {};
    SetIcon("");
    return Templates::Create<NoticePicture>("NoticePicture", &GetObject());
}
