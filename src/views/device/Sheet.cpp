/*
 * Opens and closes the view, and lets a sheet end only once: after the first `choose`, `dismiss`
 * or `close`, the others do nothing.
 */
#include "views/device/Sheet.h"

void Sheet::show(std::unique_ptr<QObject> view) {
    _view = std::move(view);
    if (_view)
        QMetaObject::invokeMethod(_view.get(), "open");
    else
        dismiss();
}

void Sheet::close() {
    if (std::exchange(_closed, true))
        return;
    if (_view)
        QMetaObject::invokeMethod(_view.get(), "close");
    deleteLater(); // This may be called from one of the view's own handlers.
}

void Sheet::choose(const QString& path) {
    if (_closed)
        return;
    // Closed before the signal, so a listener that closes the sheet again changes nothing.
    close();
    emit chosen(path);
}

void Sheet::dismiss() {
    if (_closed)
        return;
    close();
    emit dismissed();
}
