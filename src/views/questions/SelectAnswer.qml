import QtQuick
import Dravlin.Views

ChoiceButton {
    property QuestionsAndAnswersUtil builder

    objectName: "calloutButton"
    choices: builder?.choices ?? null
    text: builder?.text ?? ""
    prompt: "Select Value"
    focus: builder !== null
}
