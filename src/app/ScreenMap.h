#pragma once

#include "framework/Context.h"
#include "framework/UncaughtErrors.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/navigation/ScreenTable.h"

/// Fills the mediator map and the router's table together, a line for each screen.
class ScreenMap {
public:
    explicit ScreenMap(Context& context)
        : _mediatorMap(context.mediatorMap), _table(context.injector.get<ScreenTable>()) {}

    /// Pairs a view with its mediator, and has each of `titles` open it. A tab has no title.
    template <std::derived_from<ViewMediatorBase> ScreenMediator>
    void map(const QString& view, const QStringList& titles = {}) {
        _mediatorMap.map<Guarded<ScreenMediator>>(view);
        for (const QString& title : titles)
            _table.views.insert(title, view);
    }

private:
    /// Stops what an invokable throws before it unwinds through the QML engine that called it.
    template <class ScreenMediator>
    struct Guarded final : ScreenMediator {
        using ScreenMediator::ScreenMediator;

        int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
            int unhandledId = -1;
            stopUncaughtErrors([&] { unhandledId = ScreenMediator::qt_metacall(call, id, arguments); });
            return unhandledId;
        }
    };

    MediatorMap& _mediatorMap;
    ScreenTable& _table;
};
