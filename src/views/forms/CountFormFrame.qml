import QtQuick
import Dravlin.Views

// The screen of the four count forms.
ItemFormFrame {
    id: root

    required property CountFormMediator mediator

    itemForm: mediator
    errorText: mediator.errorText

    panel: FieldRow {
        objectName: "spinnerContainer"
        visible: root.itemChosen

        ChoiceButton {
            id: picker

            objectName: "calloutButton"
            visible: root.mediator.hasRange
            choices: root.mediator.counts
            text: root.mediator.countText
            prompt: "Select count"
            closesOnPick: false
        }

        SimpleCheckBox {
            objectName: "outOfStockCheckbox"
            visible: !root.mediator.hasRange
            text: "This item is out of stock"
            checked: root.mediator.ticked
            onToggled: {
                root.mediator.tick(checked);
                // A tick that could not be stored is taken back.
                checked = Qt.binding(() => root.mediator.ticked);
            }
        }
    }

    tools: CaptionedButton {
        objectName: "nextButton"
        enabled: root.hasItems
        text: "Next Item"
        iconName: "arrow_downward"
        onClicked: root.mediator.next()
    }

    Connections {
        function onCountTaken() {
            picker.close();
        }

        target: root.mediator as QtObject
    }
}
