import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property WebMediator mediator

    title: root.mediator.title
    actionBarVisible: root.mediator.showActionbar
    homeIsMenu: true
    scrolls: false
    busy: root.mediator.page.status === WebPage.Loading
    errorText: root.mediator.errorText

    WebPane {
        page: root.mediator.page
    }
}
