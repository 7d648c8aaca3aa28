#pragma once

#include "core/windows/WindowScript.h"

/// Keeps taps from the base while a question is on its way. The question flow closes it.
class LoadingWindowScript : public WindowScript {
public:
    static inline Ref<LoadingWindowScript> instance;

private:
    void Awake() override { instance = this; }
};
