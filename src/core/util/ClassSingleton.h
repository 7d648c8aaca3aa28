#pragma once

#include "engine/runtime/Component.h"

/// The base of a component that must exist once. The first to wake wins; a later one destroys its own object. A class
/// that overrides Awake calls this one first.
template <class T>
class ClassSingleton : public Component {
public:
    static Ref<T> getInstance() { return instance; }

protected:
    void Awake() override {
        if (instance)
            Destroy();
        else
            instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance;
};
