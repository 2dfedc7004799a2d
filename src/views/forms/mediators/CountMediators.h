/*
 * Four variants of CountFormMediator that inherit its constructor and its whole flow, and differ
 * only in the protected hooks they override.
 */
#pragma once

#include "views/device/ScannerUtil.h"
#include "views/forms/mediators/CountFormMediator.h"

// What sets the four count forms apart.

class OrderMediator : public CountFormMediator {
public:
    using CountFormMediator::CountFormMediator;

protected:
    // The picker of an uncounted item therefore opens with no value marked, instead of on the
    // lowest of its range.
    bool preselectsFirst() const override { return false; }
};

class InventoryMediator : public CountFormMediator {
public:
    using CountFormMediator::CountFormMediator;

protected:
    bool showsCategory() const override { return true; }
};

// Keeps the defaults: no category in the rows, and a picker that opens on its first value.
class OutOfStockMediator : public CountFormMediator {
public:
    using CountFormMediator::CountFormMediator;
};

class CreditsReturnsMediator : public CountFormMediator {
public:
    using CountFormMediator::CountFormMediator;

protected:
    bool showsCategory() const override { return true; }

    /// Reads every kind of barcode.
    ScanOptions scanOptions() const override {
        // QColor ignores the alpha byte of a plain RGB number, so six digits give an opaque grey.
        return {.colour = QColor(0xD6D6D6),
                .heading = "Scan Barcode",
                .singleResult = true,
                .overlay = ScannerUtil::createOverlay()};
    }
};
