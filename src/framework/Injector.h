#pragma once

#include <QtGlobal>

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

/// Owns the single instances and fills in constructor references with them.
class Injector {
public:
    Injector() = default;
    ~Injector();
    Q_DISABLE_COPY_MOVE(Injector)

    /// One `Implementation` answers every request for a `T`. It is made at the first request.
    template <class T, std::derived_from<T> Implementation = T>
    void mapSingleton() {
        _bindings[typeid(T)] = {.make = [this] { return std::shared_ptr<T>(create<Implementation>()); }};
    }

    /// An object that somebody else owns answers every request for a `T`.
    template <class T>
    void mapValue(std::type_identity_t<T>& value) {
        _bindings[typeid(T)] = {.instance = &value};
    }

    template <class T>
    T& get() {
        return *static_cast<T*>(_get(typeid(T)));
    }

    /// Makes a new `T`, handing its shortest constructor (or each member of an aggregate) a single instance.
    template <class T, class... Found>
    std::unique_ptr<T> create() {
        static_assert(sizeof...(Found) <= MAX_DEPENDENCIES, "No constructor takes only references");
        if constexpr (requires { T{std::declval<Found>()...}; })
            return std::unique_ptr<T>(new T{Found{*this}...});
        else
            return create<T, Found..., Dependency<T>>();
    }

private:
    static constexpr std::size_t MAX_DEPENDENCIES = 20;

    /// Turns into whichever reference the constructor asks for, short of a copy of the object being made.
    template <class Made>
    struct Dependency {
        Injector& injector;

        template <class T>
            requires(!std::same_as<std::remove_cv_t<T>, Made>)
        operator T&() const {
            return injector.get<std::remove_cv_t<T>>();
        }
    };

    struct Binding {
        std::function<std::shared_ptr<void>()> make;
        void* instance = nullptr;
        bool making = false;
    };

    void* _get(std::type_index type);

    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
};
