import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property MassSignoffMediator mediator

    title: "Mass Signoff"
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "completeButton"
        text: "Sign Off"
        iconName: "check"
        enabled: !root.mediator.finished
        onClicked: root.mediator.complete()
    }

    Card {
        visible: root.mediator.projects !== ""

        LabelValue {
            objectName: "projectsLabel"
            stacked: true
            label: root.mediator.store
            text: root.mediator.projects
            // Each name has been set apart on its own.
            ownWords: true
        }
    }

    SignoffForm {
        mediator: root.mediator
    }
}
