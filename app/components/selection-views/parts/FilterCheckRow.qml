import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A ticked entry of the filter sheet: a 40 x 40 tile (an icon, a picture or a muscle's close-up), the label
// and the box.
Item {
    id: root
    required property string label
    property string icon: ""
    property string picture: ""
    // A muscle group whose close-up fills the tile; a tap on it opens the full-screen figures.
    property string muscle: ""
    property bool checked: false
    signal toggled()

    implicitHeight: 52

    MouseArea { anchors.fill: parent; onClicked: root.toggled() }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.spacing.m
        spacing: Theme.spacing.m
        Rectangle {
            width: 40
            height: 40
            radius: 8
            color: Theme.foreground
            // A picture that is not shipped or does not decode leaves the row's icon, not an empty tile.
            MaterialIcon {
                anchors.centerIn: parent
                visible: picture.status !== Image.Ready && closeUp.status !== Loader.Ready
                name: root.icon
                size: 22
                color: Theme.text
            }
            Image { id: picture; anchors.fill: parent; visible: status === Image.Ready; source: root.picture; fillMode: Image.PreserveAspectCrop }
            // Made while the row shows: a closed section draws none of its close-ups.
            Loader {
                id: closeUp
                objectName: "muscleCloseUp"
                anchors.fill: parent
                active: root.muscle.length > 0 && root.visible
                sourceComponent: AnatomyDetailView {
                    imageOnly: true
                    cardWidth: 40
                    cardHeight: 40
                    radius: 8
                    primaryMuscleGroups: [root.muscle]
                }
            }
        }
        Text { anchors.verticalCenter: parent.verticalCenter; text: root.label; color: Theme.text; font: Theme.bodyMedium.font }
    }
    CheckBox {
        objectName: "check"
        anchors { right: parent.right; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        checked: root.checked
        onToggled: root.toggled()
    }
}
