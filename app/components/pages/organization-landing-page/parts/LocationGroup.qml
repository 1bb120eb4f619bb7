import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The organisation's place: the address search, the current address (with its remove button where the page
// offers one) and the map preview, at the given share of the window's height.
ColumnLayout {
    id: root
    required property LocationChoice location
    property bool removable: false
    property real previewHeight: 300
    readonly property var texts: Texts.organization.landingEditor.location

    spacing: Theme.spacing.l

    AddressSearchField {
        Layout.fillWidth: true
        search: root.location.search
        label: root.texts.searchLabel
        hintText: root.texts.searchHint
        searchingText: root.texts.searching
        onHitChosen: (row) => root.location.selectAddress(row)
    }
    Rectangle {
        objectName: "currentAddressBox"
        Layout.fillWidth: true
        visible: root.location.address.length > 0
        implicitHeight: addressRow.implicitHeight + 2 * Theme.spacing.m
        radius: 12
        color: Theme.background05
        RowLayout {
            id: addressRow
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
            spacing: Theme.spacing.s
            MaterialIcon { name: "place"; size: 22; color: Theme.primaryAccent }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: root.texts.currentAddress
                    font: Theme.labelSmall.font
                    color: Theme.textAlpha
                }
                Text {
                    objectName: "currentAddress"
                    Layout.fillWidth: true
                    text: root.location.address
                    font: Theme.bodySmall.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }
            ToolButton {
                objectName: "removeLocation"
                visible: root.removable
                ToolTip.visible: hovered
                ToolTip.text: root.texts.removeLocation
                contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textAlpha }
                onClicked: root.location.removeLocation()
            }
        }
    }
    MyInputLabels {
        visible: root.location.hasPlace
        label: root.texts.preview
    }
    OfflineMapView {
        objectName: "locationPreview"
        Layout.fillWidth: true
        Layout.preferredHeight: root.previewHeight
        visible: root.location.hasPlace
        viewport: root.location.viewport
        markers: root.location.markers
        markerSize: 40
        markersTappable: false
        offlineText: Texts.organization.map.offline
    }
}
