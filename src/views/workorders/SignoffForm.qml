import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// What a store manager fills in and signs. Its children stand between the manager's title and the comments.
ColumnLayout {
    id: root

    required property SignoffFormMediator mediator
    default property alias furtherFields: further.data
    readonly property var marks: mediator.marks

    objectName: "verticalGroup"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap
    enabled: !root.mediator.finished

    ClickableTextInput {
        objectName: "managerNameInput"
        focus: true
        title: "Manager's name"
        prompt: "Enter the manager's name"
        text: root.mediator.managerName
        errorString: root.marks.name || ""
        onActionClick: root.mediator.editManagerName(prompt)
        Keys.onReturnPressed: titleButton.forceActiveFocus(Qt.TabFocusReason)
        Keys.onEnterPressed: titleButton.forceActiveFocus(Qt.TabFocusReason)
    }

    ChoiceButton {
        id: titleButton

        objectName: "managerTitleButton"
        visible: root.mediator.titlesOffered
        listName: "managerTitleList"
        title: "Manager's title"
        prompt: "Select a title"
        choices: root.mediator.managerTitles
        text: root.mediator.managerTitle
        errorString: root.marks.title || ""
    }

    ColumnLayout {
        id: further

        Layout.fillWidth: true
        Layout.fillHeight: false
        visible: children.length > 0
        spacing: root.spacing
    }

    ClickableTextInput {
        objectName: "signoffManagerCommentsInput"
        title: "Manager's comments"
        prompt: "Enter the manager's comments"
        text: root.mediator.managerComments
        onActionClick: root.mediator.editManagerComments(prompt)
    }

    ClickableTextInput {
        objectName: "signoffRepCommentsInput"
        title: "Your comments"
        prompt: "Enter your comments"
        text: root.mediator.repComments
        onActionClick: root.mediator.editRepComments(prompt)
    }

    ClickableDrawingInput {
        objectName: "signoffSignatureInput"
        title: "Manager's signature"
        prompt: "Ask the manager to sign"
        source: root.mediator.signature
        errorString: root.marks.signature || ""
        onActionClick: root.mediator.editSignature()
    }
}
