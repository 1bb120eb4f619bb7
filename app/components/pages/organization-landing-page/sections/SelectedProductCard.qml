import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// One chosen product: name, price, description and first features; tinted with a notice when inactive.
// The close button removes it, the handle drags it.
Rectangle {
    id: root
    required property var card
    property alias dragHandle: handleArea
    readonly property var texts: Texts.organization.landingEditor.services

    signal removeClicked()
    signal dropped()

    implicitHeight: content.implicitHeight + 2 * Theme.spacing.m
    radius: 12
    color: root.card.inactive ? Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.08) : Theme.background05

    RowLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.m }
        spacing: Theme.spacing.s
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: Theme.spacing.s
                Text {
                    objectName: "productName"
                    text: root.card.name
                    font: Theme.titleSmall.font
                    color: Theme.text
                }
                Rectangle {
                    objectName: "inactiveBadge"
                    visible: root.card.inactive
                    radius: 6
                    color: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.15)
                    implicitWidth: badge.implicitWidth + 12
                    implicitHeight: badge.implicitHeight + 4
                    Text {
                        id: badge
                        anchors.centerIn: parent
                        text: root.texts.inactive
                        font.pixelSize: Theme.labelSmall.font.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.error
                    }
                }
            }
            Text {
                objectName: "productPrice"
                text: root.card.priceLine
                font.pixelSize: Theme.bodyMedium.font.pixelSize
                font.bold: true
                color: Theme.text
            }
            Text {
                visible: root.card.inactive
                Layout.fillWidth: true
                text: root.texts.inactiveNote
                font: Theme.bodySmall.font
                color: Theme.error
                wrapMode: Text.Wrap
            }
            Text {
                visible: root.card.description.length > 0
                Layout.fillWidth: true
                text: root.card.description
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Flow {
                visible: root.card.features.length > 0
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: root.card.features
                    delegate: Rectangle {
                        required property string modelData
                        radius: 4
                        color: Theme.background10
                        implicitWidth: feature.implicitWidth + 12
                        implicitHeight: feature.implicitHeight + 4
                        Text {
                            id: feature
                            anchors.centerIn: parent
                            text: modelData
                            font: Theme.labelSmall.font
                            color: Theme.text
                        }
                    }
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 0
            ToolButton {
                objectName: "removeProduct"
                ToolTip.visible: hovered
                ToolTip.text: root.texts.removeProduct
                contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textAlpha }
                onClicked: root.removeClicked()
            }
            MaterialIcon {
                objectName: "productDragHandle"
                Layout.alignment: Qt.AlignHCenter
                name: "drag_indicator"
                size: 22
                color: Theme.textAlpha
                MouseArea {
                    id: handleArea
                    anchors.fill: parent
                    cursorShape: Qt.SizeVerCursor
                    drag.target: root
                    drag.axis: Drag.YAxis
                    onReleased: root.dropped()
                }
            }
        }
    }
}
