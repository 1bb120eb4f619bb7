import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.HomePage

// The card of the running or unfinished workout: back into it, or throw it away. Takes no room without one.
Item {
    id: root
    required property CurrentWorkoutViewModel model
    property real topMargin: 0

    objectName: "currentWorkout"
    implicitHeight: root.model.hasWorkout ? card.implicitHeight + root.topMargin : 0
    visible: root.model.hasWorkout

    MyCard {
        id: card
        y: root.topMargin
        width: root.width
        implicitHeight: 132
        tappable: true
        onTapped: root.model.openWorkout()

        RowLayout {
            anchors.fill: parent
            spacing: Theme.spacing.m

            Item {
                Layout.preferredWidth: 132
                Layout.fillHeight: true
                MaterialIcon {
                    objectName: "cardioIcon"
                    visible: root.model.isCardio
                    anchors.centerIn: parent
                    name: root.model.cardioIcon
                    size: 48
                    color: Theme.primaryAccent
                }
                MyCachedNetworkImage {
                    visible: !root.model.isCardio
                    anchors.fill: parent
                    url: root.model.thumbnail
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.spacing.m
                Layout.bottomMargin: Theme.spacing.m
                Layout.rightMargin: Theme.spacing.m
                spacing: Theme.spacing.xs

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: Texts.app.unfinishedWorkout.title.toUpperCase()
                        font.family: Theme.labelLarge.font.family
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        color: Theme.secondaryAccent
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "elapsedTime"
                        text: root.model.elapsedText
                        font: Theme.labelLarge.font
                        color: Theme.mutedText
                    }
                }
                Text {
                    objectName: "workoutName"
                    Layout.fillWidth: true
                    text: root.model.name
                    font.family: Theme.titleLarge.font.family
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Item { Layout.fillHeight: true }
                Row {
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.spacing.s
                    Button {
                        objectName: "discardButton"
                        flat: true
                        text: Texts.app.general.discard
                        Material.foreground: Theme.error
                        onClicked: root.model.discard()
                        contentItem: Row {
                            spacing: Theme.spacing.xs
                            MaterialIcon { name: "delete"; size: Theme.sizes.iconMedium; color: Theme.error }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Texts.app.general.discard
                                font: Theme.labelLarge.font
                                color: Theme.error
                            }
                        }
                    }
                    KitFilledButton {
                        objectName: "continueButton"
                        text: Texts.app.general.continueText
                        iconName: "play_arrow"
                        accent: Theme.secondaryAccent
                        onClicked: root.model.openWorkout()
                    }
                }
            }
        }
    }
}
