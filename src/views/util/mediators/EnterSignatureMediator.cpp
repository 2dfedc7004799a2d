#include "views/util/mediators/EnterSignatureMediator.h"

#include "utils/SaveImageUtil.h"

QImage EnterSignatureMediator::signature() const {
    const auto property = viewData<EnterSignatureData>().property;
    return property ? *property : QImage();
}

void EnterSignatureMediator::complete(QImage drawing, bool hasStrokes) {
    // A blank page with a time stamp would pass for a signature.
    const auto property = viewData<EnterSignatureData>().property;
    if (property && hasStrokes)
        *property = SaveImageUtil::addTimestampToBitmapData(drawing, _clock);
    ViewMediatorBase::onHomeButton_clickHandler();
}
