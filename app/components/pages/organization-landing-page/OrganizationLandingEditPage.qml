import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard
import Movara.OrganizationLandingPage

// The landing page's overview: public access, its address, the header and the ordered sections, which are
// added, opened, dragged to a new place and removed here.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property OrganizationLandingEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.list
    readonly property real tileGap: 12

    objectName: "organizationLandingEditPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.texts.title
        routedPage: root.routedPage
        actions: Component {
            Row {
                spacing: Theme.spacing.s
                ToolButton {
                    objectName: "copyLandingUrlButton"
                    anchors.verticalCenter: parent.verticalCenter
                    ToolTip.visible: hovered
                    ToolTip.text: root.texts.copyUrl
                    contentItem: MaterialIcon { name: "content_copy"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
                    onClicked: root.model.copyAddress()
                }
                KitFilledButton {
                    objectName: "openLandingPageButton"
                    anchors.verticalCenter: parent.verticalCenter
                    tonal: true
                    iconName: "open_in_new"
                    text: root.texts.openPage
                    onClicked: root.model.openPage()
                }
            }
        }
    }

    Flickable {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight + 2 * Theme.spacing.l
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ResponsiveContainer {
            id: container
            x: Theme.spacing.l
            y: Theme.spacing.l
            width: body.width - 2 * Theme.spacing.l

            ColumnLayout {
                spacing: Theme.spacing.l

                MyCard {
                    Layout.fillWidth: true
                    color: Theme.background05
                    borderWidth: 1
                    borderColor: Theme.inputBorder
                    RowLayout {
                        width: parent.width
                        Text {
                            Layout.fillWidth: true
                            Layout.margins: Theme.spacing.m
                            text: root.texts.activate
                            font: Theme.bodyMedium.font
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                        KitSwitch {
                            objectName: "publicLandingSwitch"
                            Layout.rightMargin: Theme.spacing.s
                            checked: root.model.isPublic
                            onToggled: root.model.setPublic(checked)
                        }
                    }
                }

                LandingSectionTile {
                    objectName: "headerTile"
                    Layout.fillWidth: true
                    title: root.texts.headerTitle
                    subtitle: root.texts.headerSubtitle
                    iconName: "language"
                    onOpened: root.model.openHeader()
                }

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: root.texts.sections
                        font: Theme.titleMedium.font
                        color: Theme.text
                    }
                    KitFilledButton {
                        objectName: "addSectionButton"
                        tonal: true
                        iconName: "add"
                        text: root.texts.addSection
                        implicitHeight: Theme.sizes.compactControl
                        onClicked: root.model.showAddSectionSheet()
                    }
                }

                Column {
                    id: sectionList
                    objectName: "sectionList"
                    Layout.fillWidth: true
                    spacing: root.tileGap

                    Repeater {
                        model: root.model.tiles
                        delegate: Item {
                            id: slot
                            required property int index
                            required property var modelData
                            objectName: "sectionSlot_" + slot.modelData.key
                            width: sectionList.width
                            // A key of no known section keeps its place in the order but takes no room.
                            height: slot.modelData.known ? tile.implicitHeight : 0
                            visible: slot.modelData.known
                            z: tile.y !== 0 ? 1 : 0

                            LandingSectionTile {
                                id: tile
                                objectName: "sectionTile_" + slot.modelData.key
                                width: slot.width
                                title: slot.modelData.title
                                subtitle: slot.modelData.subtitle
                                iconName: slot.modelData.icon
                                removable: true
                                draggable: true
                                dragTarget: tile
                                onOpened: root.model.openSection(slot.modelData.key)
                                onRemoveClicked: root.model.removeSection(slot.modelData.key)
                                onDropped: {
                                    const moved = Math.round(tile.y / (slot.height + root.tileGap))
                                    tile.y = 0
                                    root.model.moveBy(slot.index, moved)
                                }
                            }
                        }
                    }
                }

                Item { Layout.preferredHeight: 200 }
            }
        }
    }
}
