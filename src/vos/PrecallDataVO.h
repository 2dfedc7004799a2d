#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"

/// The store as the rep needs it for the call ahead of a visit.
struct PrecallDataVO {
    int storeNumber = 0;
    QString address;
    QString city;
    QString state;
    QString phone;
    QStringList contactPositionValues;

    // What the rep has entered so far.
    QString contactName;
    QString comments;
    QString position;

    QString toString() const {
        return QString("[PrecallDataVO] \nstoreNumber: %1\naddress: %2\ncity: %3\nstate: %4\nphone: %5\n")
            .arg(QString::number(storeNumber), address, city, state, phone);
    }

    DRAVLIN_FIELDS(PrecallDataVO, storeNumber, address, city, state, phone, contactPositionValues)
};
