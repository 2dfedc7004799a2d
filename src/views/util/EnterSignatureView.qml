import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property EnterSignatureMediator mediator

    title: "Enter Signature"
    scrolls: false
    padded: true

    actions: PrimaryButton {
        objectName: "completeButton"
        text: "Save Signature"
        iconName: "check"
        onClicked: root.mediator.complete(canvas.getDrawing(false), canvas.hasStrokes)
    }

    DrawingCanvasSkin {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumHeight: 280
        Layout.alignment: Qt.AlignVCenter
        hint: canvas.empty ? "Sign above the line with your finger" : ""

        DrawingCanvas {
            id: canvas

            objectName: "signatureArea"
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            source: root.mediator.signature
            drawWeight: Theme.drawWeight
            drawColor: Theme.drawColor
            Accessible.role: Accessible.Canvas
            Accessible.name: "Signature"
        }
    }
}
