#pragma once

#include <QStringList>

class QQuickWindow;

/// What is wrong with the window as it is now: texts that are cut off or overlap, texts, pictures and controls out of
/// reach (outside the window, what clips them or the control that holds them), tap areas that are too small, buttons
/// side by side of uneven sizes, and controls that a screen reader could not name.
QStringList layoutFaults(const QQuickWindow& window);
