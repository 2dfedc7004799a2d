#pragma once

#include <QVariant>

class QQuickItem;
class ScreenTest;

/// Runs a script in the page of a `WebPane`, once that has loaded, and gives its value.
QVariant runInPage(QQuickItem* pane, const QString& script);
/// The text that the page of a `WebPane` shows.
QString pageText(QQuickItem* pane);
/// Waits until the page has been drawn at the size of its pane.
void waitUntilDrawn(QQuickItem* pane);
/// Taps the link that holds this text, with a real tap where it is drawn.
void tapLink(QQuickItem* pane, const QString& text);
/// Taps links of every kind on the page of the screen's pane, which must leave the page as it is: mail and calls go to
/// the device, any other link that the pane cannot show is refused in words, and so is one that nothing on the device
/// takes.
void expectOnlyMailAndCallsToLeave(ScreenTest& test);
