#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

/// The part of an Owner that outlives it, so that handles can tell what became of it.
struct Lifetime {
    enum class Stage { Alive, Destroyed, Freed };
    Stage stage = Stage::Alive;

    bool IsAlive() const { return stage == Stage::Alive; }
};

[[noreturn]] void ThrowEmptyRef(bool wasSet, const std::type_info& handle);

/// A weak handle to an Owner, or to an interface that one implements. It tests as empty from the moment its target is
/// destroyed, can still be used until that frame ends, and throws when used later. T may be an incomplete type.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* owner) : target(owner), lifetime(owner ? owner->GetLifetime() : nullptr) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Usable()), lifetime(other.lifetime) {}

    explicit operator bool() const { return lifetime && lifetime->IsAlive(); }
    /// The target while it is alive, otherwise null.
    T* Get() const { return *this ? target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Usable()) ThrowEmptyRef(lifetime != nullptr, typeid(Ref));
        return target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.target = dynamic_cast<U*>(Usable());
        if (result.target) result.lifetime = lifetime;
        return result;
    }

    /// Handles are equal when they were made from the same target, whatever has become of it.
    bool operator==(const Ref& other) const { return lifetime == other.lifetime; }
    bool operator==(const T* other) const { return other ? Usable() == other : !*this; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    T* Usable() const { return lifetime && lifetime->stage != Lifetime::Stage::Freed ? target : nullptr; }

    T* target = nullptr;
    std::shared_ptr<Lifetime> lifetime;
};
