#pragma once

#include "framework/MediatorMap.h"

#include <QQmlEngine>

/// The QML engine, which also knows how to make a view and its mediator from the view's name.
class ViewEngine : public QQmlEngine {
    Q_OBJECT
public:
    explicit ViewEngine(const MediatorMap& mediatorMap);

    const MediatorMap& mediatorMap() const { return _mediatorMap; }

    /// Builds a type of the module Dravlin.Views, or the file at an address given without its ".qml".
    /// Gives none, and a warning, when it cannot be loaded.
    std::unique_ptr<QObject> createView(const QString& name, const QVariantMap& properties);

private:
    const MediatorMap& _mediatorMap;
    QHash<QString, QQmlComponent*> _components;
};
