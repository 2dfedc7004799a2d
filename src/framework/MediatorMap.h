#pragma once

#include "framework/Injector.h"
#include "framework/Mediator.h"

#include <QHash>
#include <QString>

/// Knows which mediator belongs to which view, by the view's name.
class MediatorMap {
public:
    explicit MediatorMap(Injector& injector) : _injector(injector) {}

    template <std::derived_from<Mediator> ViewMediator>
    void map(const QString& view) {
        _factories.insert(
            view, [](Injector& injector) -> std::unique_ptr<Mediator> { return injector.create<ViewMediator>(); });
    }

    /// A new mediator for the view, or none when the view is not mapped.
    std::unique_ptr<Mediator> createMediator(const QString& view) const {
        const Factory factory = _factories.value(view);
        return factory ? factory(_injector) : nullptr;
    }

private:
    using Factory = std::unique_ptr<Mediator> (*)(Injector&);

    Injector& _injector;
    QHash<QString, Factory> _factories;
};
