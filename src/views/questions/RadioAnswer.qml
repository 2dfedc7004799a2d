import QtQuick
import Dravlin.Views

SimpleRadioButton {
    property QuestionsAndAnswersUtil builder
    property int place

    objectName: "radioButton"
    text: builder?.choiceLabels[place] ?? ""
    checked: builder?.choices.currentRow === place
    onClicked: builder.choices.pick(place)
}
