import QtQuick
import Dravlin.Views

// Shows one choice of a ChoiceModel and opens a callout to change it. The model tells its mediator of a pick.
FieldButton {
    id: root

    required property ChoiceModel choices
    // The objectName of the list in the callout.
    property alias listName: callout.listName
    property alias closesOnPick: callout.closesOnPick

    function close() {
        callout.close();
    }

    text: choices.currentLabel
    prompt: "Select"
    rightPadding: Theme.tapSize
    Accessible.role: Accessible.ComboBox
    onClicked: callout.open()
    onVisibleChanged: callout.close()
    onEnabledChanged: callout.close()

    Icon {
        x: root.width - width - Theme.gapMedium
        y: Math.round((root.height + root.topRoom - root.bottomRoom - height) / 2)
        name: callout.visible ? "expand_less" : "expand_more"
    }

    Item {
        y: root.topRoom
        width: root.width
        height: root.height - root.topRoom - root.bottomRoom

        ChoiceCallout {
            id: callout

            choices: root.choices
        }
    }
}
