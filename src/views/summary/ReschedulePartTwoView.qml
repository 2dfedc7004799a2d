import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ReschedulePartTwoMediator mediator

    title: "Reschedule"
    busy: root.mediator.loading
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "submitButton"
        enabled: root.mediator.ready
        text: "Continue to Terms"
        onClicked: root.mediator.submit()
    }

    Banner {
        textName: "noticeLabel"
        text: root.mediator.notice
        tone: root.mediator.refused ? Theme.danger : Theme.quiet
        iconName: root.mediator.refused ? "error_outline" : "cloud_queue"
    }

    ChoiceButton {
        objectName: "newDateCalloutButton"
        listName: "newDateList"
        enabled: root.mediator.ready && !root.mediator.onlyDateTaken
        title: "New date"
        prompt: "Select date"
        choices: root.mediator.dates
        errorString: root.mediator.dateError
    }

    ChoiceButton {
        objectName: "reasonCalloutButton"
        listName: "reasonList"
        enabled: root.mediator.ready
        title: "Reason"
        prompt: "Select reason"
        choices: root.mediator.reasons
        errorString: root.mediator.reasonError
    }

    ClickableTextInput {
        objectName: "commentInput"
        enabled: root.mediator.ready
        title: "Comment"
        prompt: "More about the reason (optional)"
        text: root.mediator.comment
        onActionClick: root.mediator.editComment(prompt)
    }
}
