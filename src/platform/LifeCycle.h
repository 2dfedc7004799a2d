#pragma once

#include <QObject>

/// The app going to the background, coming back, and ending.
class LifeCycle : public QObject {
    Q_OBJECT
public:
    virtual void exit() = 0;

signals:
    void activated();
    void deactivated();
};

class SystemLifeCycle : public LifeCycle {
public:
    SystemLifeCycle();

    void exit() override;

private:
    bool _active = true;
};
