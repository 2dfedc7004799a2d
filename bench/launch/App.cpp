// The app on its real device services, launched as the program launches it. It prints a line once the splash has been
// drawn, and another once the login screen has been built behind it.

#include "launch/AppModule.h"
#include "launch/LaunchWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>

namespace {

/// The first visible item of that name, this one or below it.
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find(child, name))
            return found;
    }
    return nullptr;
}

/// Says "ready" each time the navigator begins or ends a change of screen with the login screen built. The app's own
/// types are not linked here, so it listens by the signal's name.
class LoginReady : public QObject {
    Q_OBJECT
public:
    explicit LoginReady(QQuickItem& root) : QObject(&root), _root(root) {}

public slots:
    void check() const {
        if (find(&_root, "submitButton"))
            QTextStream(stdout) << "ready" << Qt::endl;
    }

private:
    QQuickItem& _root;
};

} // namespace

int main(int argc, char* argv[]) {
    LaunchWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/images/logo.svg"));

    LaunchWindow window;
    std::unique_ptr<QObject> dravlin;
    const bool opened = window.open([&dravlin](QQuickWindow& shown) {
        dravlin = startApp(shown);
        QObject* navigator = dravlin ? find(shown.contentItem(), "navigator") : nullptr;
        if (!navigator ||
            !QObject::connect(navigator, SIGNAL(busyChanged()), new LoginReady(*shown.contentItem()), SLOT(check())))
            QCoreApplication::exit(EXIT_FAILURE);
    });
    if (!opened)
        return EXIT_FAILURE;
    // Said on the thread that draws, as the frame goes out, whatever the app's own thread is busy with by then.
    QObject::connect(
        window.window(), &QQuickWindow::frameSwapped, &window, [] { QTextStream(stdout) << "splash" << Qt::endl; },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    return QGuiApplication::exec();
}

#include "App.moc"
