import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TurnOnGeolocationMediator mediator

    title: "Geolocation Warning"
    homeVisible: false
    scrolls: false
    actions: [
        PrimaryButton {
            objectName: "enableNowButton"
            visible: root.mediator.canOpenSettings
            text: "Enable Now"
            onClicked: root.mediator.enableNow()
        },
        SecondaryButton {
            objectName: "ignoreButton"
            text: "Ignore"
            onClicked: root.mediator.ignore()
        }
    ]

    Notice {
        iconName: "location_off"
        title: "Location is turned off"
        text: "Dravlin uses your location to find the visits near you and to show that you were in the store. Please allow it in your device's settings."
    }
}
