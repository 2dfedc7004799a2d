import QtQuick
import QtQuick.Layouts
import Dravlin.Views

InputArea {
    property QuestionsAndAnswersUtil builder

    objectName: "textArea"
    Layout.minimumHeight: DeviceScreen.units(200)
    placeholderText: "Enter Value"
    text: builder?.text ?? ""
    focus: builder !== null
    EnterKey.type: Qt.EnterKeyNext
    onTextChanged: builder?.editText(text)
    Keys.onReturnPressed: builder.enter()
    Keys.onEnterPressed: builder.enter()
}
