import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// One progression of the list: its path, thumbnail, name, prescription, hint, extra equipment, journey
// progress and tutor button, on the accent tint when it is the chosen one.
Rectangle {
    id: root
    required property var item

    signal tapped()
    signal tutorRequested()

    objectName: "progressionRow_" + root.item.id
    color: root.item.selected ? Theme.primaryAccentLight : "transparent"
    implicitHeight: content.implicitHeight + 1

    Column {
        id: content
        width: parent.width
        padding: Theme.spacing.m
        spacing: 4

        Text {
            objectName: "progressionPath"
            visible: root.item.path !== ""
            width: parent.width - 2 * parent.padding
            text: root.item.path
            font: Theme.bodySmall.font
            color: Theme.textAlpha
            wrapMode: Text.Wrap
        }
        RowLayout {
            width: parent.width - 2 * parent.padding
            spacing: 12

            MyCard {
                id: thumbnail
                readonly property real side: Math.max(0.2 * root.width, 100)
                Layout.preferredWidth: side
                Layout.preferredHeight: side
                Layout.alignment: Qt.AlignTop
                radius: 12
                Image {
                    objectName: "progressionThumbnail"
                    width: thumbnail.side
                    height: thumbnail.side
                    source: root.item.thumbnail
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    clip: true
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2

                Text {
                    objectName: "progressionName"
                    width: parent.width
                    text: root.item.name
                    font.family: Theme.titleMedium.font.family
                    font.weight: Theme.titleMedium.font.weight
                    font.pixelSize: 16
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.text
                }
                Text {
                    objectName: "progressionPrescription"
                    visible: root.item.prescription !== ""
                    width: parent.width
                    text: root.item.prescription
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "progressionHint"
                    visible: root.item.hint !== ""
                    width: parent.width
                    text: root.item.hint
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                    wrapMode: Text.Wrap
                }
                Flow {
                    width: parent.width
                    Repeater {
                        model: root.item.equipmentChips
                        delegate: MyChip {
                            required property string modelData
                            objectName: "progressionEquipment_" + modelData
                            title: modelData
                            color: Theme.secondaryAccent
                            outerInsets: ({ left: 0, top: 0, right: 0, bottom: 0 })
                        }
                    }
                }
            }
            JourneyStatusPillView {
                Layout.alignment: Qt.AlignVCenter
                pill: root.item.pill
            }
            ToolButton {
                objectName: "progressionTutor"
                visible: root.item.showTutor
                Layout.alignment: Qt.AlignVCenter
                contentItem: MaterialIcon { name: "school"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.tutorRequested()
            }
        }
    }
    TapHandler {
        objectName: "progressionTap"
        onTapped: root.tapped()
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.foreground }
}
