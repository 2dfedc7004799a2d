import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property var mediator

    title: "Mobile Terms And Conditions"
    busy: true
    errorText: "Network connection not available to the Internet"

    actions: PrimaryButton {
        objectName: "submitButton"
        text: "Complete Signoff"
        iconName: "check"
        onClicked: root.mediator.note("submit")
    }

    Card {
        HeadingText {
            text: "Cereal aisle <b>reset</b>"
        }
        LabelValue {
            label: "Store"
            text: "Harvest Market, 1200 Lakeshore Drive, Duluth"
        }
        LabelValue {
            label: "Project Id"
            text: "48211"
        }
        Divider {
        }
        LabelValue {
            label: "Description"
            stacked: true
            text: "Reset four bays to the spring planogram."
        }
        ProgressLine {
            value: 0.6
        }
    }

    SectionHeader {
        text: "Steps"
    }

    Card {
        padded: false
        TwinIconItemRenderer {
            label: "Precall"
            message: "Complete"
            iconName: "hamburger"
            decoratorName: "accept"
        }
        TwinIconItemRenderer {
            label: "Payroll"
            iconName: "hamburger"
            decoratorName: "x"
            enabled: false
            lined: false
        }
    }

    ChoiceButton {
        objectName: "calloutButton"
        title: "Minutes"
        choices: root.mediator.choices
    }

    ClickableTextInput {
        objectName: "nameInput"
        title: "Manager's name"
        prompt: "Enter the name"
        errorString: "This field is required."
        onActionClick: event => root.mediator.note("name " + event.type)
    }

    ClickableDrawingInput {
        objectName: "signatureInput"
        title: "Signature"
        prompt: "Ask the manager to sign"
        source: root.mediator.picture
        enabled: !box.checked
        onActionClick: event => root.mediator.note("signature " + event.type)
    }

    SimpleCheckBox {
        id: box
        objectName: "checkBox"
        text: "Skip payroll"
        onToggled: root.mediator.note("toggled")
    }

    FieldRow {
        stacked: true
        SimpleRadioButton {
            text: "Yes"
            checked: true
        }
        SimpleRadioButton {
            text: "No, the store manager asked us to come back after the delivery on Thursday"
        }
    }

    ButtonBar {
        objectName: "buttonBar"
        labels: ["All", "Nearby"]
        currentIndex: 0
    }
    InputField {
        label: "Password"
        echoMode: TextInput.Password
        text: "secret"
    }
    InputField {
        label: "E-mail"
        placeholderText: "name@example.com"
        errorString: "This field is required."
    }
    InputArea {
        objectName: "comments"
        label: "Comments"
        placeholderText: "Anything that the office should know"
    }
    Banner {
        text: "Item not found"
        closable: true
    }
    SecondaryButton {
        text: "Call Store"
        iconName: "call"
    }
    TextButton {
        text: "Forgot password?"
    }
}
