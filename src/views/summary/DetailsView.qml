import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property DetailsMediator mediator
    readonly property bool keepWhileCovered: true
    readonly property visitFacts visit: mediator.visit
    readonly property bool tracked: visit.carrier + visit.expectedDeliveryDate + visit.actualNumber !== ""
    readonly property bool signedOff: visit.signoffName + visit.signoffPosition + visit.signoffDate + visit.signoffComments !== ""

    actionBarVisible: false
    scrolls: root.mediator.hasVisit
    errorText: root.mediator.errorText

    Notice {
        visible: !root.mediator.hasVisit
        iconName: "event_busy"
        tone: Theme.quiet
        title: "No visit is open"
        text: "Go back and choose one from your schedule."
    }

    Card {
        visible: root.mediator.hasVisit

        VisitHeading {
            visit: root.visit
        }

        BodyText {
            objectName: "descriptionLabel"
            visible: text !== ""
            text: PortalText.show(root.visit.description)
            foldedLines: 6
            lineHeight: 1.15
        }

        Divider {
        }

        IconFact {
            iconName: "storefront"
            textName: "storeLabel"
            text: root.visit.storeName

            action: CaptionedButton {
                objectName: "mapButton"
                Layout.preferredWidth: 80
                visible: root.mediator.hasPosition
                active: true
                text: "Map"
                iconName: "place"
                onClicked: root.mediator.openMap()
            }

            QuietText {
                objectName: "addressLabel"
                text: PortalText.show(root.visit.address)
                foldedLines: 3
            }

            Footnote {
                label: "Store"
                textName: "storeIdLabel"
                text: root.visit.storeId
            }
        }

        Divider {
        }

        IconFact {
            iconName: "event"
            textName: "scheduleLabel"
            ownWords: true
            text: root.visit.date

            action: CaptionedButton {
                objectName: "scheduleButton"
                Layout.preferredWidth: 80
                visible: root.mediator.canReschedule
                active: true
                text: "Reschedule"
                iconName: "update"
                onClicked: root.mediator.reschedule()
            }

            Footnote {
                label: "Allow"
                textName: "timeLabel"
                text: root.visit.time
            }

            QuietText {
                objectName: "statusLabel"
                visible: text !== ""
                text: PortalText.show(root.visit.status)
            }
        }
    }

    Banner {
        text: root.visit.hasDetails && !root.visit.teamLead ? "The team lead fills in this visit's work order." : ""
        tone: Theme.quiet
        iconName: "lock_outline"
    }

    Card {
        visible: root.visit.hasDetails
        padded: false

        TwinIconItemRenderer {
            objectName: "teamGroup"
            enabled: root.visit.teamSize > 0
            iconName: "contacts"
            decoratorName: enabled ? "arrowRight" : ""
            labelName: "teamLabel"
            ownWords: true
            label: enabled ? "(" + root.visit.teamSize + ") Team Member(s)" : "No Team Members"
            messageName: "teamDetailsLabel"
            message: enabled ? "Press for Details" : ""
            onClicked: root.mediator.openTeam()
        }

        TwinIconItemRenderer {
            objectName: "materialsGroup"
            enabled: root.visit.documentCount > 0
            lined: false
            iconName: "training"
            decoratorName: enabled ? "arrowRight" : ""
            labelName: "materialLabel"
            ownWords: true
            label: enabled ? "(" + root.visit.documentCount + ") Training Materials" : "No Training Materials"
            messageName: "materialDetailsLabel"
            message: enabled ? "Press to Read" : ""
            onClicked: root.mediator.openMaterials()
        }
    }

    SectionHeader {
        objectName: "trackingNumberHeader"
        visible: root.tracked
        text: "Shipment Tracking"
    }

    Card {
        visible: root.tracked

        LabelValue {
            objectName: "carrierLabel"
            visible: text !== ""
            labelName: "carrierHeader"
            label: "Carrier"
            text: root.visit.carrier
        }

        LabelValue {
            objectName: "expectedDeliveryDateLabel"
            visible: text !== ""
            labelName: "expectedDeliveryDateHeader"
            label: "Expected"
            text: root.visit.expectedDeliveryDate
        }

        LabelValue {
            objectName: "actualNumberLabel"
            visible: text !== ""
            labelName: "actualNumberHeader"
            label: "Tracking number"
            text: root.visit.actualNumber
        }
    }

    SectionHeader {
        visible: root.signedOff
        text: "Store Signoff"
    }

    Card {
        visible: root.signedOff

        LabelValue {
            objectName: "nameLabel"
            label: "Name"
            text: root.visit.signoffName
        }

        LabelValue {
            objectName: "positionLabel"
            label: "Position"
            text: root.visit.signoffPosition
        }

        LabelValue {
            objectName: "signedLabel"
            label: "Signed"
            text: root.visit.signoffDate
        }

        LabelValue {
            objectName: "commentsLabel"
            label: "Comments"
            text: root.visit.signoffComments
        }
    }
}
