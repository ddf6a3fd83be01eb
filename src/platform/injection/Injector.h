#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

/// Knows what stands behind each interface, and builds objects by handing their constructors a reference to whatever
/// each parameter's type is bound to. A class that it builds has one constructor, with reference parameters only.
class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// Lets go of what it holds, the latest first, so that everything outlives its users.
    ~Injector();

    /// Binds an object that lives elsewhere and outlives its users. Like every binding, it replaces an earlier one.
    template <class Interface>
    void mapValue(std::type_identity_t<Interface>& object) {
        bind(typeid(Interface), [&object] { return static_cast<void*>(&object); });
    }

    /// Binds an object and keeps it for as long as the injector lives.
    template <class Interface>
    void mapValue(std::shared_ptr<std::type_identity_t<Interface>> object) {
        mapValue<Interface>(keep(std::move(object)));
    }

    /// Binds one instance of `Implementation`, built when first asked for.
    template <class Interface, std::derived_from<Interface> Implementation = Interface>
    void mapSingleton() {
        bind(typeid(Interface), [this, instance = static_cast<Interface*>(nullptr)]() mutable {
            if (instance == nullptr) {
                instance = &keep(create<Implementation>());
            }
            return static_cast<void*>(instance);
        });
    }

    template <class Interface>
    [[nodiscard]] bool hasMapping() const {
        return _bindings.contains(typeid(Interface));
    }

    /// Throws `std::logic_error` if nothing is bound.
    template <class Interface>
    [[nodiscard]] Interface& get() {
        return *static_cast<Interface*>(resolve(typeid(Interface)));
    }

    /// A new `T`, with its constructor's dependencies supplied.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> create() {
        return createWith<T>();
    }

    /// Keeps an object for as long as the injector lives, without binding it.
    template <class T>
    T& keep(std::shared_ptr<T> object) {
        _kept.push_back(object);
        return *object;
    }

private:
    static constexpr std::size_t MAXIMUM_DEPENDENCIES = 16;

    /// Converts to a reference to any bound type except `T`, whose copy constructor must not match.
    template <class T>
    struct Dependency {
        Injector& injector;

        template <class Interface>
            requires(!std::same_as<std::remove_cv_t<Interface>, T>)
        operator Interface&() const {
            return injector.get<std::remove_cv_t<Interface>>();
        }
    };

    template <class T, class... Dependencies>
    std::shared_ptr<T> createWith() {
        if constexpr (std::is_constructible_v<T, Dependencies...>) {
            return std::make_shared<T>(Dependencies{*this}...);
        } else if constexpr (sizeof...(Dependencies) < MAXIMUM_DEPENDENCIES) {
            return createWith<T, Dependencies..., Dependency<T>>();
        } else {
            static_assert(sizeof(T) == 0, "The class is abstract, or has no constructor that takes only references");
        }
    }

    void bind(std::type_index type, std::function<void*()> provider);
    void* resolve(std::type_index type);

    std::map<std::type_index, std::function<void*()>> _bindings;
    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace platform
