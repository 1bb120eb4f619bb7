import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard
import Movara.Organization

// The coach's organisation on the public map: the offline map with the own marker and the samples, the
// search bar over it and the settings beside it (in a bottom sheet on a small screen).
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachingMapPageViewModel model
    readonly property var texts: Texts.organization.map
    readonly property bool small: Responsive.isSmallScreen(root.Window.window ? root.Window.window.width : root.width)

    objectName: "coachingMapPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.texts.title
        routedPage: root.routedPage
        actions: root.small ? settingsAction : null
    }
    Component {
        id: settingsAction
        ToolButton {
            objectName: "mapSettingsButton"
            ToolTip.visible: hovered
            ToolTip.text: root.texts.settings
            contentItem: MaterialIcon { name: "settings"; color: Theme.appBarForeground }
            onClicked: sheet.open()
        }
    }

    Item {
        id: mapArea
        anchors { left: parent.left; top: bar.bottom; bottom: parent.bottom; right: root.small ? parent.right : sidebar.left }

        OfflineMapView {
            objectName: "coachingMap"
            anchors.fill: parent
            radius: 0
            viewport: root.model.viewport
            markers: root.model.markers
            offlineText: root.texts.offline
            bottomInset: selectedCard.visible ? selectedCard.height + 16 : 0
            onMarkerTapped: (key) => root.model.selectMarker(key)
            onMapTapped: root.model.clearSelection()
        }
        MapSearchBar {
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 80; topMargin: 16 }
            model: root.model
        }
        Column {
            anchors { right: parent.right; top: parent.top; margins: 16 }
            spacing: 8
            Repeater {
                model: [
                    { name: "mapZoomIn", icon: "zoom_in", tip: root.texts.zoomIn },
                    { name: "mapZoomOut", icon: "zoom_out", tip: root.texts.zoomOut },
                    { name: "mapCentre", icon: "my_location", tip: root.texts.centre }
                ]
                delegate: RoundButton {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    enabled: index !== 2 || root.model.canCentre
                    width: 40
                    height: 40
                    Material.background: Theme.background00
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.tip
                    contentItem: MaterialIcon { name: modelData.icon; size: 20 }
                    onClicked: index === 0 ? root.model.zoomIn() : (index === 1 ? root.model.zoomOut() : root.model.centre())
                }
            }
        }
        SelectedOrganizationCard {
            id: selectedCard
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            visible: root.model.hasSelection
            model: root.model
        }
    }

    Rectangle {
        id: sidebar
        visible: !root.small
        anchors { right: parent.right; top: bar.bottom; bottom: parent.bottom }
        width: root.small ? 0 : 350
        color: Theme.background00
        Rectangle { anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 1; color: Theme.background10 }
        Flickable {
            anchors.fill: parent
            contentHeight: panel.implicitHeight + 2 * Theme.spacing.l
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            MapSettingsPanel {
                id: panel
                x: Theme.spacing.l
                y: Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l
                model: root.model
                onAddressClicked: addressDialog.open()
            }
        }
    }

    KitDrawer {
        id: sheet
        edge: Qt.BottomEdge
        width: root.width
        height: root.height * 0.7
        background: Rectangle { color: Theme.background00; radius: 16 }
        Flickable {
            anchors.fill: parent
            contentHeight: sheetPanel.implicitHeight + 3 * Theme.spacing.l
            clip: true
            Rectangle { x: (parent.width - 40) / 2; y: Theme.spacing.s; width: 40; height: 4; radius: 2; color: Theme.background10 }
            MapSettingsPanel {
                id: sheetPanel
                x: Theme.spacing.l
                y: 2 * Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l
                model: root.model
                onAddressClicked: addressDialog.open()
            }
        }
    }

    AddressSearchDialog {
        id: addressDialog
        model: root.model
        anchors.centerIn: Overlay.overlay
    }
}
