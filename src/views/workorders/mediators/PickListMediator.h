#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowModel.h"

/// The portal has no items to pick yet, so the list stays empty.
class PickListMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* items MEMBER _items CONSTANT)
public:
    explicit PickListMediator(MediatorContext& context) : ViewMediatorBase(context) {}

private:
    RowModel* _items = new RowModel(this);
};
