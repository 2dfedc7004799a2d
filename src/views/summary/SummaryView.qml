import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property SummaryMediator mediator
    readonly property bool keepWhileCovered: true

    title: "Summary"
    scrolls: false
    busy: root.mediator.busy
    errorText: root.mediator.errorText

    actions: SecondaryButton {
        objectName: "retryButton"
        visible: root.mediator.errorText !== ""
        text: "Try Again"
        iconName: "refresh"
        onClicked: root.mediator.retry()
    }

    Tabs {
        objectName: "tabbedViewNavigator"
        labels: root.mediator.tabLabels
        iconNames: ["info_outline", "list_alt", root.mediator.workorderEnabled ? "assignment" : "lock_outline"]
        buttonNames: ["detailsTab", "tasksTab", "workorderTab"]
        disabledIndex: root.mediator.workorderEnabled ? -1 : 2
        currentIndex: root.mediator.selectedTab
        onActivated: index => root.mediator.selectTab(index)
    }

    MediatedView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.mediator.showsPortalPage
        route: root.mediator.tabRoute
    }

    // What the rep types into the portal's page is nowhere else, so once opened the page lasts as long as the summary.
    MediatedView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.mediator.showsPortalPage
        staysAttached: true

        Binding on route  {
            when: root.mediator.showsPortalPage
            value: root.mediator.portalPageRoute
            restoreMode: Binding.RestoreNone
        }
    }
}
