import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// A program's "Lectures" section: the header with the count, a spinner while loading, the lectures as
// tappable rows, or "No lectures available".
MyCard {
    id: root
    required property LecturesGroupViewModel model

    objectName: "lecturesGroup"
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 2 * Theme.spacing.l
            color: Qt.rgba(Theme.primaryAccentLight.r, Theme.primaryAccentLight.g, Theme.primaryAccentLight.b, 0.3)
            radius: 12
            RowLayout {
                id: header
                anchors { fill: parent; margins: Theme.spacing.l }
                spacing: Theme.spacing.m
                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 8
                    color: Theme.primaryAccent
                    MaterialIcon { anchors.centerIn: parent; name: "school"; size: 20; color: Theme.primaryText }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.xxs
                    Text {
                        text: root.model.texts.title
                        font.pixelSize: Theme.titleMedium.font.pixelSize
                        font.weight: Font.Bold
                        color: Theme.text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: root.model.texts.text
                        font: Theme.bodyMedium.font
                        color: Theme.textAlpha
                        wrapMode: Text.WordWrap
                    }
                }
                Rectangle {
                    objectName: "lecturesCount"
                    visible: root.model.rows.length > 0
                    implicitWidth: countText.implicitWidth + 2 * Theme.spacing.s
                    implicitHeight: countText.implicitHeight + 2 * Theme.spacing.xs
                    radius: 12
                    color: Theme.secondaryAccent
                    Text {
                        id: countText
                        anchors.centerIn: parent
                        text: root.model.rows.length
                        font.pixelSize: Theme.labelSmall.font.pixelSize
                        font.weight: Font.Bold
                        color: Theme.primaryText
                    }
                }
            }
        }
        RowLayout {
            objectName: "lecturesLoading"
            visible: root.model.isLoading
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 150
            spacing: Theme.spacing.s
            BusyIndicator { running: parent.visible }
            Text { text: root.model.texts.loading; font: Theme.bodyMedium.font; color: Theme.text }
        }
        Repeater {
            model: root.model.isLoading ? [] : root.model.rows
            delegate: Item {
                id: lectureRow
                required property var modelData
                required property int index
                objectName: "lectureGroupRow"
                Layout.fillWidth: true
                implicitHeight: rowLayout.implicitHeight + 2 * Theme.spacing.l
                Rectangle {
                    visible: lectureRow.index > 0
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 1
                    color: Qt.rgba(Theme.inputBorder.r, Theme.inputBorder.g, Theme.inputBorder.b, 0.2)
                }
                TapHandler { onTapped: root.model.openLecture(lectureRow.index) }
                RowLayout {
                    id: rowLayout
                    anchors { fill: parent; margins: Theme.spacing.l }
                    spacing: Theme.spacing.m
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 20
                        color: Theme.background05
                        border.width: 2
                        border.color: Qt.rgba(Theme.inputBorder.r, Theme.inputBorder.g, Theme.inputBorder.b, 0.3)
                        MaterialIcon { anchors.centerIn: parent; name: "play_arrow"; size: 20; color: Theme.text }
                    }
                    Rectangle {
                        implicitWidth: 32
                        implicitHeight: 32
                        radius: 8
                        color: Theme.primaryAccentLight
                        MaterialIcon { anchors.centerIn: parent; name: lectureRow.modelData.icon; size: 16; color: Theme.darkText }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacing.xs
                        Text {
                            Layout.fillWidth: true
                            text: lectureRow.modelData.title
                            font.pixelSize: Theme.titleSmall.font.pixelSize
                            font.weight: Font.DemiBold
                            color: Theme.text
                            elide: Text.ElideRight
                        }
                        Text { text: lectureRow.modelData.label; font: Theme.bodySmall.font; color: Theme.mutedText }
                    }
                    MaterialIcon { name: "chevron_right"; color: Theme.faintText }
                }
            }
        }
        ColumnLayout {
            objectName: "lecturesNone"
            visible: !root.model.isLoading && root.model.rows.length === 0
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.xxl
            spacing: Theme.spacing.xs
            MaterialIcon { Layout.alignment: Qt.AlignHCenter; name: "school"; size: 48; color: Theme.faintText }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacing.m
                text: root.model.texts.none
                font: Theme.titleMedium.font
                color: Theme.mutedText
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.texts.noneText
                font: Theme.bodyMedium.font
                color: Theme.mutedText
            }
        }
    }
}
