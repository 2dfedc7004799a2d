import QtQuick
import Dravlin.Views

SimpleRadioButton {
    property QuestionsAndAnswersUtil builder
    property int place

    objectName: "radioButton"
    text: PortalText.show(builder?.choiceLabels[place] ?? "")
    checked: builder?.choices.currentRow === place
    onClicked: builder.choices.pick(place)
}
