import QtQuick
import Dravlin.Views

Item {
    required property ViewMediatorBase mediator

    objectName: "probe"
}
