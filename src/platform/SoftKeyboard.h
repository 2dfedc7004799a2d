#pragma once

#include <QObject>

/// The keyboard that the device draws on its screen.
class SoftKeyboard : public QObject {
    Q_OBJECT
public:
    virtual bool isVisible() const = 0;
    virtual void hide() = 0;

signals:
    void visibleChanged();
};

class SystemSoftKeyboard : public SoftKeyboard {
public:
    SystemSoftKeyboard();

    bool isVisible() const override;
    void hide() override;
};
