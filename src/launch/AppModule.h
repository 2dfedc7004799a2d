#pragma once

#include <QObject>

#include <memory>

class QQuickWindow;

/// The entry of the module that holds the rest of the app: it starts the app in the window, and hands it over, or gives
/// none when the app cannot be shown.
using StartApp = QObject* (*)(QQuickWindow* window);
/// The id of the build that the module is of, which the program's must match.
using BuildOfApp = const char* (*)();

/// Loads the rest of the app, which is a module of its own so that the window need not wait for its libraries, and
/// starts it in the window. None, with a warning, when the module cannot be loaded, is of another build, or the app
/// cannot be shown.
std::unique_ptr<QObject> startApp(QQuickWindow& window);
