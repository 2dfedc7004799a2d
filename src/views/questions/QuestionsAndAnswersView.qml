import QtQuick
import Dravlin.Views

QuestionsFrame {
    required property QuestionsAndAnswersMediator mediator

    builder: mediator.builder
    busy: builder.photo.saving
}
