import QtQuick
import Movara.Shared

// What a catalogue exercise trains and needs, at a glance: its small muscle figure, one chip per piece of
// equipment and per ability, or for a preset without any of these its static, pushing or pulling chip and
// its tags. Scrolls sideways when the row is wider than its room.
Flickable {
    id: root
    /// The preset in its JSON form.
    property var preset: ({})
    readonly property var look: AnatomyDocuments.presetTags(JSON.stringify(root.preset))

    implicitHeight: tags.implicitHeight
    contentWidth: tags.implicitWidth
    contentHeight: tags.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: tags
        spacing: 8
        AnatomyDetailView {
            objectName: "presetMuscleFigure"
            visible: root.look.showMuscleFigure === true
            width: visible ? implicitWidth : 0
            height: visible ? 40 : 0
            cardWidth: 40
            cardHeight: 40
            imageOnly: true
            wrap: true
            primaryMuscleGroups: root.look.primary || []
            secondaryMuscleGroups: root.look.secondary || []
            primaryStretchedMuscleGroups: root.look.primaryStretched || []
            secondaryStretchedMuscleGroups: root.look.secondaryStretched || []
        }
        Repeater {
            model: root.look.chips || []
            delegate: MyChipAccent {
                required property string modelData
                objectName: "presetTagChip"
                label: modelData
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
