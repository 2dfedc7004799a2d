#include "views/forms/mediators/ItemFormMediator.h"

#include "utils/VibratorUtil.h"
#include "views/device/ScannerUtil.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"

namespace {

constexpr qsizetype UPC_A_LENGTH = 12;

/// A code may carry more than the UPC: a leading zero, a prefix, a check digit.
bool carries(const QString& code, const QString& upc) {
    // An EAN-13 that begins with 0 has the very bars of a UPC-A, and is read as that, without the zero.
    const QString whole = code.size() == UPC_A_LENGTH ? '0' + code : code;
    return !upc.isEmpty() && whole.contains(upc);
}

} // namespace

void ItemFormMediator::setViewOnce() {
    rows->insert(0, int(items().size()));
}

void ItemFormMediator::scan() {
    scanner.startScanner(scanOptions(), this, [this](const QString& code) {
        vibrator.vibrate(VibratorUtil::SHORT);
        _afterScan(code);
    });
}

ScanOptions ItemFormMediator::scanOptions() const {
    return ScannerUtil::createOptions(true);
}

const QList<FormItemPtr>& ItemFormMediator::items() const {
    return form->formItems;
}

void ItemFormMediator::showMessage(const QString& message) {
    _message = message;
    emit changed();
}

void ItemFormMediator::_afterScan(const QString& code) {
    if (items().isEmpty())
        return;

    QList<int> matches;
    for (int row = 0; row < items().size(); ++row) {
        if (carries(code, items()[row]->upc))
            matches << row;
    }

    if (matches.size() == 1) {
        choose(matches.constFirst());
    } else {
        showMessage((matches.isEmpty() ? "No UPC was found for " : "Multiple UPCs were found for ") + code +
                    ". Please try again or just select your item directly.");
    }
}
