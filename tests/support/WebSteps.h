#pragma once

#include <QVariant>

class QQuickItem;

/// Runs a script in the page of a `WebPane`, once that has loaded, and gives its value.
QVariant runInPage(QQuickItem* pane, const QString& script);
/// The text that the page of a `WebPane` shows.
QString pageText(QQuickItem* pane);
/// Waits until the page has been drawn at the size of its pane.
void waitUntilDrawn(QQuickItem* pane);
/// Taps the link that holds this text, with a real tap where it is drawn.
void tapLink(QQuickItem* pane, const QString& text);
