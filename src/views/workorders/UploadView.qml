pragma ComponentBehavior: Bound
import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property UploadMediator mediator

    title: root.mediator.done ? "Upload Complete" : "Uploading..."
    busy: !root.mediator.done && !root.mediator.failed
    homeVisible: root.mediator.failed
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "completeButton"
        text: "Complete"
        iconName: "check"
        enabled: root.mediator.done
        onClicked: root.mediator.complete()
    }

    Card {
        objectName: "statusGroup"

        LabelValue {
            labelName: "planogramStatusLabel"
            visible: label !== ""
            stacked: true
            label: root.mediator.planogramStatus
            text: root.mediator.planogramName
        }

        Repeater {
            model: root.mediator.forms

            UploadPartLine {
                labelName: "formStatusLabel"
                progressName: "formStatusProgressBar"
                retryName: "formRetryButton"
                onRetryClicked: root.mediator.retry()
            }
        }

        UploadPartLine {
            entry: root.mediator.questions
            labelName: "questionsStatusLabel"
            progressName: "questionsStatusProgressBar"
            retryName: "questionsRetryButton"
            onRetryClicked: root.mediator.retry()
        }

        UploadPartLine {
            entry: root.mediator.images
            labelName: "uploadImagesStatusLabel"
            progressName: "uploadImagesProgressStatusProgressBar"
            retryName: "uploadImagesRetryButton"
            onRetryClicked: root.mediator.retry()
        }
    }

    Card {
        UploadPartLine {
            entry: root.mediator.payroll
            labelName: "payrollStatusLabel"
            progressName: "payrollStatusProgressBar"
            retryName: "payrollRetryButton"
            onRetryClicked: root.mediator.retry()
        }
    }
}
