import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property DocMediator mediator

    title: root.mediator.title
    scrolls: false
    busy: root.mediator.page.status === WebPage.Loading
    errorText: root.mediator.errorText

    WebPane {
        page: root.mediator.page
    }
}
