/*
 * Declares the screen for one stored error. It holds the record by shared pointer from the moment
 * the view is set, edits it through the text screen, and hands it to the error model on
 * completion. Only errorText announces a change while the screen is up.
 */
#pragma once

#include "views/mediators/ViewMediatorBase.h"

class ErrorModel;
class UserModel;
struct ErrorTO;

/// Lets the rep describe a stored error before the stored errors are sent.
class ErrorMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasRecord READ hasRecord CONSTANT)
    Q_PROPERTY(bool asksForEmail READ asksForEmail CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QImage screenshot MEMBER _screenshot CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    ErrorMediator(MediatorContext& context, const UserModel& userModel, ErrorModel& errorModel);

    // False when the view data brought no record; complete() then returns at once.
    bool hasRecord() const { return _record != nullptr; }
    bool asksForEmail() const;
    QString email() const;
    QString message() const;

    Q_INVOKABLE void editEmail(const QString& prompt);
    Q_INVOKABLE void editMessage(const QString& prompt);
    Q_INVOKABLE void complete();

protected:
    void setViewOnce() override;

private:
    // Takes a pointer to member, so that one method serves both the address and the message.
    void _edit(QString ErrorTO::*property, const QString& prompt);

    const UserModel& _userModel;
    ErrorModel& _errorModel;
    ErrorPtr _record;
    QImage _screenshot;
    QString _errorText;
};
