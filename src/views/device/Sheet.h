#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// Stands behind a view that lies over the current screen until the rep has chosen a file or has dismissed it.
/// The view is a popup with a `required property` named `sheet`. It never closes itself.
class Sheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    void show(std::unique_ptr<QObject> view);
    /// Takes the view away without a signal. The sheet then deletes itself.
    virtual void close();

    Q_INVOKABLE void choose(const QString& path);
    Q_INVOKABLE void dismiss();

signals:
    void chosen(const QString& path);
    void dismissed();

protected:
    bool isClosed() const { return _closed; }

private:
    std::unique_ptr<QObject> _view;
    bool _closed = false;
};
