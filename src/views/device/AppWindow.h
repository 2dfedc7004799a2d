#pragma once

#include <QImage>
#include <QVariantMap>

class Sheet;
class ViewNavigator;

/// The window as a whole, above whichever screen it shows.
class AppWindow {
public:
    explicit AppWindow(ViewNavigator& navigator) : _navigator(navigator) {}

    /// All that the window shows, in device pixels.
    QImage grab() const;

    /// Opens `view` over the current screen, which stays attached, and hands it `sheet` and the other properties.
    /// The window owns the sheet from here on.
    void open(Sheet* sheet, const QString& view, QVariantMap properties = {});

private:
    ViewNavigator& _navigator;
};
