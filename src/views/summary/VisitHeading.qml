import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The project's name over its number.
ColumnLayout {
    id: root

    required property visitFacts visit

    spacing: Theme.gapTiny

    HeadingText {
        objectName: "projectNameLabel"
        text: PortalText.show(root.visit.projectName)
        font: Theme.headlineFont
        foldedLines: 3
    }

    Footnote {
        label: "Project"
        textName: "projectIdLabel"
        text: root.visit.projectId
    }
}
