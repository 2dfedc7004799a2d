/*
 * Reaches the window and the QML engine through the navigator, to grab the screen or to lay a
 * sheet's view over it.
 */
#include "views/device/AppWindow.h"

#include "views/device/Sheet.h"
#include "views/navigation/ViewEngine.h"
#include "views/navigation/ViewNavigator.h"

#include <QQuickWindow>

QImage AppWindow::grab() const {
    return _navigator.window()->grabWindow();
}

void AppWindow::open(Sheet* sheet, const QString& view, QVariantMap properties) {
    sheet->setParent(&_navigator);
    // Inserted last, so these two replace any entries of the same name from the caller.
    properties.insert("sheet", QVariant::fromValue(sheet));
    properties.insert("parent", QVariant::fromValue(_navigator.window()->contentItem()));
    sheet->show(ViewEngine::of(qmlEngine(&_navigator))->createView(view, properties));
}
