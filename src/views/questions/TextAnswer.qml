import QtQuick
import Dravlin.Views

InputField {
    id: root

    property QuestionsAndAnswersUtil builder
    readonly property string allowedCharacters: builder?.allowedCharacters ?? ""

    objectName: "textInput"
    placeholderText: "Enter Value"
    text: builder?.text ?? ""
    errorString: builder?.errorString ?? ""
    maximumLength: builder?.maxChars || 32767
    inputMethodHints: builder?.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
    focus: builder !== null
    EnterKey.type: Qt.EnterKeyNext
    onTextEdited: builder?.editText(text)
    onAccepted: builder.enter()

    validator: RegularExpressionValidator {
        regularExpression: new RegExp(root.allowedCharacters ? "[" + root.allowedCharacters + "]*" : ".*")
    }
}
