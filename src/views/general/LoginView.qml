import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property LoginMediator mediator

    title: "Login"
    logoVisible: true
    homeVisible: false
    busy: root.mediator.loading
    errorText: root.mediator.errorText.trim()
    actions: [
        PrimaryButton {
            objectName: "submitButton"
            visible: !root.mediator.outOfDate
            enabled: root.mediator.editable
            text: "Sign In"
            onClicked: root.mediator.submit()
        },
        PrimaryButton {
            objectName: "downloadButton"
            visible: root.mediator.outOfDate
            text: "Download the Update"
            iconName: "system_update"
            onClicked: root.mediator.openDownload()
        }
    ]

    Item {
        objectName: "holder"
        Layout.fillWidth: true
        implicitHeight: root.height / 5
        visible: !root.compact

        Logo {
            id: logo

            objectName: "logo"
            anchors.centerIn: parent
            width: height
            height: parent.height * 1.25
        }

        Connections {
            function onShown() {
                logo.play();
            }

            target: root.mediator as QtObject
        }
    }

    Banner {
        textName: "waitLabel"
        text: root.mediator.waitText
        tone: Theme.warning
        iconName: "hourglass_empty"
    }

    Card {
        enabled: root.mediator.editable

        FieldRow {
            stacked: !root.compact

            InputField {
                objectName: "emailInput"
                label: "Email"
                placeholderText: "name@example.com"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                text: root.mediator.email
                onTextChanged: root.mediator.editEmail(text)
                onAccepted: passwordInput.forceActiveFocus()
            }

            InputField {
                id: passwordInput

                objectName: "passwordInput"
                label: "Password"
                echoMode: TextInput.Password
                text: root.mediator.password
                onTextChanged: root.mediator.editPassword(text)
                onAccepted: root.mediator.submit()
            }
        }

        SimpleCheckBox {
            objectName: "rememberMeCheckbox"
            text: "Remember Me"
            checked: root.mediator.rememberMe
            onToggled: root.mediator.setRememberMe(checked)
        }
    }

    ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.alignment: Qt.AlignHCenter

            TextButton {
                objectName: "forgotPasswordLabel"
                text: "Forgot Password?"
                onClicked: root.mediator.openPasswordRecovery()
            }

            TextButton {
                objectName: "privacyLabel"
                text: "Privacy Policy"
                onClicked: root.mediator.openPrivacyPolicy()
            }
        }

        QuietText {
            objectName: "versionLabel"
            horizontalAlignment: Text.AlignHCenter
            text: root.mediator.version
            Accessible.name: "Version " + text
        }
    }
}
