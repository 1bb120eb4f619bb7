import QtQuick
import Movara.Texts
import Movara.Shared

// A compact strip of the front and back muscle figures coloured for four muscle-group lists, beside the
// four-line colour legend; the figures are the user's body unless `femaleOverride` says otherwise.
Item {
    id: root
    property var femaleOverride: undefined
    property var primaryMuscleGroups: []
    property var secondaryMuscleGroups: []
    property var primaryStretchedMuscleGroups: []
    property var secondaryStretchedMuscleGroups: []
    readonly property Theme theme: ThemeBrightnessOverride.theme
    readonly property bool female: AnatomyDocuments.useFemaleAssets(root.femaleOverride)
    readonly property var legendColors: AnatomyDocuments.legendColors(root.theme.dark)

    implicitWidth: 360
    implicitHeight: Math.max(front.height, back.height, legend.height)

    AnatomyDrawing {
        id: front
        objectName: "anatomyFront"
        width: 80
        height: AnatomyDocuments.drawingHeight(false, root.female, 80)
        anchors.bottom: parent.bottom
        document: AnatomyDocuments.fullBody(false, root.primaryMuscleGroups, root.secondaryMuscleGroups,
                                            root.primaryStretchedMuscleGroups, root.secondaryStretchedMuscleGroups,
                                            root.female, root.theme.dark)
    }
    AnatomyDrawing {
        id: back
        objectName: "anatomyBack"
        x: (root.width - legend.width - 2 * 80) / 2 + 80
        width: 80
        height: AnatomyDocuments.drawingHeight(true, root.female, 80)
        anchors.bottom: parent.bottom
        document: AnatomyDocuments.fullBody(true, root.primaryMuscleGroups, root.secondaryMuscleGroups,
                                            root.primaryStretchedMuscleGroups, root.secondaryStretchedMuscleGroups,
                                            root.female, root.theme.dark)
    }
    Column {
        id: legend
        objectName: "anatomyLegend"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 6
        Repeater {
            model: [Texts.program.primarilyTrained, Texts.program.secondarilyTrained,
                    Texts.program.primarilyStretched, Texts.program.secondarilyStretched]
            delegate: Row {
                required property string modelData
                required property int index
                spacing: 6
                Rectangle {
                    width: 8
                    height: 8
                    radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: root.legendColors[parent.index]
                }
                Text {
                    text: parent.modelData
                    font: root.theme.bodySmall.font
                    color: root.theme.text
                }
            }
        }
    }
}
