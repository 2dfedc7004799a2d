/*
 * Gives QML the precall entries as read-only texts, along with the calls that edit them, dial the
 * store or submit. The text getters go through _data() to the current visit at each call, so they
 * follow a change of visit and turn empty when there is no data. The overrides tell the base class
 * whether the visit is prepared and whether it is done.
 */
#pragma once

#include "platform/LinkOpener.h"
#include "views/components/ChoiceModel.h"
#include "views/mediators/VisitRequestMediator.h"
#include "vos/PrecallDataVO.h"

/// The call to the store ahead of a visit: whom the rep spoke to, and what was said.
class PrecallMediator : public VisitRequestMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    Q_PROPERTY(QString storeNumber READ storeNumber NOTIFY changed)
    Q_PROPERTY(QString storeAddress READ storeAddress NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString contactName READ contactName NOTIFY changed)
    Q_PROPERTY(QString comments READ comments NOTIFY changed)
    Q_PROPERTY(ChoiceModel* positions MEMBER _positions CONSTANT)
    Q_PROPERTY(QString contactNameError MEMBER _contactNameError NOTIFY changed)
    Q_PROPERTY(QString positionError MEMBER _positionError NOTIFY changed)
public:
    PrecallMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel, LinkOpener& links);

    // The guard for the members that read or edit the data: it needs both a visit and its precall
    // data.
    bool hasData() const { return _data() != nullptr; }
    // Empty rather than 0 while there is no data.
    QString storeNumber() const { return hasData() ? QString::number(_data()->storeNumber) : QString(); }
    QString storeAddress() const;
    QString phone() const { return _textOf(&PrecallDataVO::phone); }
    QString contactName() const { return _textOf(&PrecallDataVO::contactName); }
    QString comments() const { return _textOf(&PrecallDataVO::comments); }

    Q_INVOKABLE void call();
    // The pointer to member picks the field, so one _edit() serves both texts.
    Q_INVOKABLE void editContactName(const QString& prompt) { _edit(&PrecallDataVO::contactName, prompt); }
    Q_INVOKABLE void editComments(const QString& prompt) { _edit(&PrecallDataVO::comments, prompt); }
    Q_INVOKABLE void submit();

protected:
    void onRegister() override;
    void setViewOnce() override;
    void setView() override;
    // The parameter goes unused, as hasData() looks at the visit that schedule() gives.
    bool isPrepared(const ScheduleVO& /*schedule*/) const override { return hasData(); }
    bool isDone(const ScheduleVO& schedule) const override;

private:
    // Null without a visit, or while the visit has no precall data.
    PrecallDataPtr _data() const;
    // One null check here covers the phone, contact name, comments and position.
    QString _textOf(QString PrecallDataVO::*property) const { return hasData() ? (*_data()).*property : QString(); }
    void _edit(QString PrecallDataVO::*property, const QString& prompt);
    void _onPositions_pickedHandler();

    LinkOpener& _links;
    ChoiceModel* _positions = new ChoiceModel(this);
    // Empty means that the field passed or has not been checked yet.
    QString _contactNameError;
    QString _positionError;
};
