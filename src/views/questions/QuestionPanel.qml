import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The builder's current question, over answer controls that are borrowed from the pool.
ColumnLayout {
    id: root

    required property QuestionsAndAnswersUtil builder

    signal questionShown

    function build() {
        ControlPool.release(answersGroup);
        for (const kind of builder.controls)
            ControlPool.take(kind, answersGroup, builder);
        questionShown();
    }

    objectName: "verticalGroup"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gapSmall
    Component.onCompleted: build()
    Component.onDestruction: ControlPool.release(answersGroup)

    QuietText {
        text: "Question " + root.builder.number
        font: Theme.labelFont
    }

    HeadingText {
        objectName: "headerLabel"
        Layout.bottomMargin: Theme.gapSmall
        text: PortalText.show(root.builder.questionText)
        foldedLines: 6
    }

    ColumnLayout {
        id: answersGroup

        objectName: "answersGroup"
        spacing: Theme.gapSmall
    }

    Banner {
        textName: "nothingAskedText"
        text: root.builder.asksNothing ? "There is nothing to answer here in the app. Go on when you are ready." : ""
        tone: Theme.quiet
        iconName: "info"
    }

    QuietText {
        objectName: "detailLabel"
        visible: text !== ""
        text: root.builder.hint
    }

    Connections {
        function onBuilt() {
            root.build();
        }

        target: root.builder
    }
}
