#include "views/util/mediators/EnterTextMediator.h"

void EnterTextMediator::complete() {
    _save();
    ViewMediatorBase::onHomeButton_clickHandler();
}

void EnterTextMediator::setViewOnce() {
    if (const auto property = viewData<EnterTextData>().property)
        _text = *property;
}

void EnterTextMediator::_save() const {
    // Empty and not null: the owner tells a text that was left blank from one that was never opened.
    if (const auto property = viewData<EnterTextData>().property)
        *property = _text.trimmed().isEmpty() ? QString("") : _text.trimmed();
}
