import QtQuick
import Movara.Shared

// What a catalogue exercise trains and needs, at a glance: its small muscle figure, one chip per piece of
// equipment and per ability, or for a preset without any of these its static, pushing or pulling chip and
// its tags. Items declared inside it replace all of that, and nothing is read from the preset then. Scrolls
// sideways when the row is wider than its room; a tap that does not scroll it is passed on as tapped(), since
// the row takes the press and a card under it would never see the tap.
Flickable {
    id: root
    /// The preset in its JSON form: an object, or its text.
    property var preset: ({})
    /// Items that stand in the row in place of what the preset shows.
    default property alias replacement: replacementRow.data
    readonly property bool replaced: replacementRow.children.length > 0
    readonly property var look: root.replaced ? ({})
                                              : AnatomyDocuments.presetTags(typeof root.preset === "string"
                                                                                ? root.preset
                                                                                : JSON.stringify(root.preset))

    implicitWidth: contentWidth
    implicitHeight: contentHeight
    contentWidth: root.replaced ? replacementRow.implicitWidth : tags.implicitWidth
    contentHeight: root.replaced ? replacementRow.implicitHeight : tags.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    signal tapped()

    TapHandler {
        objectName: "presetTagsTap"
        onTapped: root.tapped()
    }

    Row {
        id: tags
        objectName: "presetComputedTags"
        visible: !root.replaced
        spacing: 8
        Loader {
            objectName: "presetMuscleFigure"
            active: root.look.showMuscleFigure === true
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: AnatomyDetailView {
                height: 40
                cardWidth: 40
                cardHeight: 40
                imageOnly: true
                wrap: true
                width: implicitWidth
                primaryMuscleGroups: root.look.primary
                secondaryMuscleGroups: root.look.secondary
                primaryStretchedMuscleGroups: root.look.primaryStretched
                secondaryStretchedMuscleGroups: root.look.secondaryStretched
            }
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

    Row {
        id: replacementRow
        objectName: "presetReplacementTags"
        visible: root.replaced
        spacing: 8
    }
}
