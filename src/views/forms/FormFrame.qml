import QtQuick
import Dravlin.Views

// What the first screens of all forms share: the camera's scanner, Skip and Accept.
ScreenFrame {
    id: root

    required property FormMediatorBase form
    // Whether Accept is shown, disabled, while there is nothing to accept yet.
    property bool acceptAlwaysVisible: true

    scrolls: false

    tools: [
        CaptionedButton {
            objectName: "skipButton"
            visible: root.form.skippable
            text: "Skip Form"
            iconName: "redo"
            onClicked: root.form.skip()
        },
        CaptionedButton {
            objectName: "barcodeButton"
            visible: root.form.hasScanner
            text: "Scan"
            iconName: "qr_code_scanner"
            onClicked: root.form.scan()
        }
    ]

    actions: PrimaryButton {
        objectName: "acceptButton"
        visible: enabled || root.acceptAlwaysVisible
        enabled: root.form.canAccept
        text: "Accept"
        onClicked: root.form.accept()
    }
}
