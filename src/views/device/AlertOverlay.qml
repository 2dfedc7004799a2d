import QtQuick
import Dravlin.Views

AlertBox {
    id: root

    required property Sheet sheet

    onDismissed: root.sheet.dismiss()

    PrimaryButton {
        objectName: "okButton"
        text: "OK"
        onClicked: root.sheet.dismiss()
    }
}
