pragma ComponentBehavior: Bound
import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property WorkordersMediator mediator

    actionBarVisible: false
    errorText: root.mediator.errorText

    actions: [
        SimpleCheckBox {
            objectName: "skipPayroll"
            text: "Skip Payroll"
            enabled: root.mediator.payrollEnabled
            checked: root.mediator.payrollSkipped
            onToggled: root.mediator.skipPayroll(checked)
        },
        PrimaryButton {
            objectName: "completeButton"
            text: "Complete and Upload"
            iconName: "cloud_upload"
            enabled: root.mediator.completeEnabled
            onClicked: root.mediator.complete()
        }
    ]

    Card {
        visible: !root.compact

        VisitHeading {
            visit: root.mediator.visit
        }

        IconFact {
            iconName: "storefront"
            textName: "storeLabel"
            text: root.mediator.visit.storeName
        }
    }

    Banner {
        textName: "signoffHint"
        text: root.mediator.awaitsSignoff ? "Every planogram needs its signoff before the upload." : ""
        tone: Theme.warning
        iconName: "gesture"
    }

    Card {
        objectName: "renderersGroup"
        padded: false

        Repeater {
            id: steps

            model: root.mediator.steps

            ListRowRenderer {
                lined: index < steps.count - 1
                onClicked: root.mediator.openStep(index)
            }
        }
    }
}
