import QtQuick
import Dravlin.Views

// The screen of a question walk: the current question over the buttons that move through it.
ScreenFrame {
    id: root

    required property QuestionsAndAnswersUtil builder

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
        },
        CaptionedButton {
            objectName: "nextButton"
            enabled: root.builder.canGoNext
            active: enabled
            text: "Next"
            iconName: "chevron_right"
            onClicked: root.builder.next()
        },
        CaptionedButton {
            objectName: "endButton"
            enabled: root.builder.canEnd
            active: enabled
            text: "End"
            iconName: "check"
            onClicked: root.builder.end()
        }
    ]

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
