import QtQuick
import Dravlin.Views

// The screen of a question walk: the current question over the buttons that move through it.
ScreenFrame {
    id: root

    required property QuestionsAndAnswersUtil builder
    // What the questions are about, where that is not the planogram.
    property string subject

    title: "Questions & Answers"
    errorText: builder.errorText
    scrolls: builder.hasQuestion

    panel: SecondaryButton {
        objectName: "retryButton"
        visible: root.builder.canRetry
        text: "Try Again"
        iconName: "refresh"
        onClicked: root.builder.retry()
    }

    tools: [
        CaptionedButton {
            objectName: "firstButton"
            enabled: root.builder.canGoBack
            text: "First"
            iconName: "first_page"
            onClicked: root.builder.first()
        },
        CaptionedButton {
            objectName: "backButton"
            enabled: root.builder.canGoBack
            text: "Back"
            iconName: "chevron_left"
            onClicked: root.builder.back()
        }
    ]

    // Next and End never apply together, so one button serves both, and its caption and name say which.
    actions: PrimaryButton {
        objectName: root.builder.canEnd ? "endButton" : "nextButton"
        enabled: root.builder.canEnd || root.builder.canGoNext
        text: root.builder.canEnd ? "End" : "Next"
        iconName: root.builder.canEnd ? "check" : "arrow_forward"
        onClicked: root.builder.goOn()
    }

    Card {
        visible: root.subject !== "" && root.builder.hasQuestion

        LabelValue {
            objectName: "itemLabel"
            stacked: true
            label: "Item"
            text: root.subject
        }
    }

    QuestionPanel {
        visible: root.builder.hasQuestion
        builder: root.builder
        onQuestionShown: root.scrollToTop()
    }

    Notice {
        objectName: "emptyNotice"
        visible: !root.builder.hasQuestion
        iconName: "help_outline"
        tone: Theme.quiet
        title: "No questions"
        text: "There is nothing to answer here."
    }
}
