#pragma once

#include "launch/LaunchWindow.h"
#include "support/AppTest.h"
#include "views/navigation/ViewNavigator.h"
#include "vos/ViewData.h"

#include <QQuickItem>
#include <QQuickWindow>

/// The app in a real window, driven as a rep would: controls are found by `objectName`, tapped and typed into.
///
/// A step that cannot be taken throws, which ends the test with a message; the steps after it could only mislead.
class ScreenTest : public AppTest {
public:
    ~ScreenTest() override { stopApp(); }

    /// Opens a new window on the splash and, once that is drawn, shows the made app in it, as the program does.
    /// Gives whether the app's screens are in the window.
    [[nodiscard]] bool show();
    /// Starts the app and waits out its splash. Launching it again is a restart on the same device.
    void launch();

    /// Moves straight to a screen, for a test that is not about the way there.
    void openScreen(const QString& title, const ViewData& data = {});

    /// As when the device is turned, or the keyboard takes its room.
    void resize(QSize size);

    QQuickWindow* window() const { return app->window(); }
    ViewNavigator* navigator() const { return app->navigator(); }

    /// The name of the view on top, as in "LoginView".
    QString currentView() const { return navigator()->views().value(navigator()->views().size() - 1); }

    /// Waits until the condition holds. `what` names it in the failure.
    void waitFor(const QString& what, const std::function<bool()>& condition);
    void waitForView(const QString& view);
    /// Waits until queued steps have run, screens have stopped sliding and layouts are done.
    void settle();

    /// The visible items of that name as they are now, from the top of the window down.
    QList<QQuickItem*> findAll(const QString& name, QQuickItem* within = nullptr) const;
    bool isShown(const QString& name) const { return !findAll(name).isEmpty(); }
    /// Whether any visible text holds this one.
    bool showsText(const QString& text) const;

    /// Waits for a visible item of that name.
    QQuickItem* item(const QString& name, QQuickItem* within = nullptr);
    /// Waits for a visible item whose text is this, or else holds it, paging through lists to find it.
    QQuickItem* itemWithText(const QString& text);
    QString textOf(const QString& name) { return readable(item(name)->property("text").toString()); }
    /// The text as a person reads it, without the invisible marks that set the portal's words apart or that tests put
    /// in them.
    static QString readable(QString text);
    /// A property of every visible item of that name, from the top down.
    QStringList textsOf(const QString& name, const char* property = "text");
    bool isEnabled(const QString& name) { return item(name)->isEnabled(); }

    /// Waits until the item is enabled, scrolls it into view and taps its middle.
    void tap(QQuickItem* target);
    void tap(const QString& name) { tap(item(name)); }
    void tapText(const QString& text) { tap(itemWithText(text)); }
    /// Opens a choice button and taps one of its choices.
    void choose(const QString& name, const QString& choice);
    /// Taps a field and replaces its text.
    void type(const QString& name, const QString& text);
    /// Types into whatever has the focus.
    void typeKeys(const QString& text);
    void press(Qt::Key key);
    /// Draws a finger through points given as shares of the item's width and height.
    void drag(QQuickItem* target, const QList<QPointF>& points);

    QSize windowSize{390, 844};

private:
    // The app's screens are in it, so it outlives the app.
    std::unique_ptr<LaunchWindow> _window;
};
