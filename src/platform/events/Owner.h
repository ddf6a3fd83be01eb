#pragma once

#include <memory>
#include <utility>

namespace platform {

/// The base of everything that listens, waits or requests. Whatever is registered for an owner ends with it.
///
/// An owner may live anywhere. One that is held by `shared_ptr` is also kept alive while one of its callbacks runs, so
/// that the callback may cause the owner's own removal.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Ends every listener, timer and request registered for this owner so far. It may register new ones afterwards.
    void cancelCallbacks() { _lifetime.reset(); }

    /// Keeps a shared owner alive for as long as the result is held. Empty for any other owner.
    [[nodiscard]] std::shared_ptr<const Owner> keepAlive() const { return weak_from_this().lock(); }

private:
    friend class OwnerRef;

    mutable std::shared_ptr<const Owner*> _lifetime;
};

/// The shared pointer that holds `object`, with the object's own type. Not for use in a constructor.
template <class T>
[[nodiscard]] std::shared_ptr<T> sharedFrom(T* object) {
    return {object->shared_from_this(), object};
}

/// What a stored callback remembers of its owner: whether it may still be called.
class OwnerRef {
public:
    OwnerRef() = default;

    explicit OwnerRef(const Owner& owner) {
        if (!owner._lifetime) {
            owner._lifetime = std::make_shared<const Owner*>(&owner);
        }
        _lifetime = owner._lifetime;
    }

    [[nodiscard]] bool isAlive() const { return !_lifetime.expired(); }
    [[nodiscard]] bool is(const Owner& owner) const { return get() == &owner; }

    /// Calls `function` unless the owner has ended, and keeps the owner alive meanwhile.
    template <class Function, class... Arguments>
    void call(Function&& function, Arguments&&... arguments) const {
        if (const Owner* owner = get()) {
            const auto alive = owner->keepAlive();
            std::forward<Function>(function)(std::forward<Arguments>(arguments)...);
        }
    }

private:
    [[nodiscard]] const Owner* get() const {
        const auto lifetime = _lifetime.lock();
        return lifetime ? *lifetime : nullptr;
    }

    std::weak_ptr<const Owner*> _lifetime;
};

}  // namespace platform
