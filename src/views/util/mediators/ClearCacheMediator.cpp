#include "views/util/mediators/ClearCacheMediator.h"

#include "vos/ViewTitles.h"

void ClearCacheMediator::clear() {
    clearData();
    _result = "Complete";
    emit changed();
    callLater([this] { stateModel.popAll(ViewTitles::LOGIN_VIEW); });
}
