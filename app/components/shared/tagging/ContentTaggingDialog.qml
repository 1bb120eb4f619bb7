import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared

// The floating list of content above a taggable field: the search's hint, progress, results or none.
KitPopup {
    id: root
    required property TaggableTextFieldState field
    required property Item anchorItem
    readonly property QtObject search: root.field.search

    objectName: "contentTaggingDialog"
    parent: Overlay.overlay
    visible: root.field.listOpen
    x: root.field.listX
    y: root.field.listY
    width: root.field.listWidth
    height: root.field.showsHint ? 200 : Math.max(50, Math.min(200, body.implicitHeight + header.height))
    padding: 0
    closePolicy: Popup.NoAutoClose
    focus: false
    Material.elevation: 8
    background: Rectangle { color: Theme.background10; border.width: 1; border.color: Theme.foreground; radius: 8 }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            id: header
            Layout.fillWidth: true
            implicitHeight: 36
            color: Theme.background05
            radius: 8
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 4
                spacing: 6
                MaterialIcon { name: "search"; size: 16; color: Theme.textAlpha }
                Text {
                    objectName: "taggingHeader"
                    Layout.fillWidth: true
                    text: root.field.headerText
                    color: Theme.textAlpha
                    font: Theme.bodySmall.font
                    elide: Text.ElideRight
                }
                ToolButton {
                    objectName: "taggingClose"
                    implicitWidth: 32
                    implicitHeight: 32
                    contentItem: MaterialIcon { name: "close"; size: 16; color: Theme.textAlpha }
                    onClicked: root.field.closeList()
                }
            }
        }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: root.field.showsHint || root.search.isLoading || root.field.rows.length === 0
                            ? 50 : results.contentHeight
            RowLayout {
                objectName: "taggingHint"
                visible: root.field.showsHint
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                MaterialIcon { name: "lightbulb"; size: 18; color: Theme.textAlpha }
                Text { Layout.fillWidth: true; text: root.field.hintText; color: Theme.textAlpha; wrapMode: Text.Wrap; font: Theme.bodySmall.font }
            }
            RowLayout {
                objectName: "taggingSearching"
                visible: !root.field.showsHint && root.search.isLoading
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                BusyIndicator { implicitWidth: 20; implicitHeight: 20; Material.accent: Theme.primaryAccent }
                Text { text: root.field.searchingText; color: Theme.textAlpha; font: Theme.bodySmall.font }
            }
            RowLayout {
                objectName: "taggingNoResults"
                visible: !root.field.showsHint && !root.search.isLoading && root.field.rows.length === 0
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                MaterialIcon { name: "search_off"; size: 18; color: Theme.textAlpha }
                Text { text: root.field.noResultsText; color: Theme.textAlpha; font: Theme.bodySmall.font }
            }
            ListView {
                id: results
                objectName: "taggingResults"
                anchors.fill: parent
                clip: true
                visible: !root.field.showsHint && !root.search.isLoading && root.field.rows.length > 0
                model: root.field.rows
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "taggingRow" + row.index
                    width: results.width
                    height: 60
                    color: row.modelData.selected ? Theme.primaryAccentLight : "transparent"
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 10
                        Rectangle {
                            implicitWidth: 36
                            implicitHeight: 36
                            radius: 8
                            color: Qt.alpha(row.modelData.color, 0.15)
                            MaterialIcon { anchors.centerIn: parent; name: row.modelData.icon; size: 20; color: row.modelData.color }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text { Layout.fillWidth: true; text: row.modelData.name; color: Theme.text; font: Theme.bodyMedium.font; elide: Text.ElideRight; maximumLineCount: 1 }
                            Text { Layout.fillWidth: true; text: row.modelData.text; color: Theme.textAlpha; font: Theme.bodySmall.font; elide: Text.ElideRight; maximumLineCount: 1 }
                        }
                        Rectangle {
                            implicitWidth: chip.implicitWidth + 12
                            implicitHeight: chip.implicitHeight + 4
                            radius: 4
                            color: row.modelData.color
                            Text { id: chip; anchors.centerIn: parent; text: row.modelData.typeName; color: "white"; font: Theme.labelSmall.font }
                        }
                    }
                    TapHandler { onTapped: root.field.selectRow(row.index) }
                }
                Connections {
                    target: root.field
                    function onSelectionMoved() {
                        results.contentY = root.field.scrollTargetFor(results.contentY, Math.max(0, results.contentHeight - results.height))
                    }
                }
            }
        }
    }
}
