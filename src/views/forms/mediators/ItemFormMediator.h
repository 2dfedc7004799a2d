#pragma once

#include "views/forms/mediators/FormMediatorBase.h"

struct ScanOptions;

/// A form's list of items, of which the rep chooses one by a tap or by its barcode.
class ItemFormMediator : public FormMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Why a barcode or a tap chose nothing. It stays until the rep closes it.
    Q_PROPERTY(QString message MEMBER _message NOTIFY changed)
public:
    using FormMediatorBase::FormMediatorBase;

    Q_INVOKABLE virtual void choose(int row) = 0;
    Q_INVOKABLE void closeMessage() { showMessage({}); }
    void scan() override;

protected:
    void setViewOnce() override;
    virtual ScanOptions scanOptions() const;

    const QList<FormItemPtr>& items() const;
    void showMessage(const QString& message);

private:
    void _afterScan(const QString& code);

    QString _message;
};
