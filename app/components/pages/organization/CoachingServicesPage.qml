import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard
import Movara.Organization

// The organisation's coaching services: the counts, the form while a service is created or edited, and a card
// per service, the empty card, or why the list could not be loaded.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachingServicesPageViewModel model
    readonly property var texts: Texts.organization.services

    objectName: "coachingServicesPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.texts.title
        routedPage: root.routedPage
        actions: addAction
    }
    Component {
        id: addAction
        ToolButton {
            objectName: "addServiceButton"
            ToolTip.visible: hovered
            ToolTip.text: root.texts.addTooltip
            enabled: root.model.canChange
            contentItem: MaterialIcon { name: "add"; color: Theme.appBarForeground }
            onClicked: root.model.showForm()
        }
    }

    Flickable {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 2 * Theme.spacing.l
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            y: Theme.spacing.l
            width: Math.min(body.width - 2 * Theme.spacing.l, 1000)
            x: (body.width - width) / 2
            spacing: Theme.spacing.l

            MyCard {
                objectName: "servicesHeader"
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight + 2 * Theme.spacing.l
                ColumnLayout {
                    id: header
                    x: Theme.spacing.l
                    y: Theme.spacing.l
                    width: parent.width - 2 * Theme.spacing.l
                    spacing: Theme.spacing.s
                    Text { text: root.texts.heading; font: Theme.titleLarge.font; color: Theme.text }
                    Text {
                        Layout.fillWidth: true
                        text: root.texts.intro
                        font: Theme.bodyMedium.font
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spacing.s
                        spacing: Theme.spacing.m
                        Repeater {
                            model: [
                                { icon: "work", number: root.model.totalCount, label: root.texts.activeServices, name: "statActive" },
                                { icon: "star", number: root.model.featuredCount, label: root.texts.featured, name: "statFeatured" },
                                { icon: "public", number: root.model.publishedCount, label: root.texts.published, name: "statPublished" }
                            ]
                            delegate: Rectangle {
                                id: stat
                                required property var modelData
                                Layout.fillWidth: true
                                implicitHeight: statColumn.implicitHeight + 2 * Theme.spacing.m
                                radius: Theme.shapes.compact
                                color: Theme.background05
                                Column {
                                    id: statColumn
                                    anchors.centerIn: parent
                                    spacing: 2
                                    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: stat.modelData.icon; color: Theme.primaryAccent }
                                    Text {
                                        objectName: stat.modelData.name
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: stat.modelData.number
                                        font.family: Theme.titleLarge.font.family
                                        font.pixelSize: Theme.titleLarge.font.pixelSize
                                        font.bold: true
                                        color: Theme.primaryAccent
                                    }
                                    Text {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: stat.modelData.label
                                        font: Theme.bodySmall.font
                                        color: Theme.mutedText
                                    }
                                }
                            }
                        }
                    }
                }
            }

            ServiceCreateForm {
                visible: root.model.formVisible
                Layout.fillWidth: true
                model: root.model
            }

            BusyIndicator {
                objectName: "servicesLoading"
                visible: root.model.loading
                running: visible
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                objectName: "servicesLoadError"
                visible: root.model.loadError !== ""
                Layout.fillWidth: true
                text: root.model.loadError
                font: Theme.bodyMedium.font
                color: Theme.error
                wrapMode: Text.Wrap
            }
            Text {
                visible: !root.model.isEmpty && root.model.canChange
                text: root.texts.yourServices
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Repeater {
                model: root.model
                delegate: ServiceCard {
                    Layout.fillWidth: true
                    onActionChosen: (action, row) => root.model.handleServiceAction(action, row)
                }
            }
            MyCard {
                objectName: "noServicesCard"
                visible: root.model.isEmpty
                Layout.fillWidth: true
                implicitHeight: emptyColumn.implicitHeight + 2 * Theme.spacing.xl
                Column {
                    id: emptyColumn
                    anchors.centerIn: parent
                    spacing: Theme.spacing.s
                    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "fitness_center"; size: 64; color: Theme.hintText }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.texts.noServices; font: Theme.titleMedium.font; color: Theme.text }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.texts.noServicesText; font: Theme.bodyMedium.font; color: Theme.mutedText }
                    KitFilledButton {
                        objectName: "createFirstService"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.texts.createFirst
                        onClicked: root.model.showForm()
                    }
                }
            }
        }
    }
}
