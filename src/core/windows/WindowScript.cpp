#include "core/windows/WindowScript.h"

#include "core/windows/UIManager.h"

void WindowScript::OnAttach() {
    if (const Ref<Object> close = GetObject().Find("Close"); close && close->Parent() == &GetObject())
        close->GetOrAdd<Button>()->OnClick.Add(this, &WindowScript::Close);
}

void WindowScript::Close() {
    if (!IsAlive()) return;
    // Destroyed first, so that whatever the closing sets off can open a window of the same kind.
    Destroy();
    if (isMenu) UIManager::MenuClosed();
}

void WindowScript::SetDrawOrder(int drawOrder) {
    drawOrder == -1 ? GetObject().SetAsLastSibling() : GetObject().SetSiblingIndex(drawOrder);
}
