import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// Where the sets of the routines placed on the program's days land on the body; a tap only highlights a
// muscle group. Takes no space until a count has come in with some volume.
MyCard {
    id: root
    required property ProgramVolumeViewModel model

    visible: root.model.hasVolume
    implicitHeight: visible ? column.implicitHeight : 0

    Column {
        id: column
        width: root.width
        padding: 16
        spacing: 8

        CardHeading {
            objectName: "volumeTitle"
            width: column.width - 32
            title: Texts.app.programVolumePreview.title
            subtitle: Texts.app.programVolumePreview.subtitle
            titleFont: Theme.titleMedium.font
        }
        InteractiveAnatomyView {
            objectName: "routineVolumeMap"
            width: Math.min(column.width - 32, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            anatomyState: root.model.anatomyState
        }
        ProgramVolumeDropDowns {
            availableWidth: column.width - 32
            model: root.model
        }
    }
}
