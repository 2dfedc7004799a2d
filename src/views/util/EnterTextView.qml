import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property EnterTextMediator mediator

    title: "Enter Text"
    scrolls: false
    padded: true

    actions: PrimaryButton {
        objectName: "completeButton"
        text: "Done"
        iconName: "check"
        onClicked: root.mediator.complete()
    }

    InputArea {
        objectName: "textArea"
        Layout.fillHeight: true
        focus: true
        placeholderText: root.mediator.prompt
        text: root.mediator.text
        onTextChanged: root.mediator.edit(text)
        Component.onCompleted: cursorPosition = length
    }
}
