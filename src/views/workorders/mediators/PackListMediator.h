#pragma once

#include "views/components/ChoiceModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowModel.h"

/// The portal has no items to pack yet, so the list stays empty.
class PackListMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* items MEMBER _items CONSTANT)
    Q_PROPERTY(ChoiceModel* quantities MEMBER _quantities CONSTANT)
public:
    explicit PackListMediator(MediatorContext& context) : ViewMediatorBase(context) {}

private:
    RowModel* _items = new RowModel(this);
    ChoiceModel* _quantities = new ChoiceModel(this);
};
