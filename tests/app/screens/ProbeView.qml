import QtQuick
import Dravlin.Views

Item {
    required property ViewMediatorBase mediator
    property bool returned: false

    function callMediator() {
        mediator.onHomeButton_clickHandler();
        returned = true;
    }

    objectName: "probe"
}
