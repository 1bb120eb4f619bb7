import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// One coaching service: name, description and its menu; category, level and price; up to three highlights;
// the duration chips and whether it takes clients.
MyCard {
    id: root
    required property int index
    required property string name
    required property string description
    required property string priceText
    required property string categoryText
    required property color categoryColor
    required property string levelText
    required property color levelColor
    required property var highlights
    required property string weeksText
    required property string minutesText
    required property string perWeekText
    required property bool available
    required property string badgeText
    required property string toggleText
    readonly property var texts: Texts.organization.services

    signal actionChosen(string action, int row)

    objectName: "serviceCard" + root.index
    implicitHeight: content.implicitHeight + 2 * Theme.spacing.l

    component Tag: Rectangle {
        id: tag
        property string text
        property color tone
        implicitWidth: tagText.implicitWidth + 16
        implicitHeight: tagText.implicitHeight + 6
        radius: 6
        color: Qt.rgba(tag.tone.r, tag.tone.g, tag.tone.b, 0.12)
        border.width: 1
        border.color: tag.tone
        Text { id: tagText; anchors.centerIn: parent; text: tag.text; font: Theme.labelSmall.font; color: tag.tone }
    }
    component InfoChip: Row {
        id: chip
        property string icon
        property string text
        visible: chip.text.length > 0
        spacing: 4
        MaterialIcon { name: chip.icon; size: 16; color: Theme.mutedText }
        Text { text: chip.text; font: Theme.bodySmall.font; color: Theme.mutedText }
    }

    ColumnLayout {
        id: content
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.s

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "serviceName"
                    Layout.fillWidth: true
                    text: root.name
                    font: Theme.titleLarge.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: root.description
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
            }
            ToolButton {
                objectName: "serviceMenuButton"
                contentItem: MaterialIcon { name: "more_vert"; color: Theme.text }
                onClicked: menu.open()
                KitMenu {
                    id: menu
                    MenuItem { objectName: "serviceEdit"; text: root.texts.edit; onTriggered: root.actionChosen("edit", root.index) }
                    MenuItem { objectName: "serviceDuplicate"; text: root.texts.duplicate; onTriggered: root.actionChosen("duplicate", root.index) }
                    MenuItem { objectName: "serviceToggle"; text: root.toggleText; onTriggered: root.actionChosen("toggle", root.index) }
                    MenuItem { objectName: "serviceDelete"; text: root.texts.delete_; onTriggered: root.actionChosen("delete", root.index) }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.s
            Tag { text: root.categoryText; tone: root.categoryColor }
            Tag { text: root.levelText; tone: root.levelColor }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "servicePrice"
                text: root.priceText
                font.family: Theme.titleMedium.font.family
                font.pixelSize: Theme.titleMedium.font.pixelSize
                font.bold: true
                color: Theme.primaryAccent
            }
        }
        Flow {
            visible: root.highlights.length > 0
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: root.highlights
                delegate: Rectangle {
                    required property string modelData
                    implicitWidth: highlight.implicitWidth + 12
                    implicitHeight: highlight.implicitHeight + 6
                    radius: 10
                    color: Theme.background05
                    Text { id: highlight; anchors.centerIn: parent; text: parent.modelData; font: Theme.labelSmall.font; color: Theme.mutedText }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.m
            InfoChip { objectName: "weeksChip"; icon: "calendar_today"; text: root.weeksText }
            InfoChip { objectName: "minutesChip"; icon: "timer"; text: root.minutesText }
            InfoChip { objectName: "perWeekChip"; icon: "repeat"; text: root.perWeekText }
            Item { Layout.fillWidth: true }
            Rectangle {
                implicitWidth: badge.implicitWidth + 16
                implicitHeight: badge.implicitHeight + 6
                radius: 10
                color: root.available ? "#4CAF50" : "#9E9E9E"
                Text { id: badge; objectName: "availabilityBadge"; anchors.centerIn: parent; text: root.badgeText; font: Theme.labelSmall.font; color: "white" }
            }
        }
    }
}
