import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The submitted set a message refers to: the exercise, the set's position and summary, and chips for its
// video and review. It shimmers while the exercise is fetched; a tap opens the set's review.
Item {
    id: root
    property alias feed: reference.feed
    property alias messageId: reference.messageId
    readonly property bool shown: reference.shown
    readonly property SetReferenceModel model: reference

    objectName: "setReference"
    implicitHeight: root.shown ? card.implicitHeight : 0

    SetReferenceModel { id: reference }

    MyCard {
        id: card
        objectName: "setReferenceCard"
        width: root.width
        implicitHeight: column.implicitHeight + 16
        color: Theme.background05
        radius: 12
        tappable: reference.tappable
        onTapped: reference.open()

        ColumnLayout {
            id: column
            x: 8
            y: 8
            width: card.width - 16
            spacing: 4
            Text {
                objectName: "setReferenceTitle"
                Layout.fillWidth: true
                text: reference.title
                font: Theme.titleSmall.font
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "setReferenceLine"
                Layout.fillWidth: true
                text: reference.line
                font: Theme.bodySmall.font
                color: Qt.alpha(Theme.text, 0.5)
                elide: Text.ElideRight
            }
            Flow {
                objectName: "setReferenceChips"
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: reference.chips
                    delegate: Loader {
                        id: chip
                        required property var modelData
                        sourceComponent: chip.modelData.accent ? accentChip : plainChip
                        Component {
                            id: accentChip
                            MyChipAccent {
                                objectName: "setChip_" + chip.modelData.text
                                label: chip.modelData.text
                                icon: chip.modelData.icon
                            }
                        }
                        Component {
                            id: plainChip
                            MyChip {
                                objectName: "setChip_" + chip.modelData.text
                                title: chip.modelData.text
                                color: chip.modelData.filled ? Theme.primaryAccent : Theme.background10
                                outerInsets: ({ left: 0, top: 0, right: 0, bottom: 0 })
                            }
                        }
                    }
                }
            }
        }
        SkeletonCover {
            anchors.fill: parent
            active: reference.isSkeleton
            color: Theme.background05
        }
    }
}
