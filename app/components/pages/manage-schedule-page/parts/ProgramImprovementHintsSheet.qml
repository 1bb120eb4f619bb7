import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ManageSchedulePage

// Every note of the generator as a card, hints first, in a sheet that opens at 60 % of the window's height.
KitPopup {
    id: root
    objectName: "programImprovementHintsSheet"
    required property PersonalProgramPageViewModel model
    readonly property real areaHeight: parent ? parent.height : 0

    parent: Overlay.overlay
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? parent.width : 0
    height: root.areaHeight * 0.6
    y: root.areaHeight - root.height

    background: Rectangle {
        color: Theme.background10
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            implicitWidth: 40
            implicitHeight: 4
            radius: 2
            color: Qt.rgba(Theme.mutedText.r, Theme.mutedText.g, Theme.mutedText.b, 0.3)
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.l
            spacing: Theme.spacing.s
            MaterialIcon { name: "lightbulb_outline"; size: 22; color: root.model.warningAccent }
            Label {
                Layout.fillWidth: true
                text: root.model.hintsSheetTitle
                font.pixelSize: Theme.titleMedium.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(Theme.mutedText.r, Theme.mutedText.g, Theme.mutedText.b, 0.1)
        }
        ListView {
            id: list
            objectName: "programImprovementHintCards"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacing.l
            clip: true
            spacing: 12
            model: root.model.hintCards
            delegate: Rectangle {
                id: card
                required property var modelData
                width: list.width
                implicitHeight: Math.max(body.implicitHeight + 2 * Theme.spacing.m, 24)
                radius: 12
                color: Theme.background05
                clip: true
                Rectangle { width: 3; height: parent.height; color: card.modelData.accent }
                ColumnLayout {
                    id: body
                    x: Theme.spacing.m + 3
                    y: Theme.spacing.m
                    width: card.width - 2 * Theme.spacing.m - 3
                    spacing: 8
                    RowLayout {
                        visible: card.modelData.title.length > 0
                        spacing: Theme.spacing.s
                        MaterialIcon {
                            name: card.modelData.isHint ? "healing" : "lightbulb_outline"
                            size: 18
                            color: card.modelData.accent
                        }
                        Label {
                            Layout.fillWidth: true
                            text: card.modelData.title
                            font.pixelSize: Theme.titleSmall.font.pixelSize
                            font.weight: Font.DemiBold
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                    }
                    RowLayout {
                        visible: card.modelData.issue.length > 0
                        spacing: Theme.spacing.s
                        MaterialIcon { Layout.alignment: Qt.AlignTop; name: "info_outline"; size: 16; color: Theme.mutedText }
                        Label {
                            Layout.fillWidth: true
                            text: card.modelData.issue
                            font: Theme.bodyMedium.font
                            color: Theme.mutedText
                            wrapMode: Text.Wrap
                        }
                    }
                    RowLayout {
                        visible: card.modelData.solution.length > 0
                        spacing: card.modelData.isHint ? 12 : 8
                        Item {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: 16
                            implicitHeight: 16
                            MaterialIcon {
                                visible: !card.modelData.isHint
                                anchors.centerIn: parent
                                name: "check_circle_outline"
                                size: 16
                                color: Theme.success
                            }
                            Rectangle {
                                visible: card.modelData.isHint
                                anchors.centerIn: parent
                                width: 8; height: 8; radius: 4
                                color: Theme.mutedText
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: card.modelData.solution
                            font: Theme.bodyMedium.font
                            color: card.modelData.isHint ? Theme.mutedText : Theme.text
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
