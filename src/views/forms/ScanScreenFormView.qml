import QtQuick
import QtQuick.Layouts
import Dravlin.Views

FormFrame {
    id: root

    required property ScanScreenFormMediator mediator

    function focusScanner() {
        if (mediator.scannerMode)
            scannerInput.forceActiveFocus();
    }

    form: mediator
    title: mediator.title
    acceptAlwaysVisible: false
    // The scanner goes on typing when a tap has taken the focus elsewhere.
    Keys.forwardTo: [scannerInput]

    panel: [
        Banner {
            text: root.mediator.scanError
            textName: "scanErrorLabel"
        },
        Banner {
            text: root.mediator.photoStatus
            textName: "errorLabel"
            tone: root.mediator.photoFailed ? Theme.danger : Theme.success
            iconName: root.mediator.photoFailed ? "error_outline" : "check_circle"
        },
        SecondaryButton {
            objectName: "retryButton"
            visible: root.mediator.photoUnstored
            text: "Save Photo Again"
            iconName: "refresh"
            onClicked: root.mediator.savePhoto()
        },
        FieldRow {
            objectName: "scannerContainer"
            visible: root.mediator.scannerMode

            InputField {
                id: scannerInput

                objectName: "scannerInput"
                placeholderText: "Ready for your scanner"
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                text: root.mediator.typedText
                onTextEdited: root.mediator.editTypedText(text)
                // Scanners end a code with any of these.
                Keys.onReturnPressed: root.mediator.endTypedCode()
                Keys.onEnterPressed: root.mediator.endTypedCode()
                Keys.onTabPressed: root.mediator.endTypedCode()
            }
        }
    ]

    tools: [
        CaptionedButton {
            objectName: "scannerButton"
            active: root.mediator.scannerMode
            text: "Handheld"
            iconName: "settings_remote"
            onClicked: root.mediator.toggleScannerMode()
        },
        CaptionedButton {
            objectName: "cameraButton"
            text: "Photo"
            iconName: "photo_camera"
            onClicked: root.mediator.takePhoto()
        }
    ]

    StrongText {
        objectName: "scanCountText"
        Layout.margins: root.compact ? Theme.gapSmall : Theme.gap
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        text: root.mediator.scanCountText
    }

    ItemList {
        rows: root.mediator.rows
        emptyIcon: "qr_code_scanner"
        emptyTitle: "Nothing scanned yet"
        onRowClick: root.focusScanner()
        onCountChanged: positionViewAtBeginning()
    }

    Connections {
        function onFocusWanted() {
            root.focusScanner();
        }

        target: root.mediator as QtObject
    }
}
