/*
 * Declares what stands behind the summary that the rep confirms. `setViewOnce` fills the fields,
 * and QML reads them as constant properties, so a value changed later would not reach a binding
 * that has already read it.
 */
#pragma once

#include "views/forms/mediators/FormEndMediator.h"

class AppWindow;
class DravlinService;
class RequestObject;
struct FormPhotos;

/// Sums the form up and asks before completing it. Of a scan form's summary it keeps a picture as evidence.
class ConfirmFormMediator : public FormEndMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString formName MEMBER _formName CONSTANT)
    Q_PROPERTY(QString itemCountLabel MEMBER _itemCountLabel CONSTANT)
    Q_PROPERTY(QString itemCount MEMBER _itemCount CONSTANT)
    Q_PROPERTY(bool isScanForm MEMBER _isScanForm CONSTANT)
    Q_PROPERTY(QString planogramName MEMBER _planogramName CONSTANT)
    Q_PROPERTY(QString storeName MEMBER _storeName CONSTANT)
    Q_PROPERTY(QString retailerName MEMBER _retailerName CONSTANT)
    Q_PROPERTY(int scanCount MEMBER _scanCount CONSTANT)
public:
    // Photos, window and service are kept as references, so they must outlive the mediator.
    ConfirmFormMediator(MediatorContext& context, DatabaseConnection& connection, SelectedFormModel& forms,
                        SelectedScheduleModel& schedules, const FormPhotos& photos, const AppWindow& window,
                        const DravlinService& service)
        : FormEndMediator(context, connection, forms, schedules), _photos(photos), _window(window), _service(service) {}

    Q_INVOKABLE void confirm();

protected:
    // Leaves the fields untouched when the planogram or schedule is missing.
    void setViewOnce() override;

private:
    // False when the picture could not be saved, which makes the confirmation fail.
    [[nodiscard]] bool _saveScreenPicture() const;
    RequestObject _logEntryOf(const FormVO& form) const;

    const FormPhotos& _photos;
    const AppWindow& _window;
    const DravlinService& _service;

    QString _formName;
    QString _itemCountLabel;
    QString _itemCount;
    // Not only for display: `confirm` also uses it to decide whether a picture must be saved.
    bool _isScanForm = false;
    QString _planogramName;
    QString _storeName;
    QString _retailerName;
    int _scanCount = 0;
};
