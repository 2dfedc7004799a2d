/*
 * Presents one team member through properties that are nearly all constant. They read a copy,
 * _member, which setViewOnce() takes from the screen's data. A constant property has no change
 * signal, so the copy must be made before the bindings first read it. Calls and mails both go
 * through _contact(), which reports trouble in errorText.
 */
#pragma once

#include "views/components/PortalText.h"
#include "views/mediators/ViewMediatorBase.h"
#include "vos/TeamMemberVO.h"

class LinkOpener;

/// One member of the team, who comes as the screen's data.
class TeamMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasMember READ hasMember CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString phone READ phone CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString teamId READ teamId CONSTANT)
    Q_PROPERTY(QString teamMemberId READ teamMemberId CONSTANT)
    Q_PROPERTY(bool teamLead READ teamLead CONSTANT)
    Q_PROPERTY(bool isDM READ isDM CONSTANT)
    Q_PROPERTY(QString assignedHours READ assignedHours CONSTANT)
    Q_PROPERTY(QString actualMinutes READ actualMinutes CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    TeamMediator(MediatorContext& context, LinkOpener& links) : ViewMediatorBase(context), _links(links) {}

    // Asks the screen's data and not the copy, as an untouched _member looks like a member with
    // blank fields.
    bool hasMember() const { return viewData<TeamMemberPtr>() != nullptr; }
    QString name() const { return PortalText::shown(_member.fullName()); }
    // Phone and email are given as stored, the same values that the links are built from.
    QString phone() const { return _member.phone; }
    QString email() const { return _member.email; }
    QString teamId() const { return QString::number(_member.repControlId); }
    QString teamMemberId() const { return QString::number(_member.providerId); }
    bool teamLead() const { return _member.teamLead; }
    bool isDM() const { return _member.isDM; }
    QString assignedHours() const;
    QString actualMinutes() const;

    Q_INVOKABLE void call() { _contact("tel", _member.phone); }
    Q_INVOKABLE void sendEmail() { _contact("mailto", _member.email); }

protected:
    void setViewOnce() override;

private:
    void _contact(const QString& scheme, const QString& address);

    LinkOpener& _links;
    TeamMemberVO _member;
    QString _errorText;
};
