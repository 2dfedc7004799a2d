/*
 * Holds the facts of a visit as a plain value that QML can read. It is a snapshot: of() copies the
 * data, and a later change to the schedule shows only after of() is called again.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct ScheduleVO;

/// What the summary's tabs say about a visit. Whatever comes with its details is empty until they are there.
struct VisitFacts {
    // A gadget has no signals, hence the constant properties. A change reaches the screen when its
    // owner replaces the whole value.
    Q_GADGET
    QML_VALUE_TYPE(visitFacts)
    Q_PROPERTY(QString projectName MEMBER projectName CONSTANT)
    Q_PROPERTY(QString projectId MEMBER projectId CONSTANT)
    Q_PROPERTY(QString storeName MEMBER storeName CONSTANT)
    Q_PROPERTY(QString storeId MEMBER storeId CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString signoffName MEMBER signoffName CONSTANT)
    Q_PROPERTY(QString signoffPosition MEMBER signoffPosition CONSTANT)
    Q_PROPERTY(QString signoffDate MEMBER signoffDate CONSTANT)
    Q_PROPERTY(QString signoffComments MEMBER signoffComments CONSTANT)
    Q_PROPERTY(QString carrier MEMBER carrier CONSTANT)
    Q_PROPERTY(QString expectedDeliveryDate MEMBER expectedDeliveryDate CONSTANT)
    Q_PROPERTY(QString actualNumber MEMBER actualNumber CONSTANT)
    Q_PROPERTY(int teamSize MEMBER teamSize CONSTANT)
    Q_PROPERTY(int documentCount MEMBER documentCount CONSTANT)
    Q_PROPERTY(bool teamLead MEMBER teamLead CONSTANT)
    Q_PROPERTY(bool hasDetails MEMBER hasDetails CONSTANT)
public:
    static VisitFacts of(const ScheduleVO& schedule);

    // The initializer in of() names its fields in this order, as C++ demands, so reordering them
    // here breaks it.
    QString projectName;
    QString projectId;
    QString storeName;
    QString storeId;
    // City and state alone until the details add the street in front.
    QString address;
    QString date;
    QString time;
    QString description;
    QString status;
    QString signoffName;
    QString signoffPosition;
    QString signoffDate;
    QString signoffComments;
    QString carrier;
    QString expectedDeliveryDate;
    QString actualNumber;
    // Zero can mean an empty team or missing details; hasDetails tells the two apart.
    int teamSize = 0;
    int documentCount = 0;
    bool teamLead = false;
    bool hasDetails = false;

    // Compares every field, including those added later.
    bool operator==(const VisitFacts&) const = default;
};
