import QtQuick
import Dravlin.Views

Item {
    required property ViewMediatorBase mediator
    readonly property bool keepWhileCovered: true

    objectName: "keptProbe"
}
