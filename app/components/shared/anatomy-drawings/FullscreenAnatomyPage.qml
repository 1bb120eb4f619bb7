import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Texts
import Movara.Shared

// The full-screen muscle figures over the whole window, without a transition: the title and the routine's
// name with a close button along the top, and below them either the routine's muscle map or the large
// front and back figures with the involved muscles as chips. The figures keep the colours of the moment
// the page opened.
KitPopup {
    id: root
    property bool female: false
    property var primaryMuscleGroups: []
    property var secondaryMuscleGroups: []
    property var primaryStretchedMuscleGroups: []
    property var secondaryStretchedMuscleGroups: []
    property RoutineAnatomyViewModel routineMap: null
    property ExerciseViewActions actions: null

    property string frontDocument: ""
    property string backDocument: ""
    readonly property var trainedChips: AnatomyDocuments.muscleChips(root.primaryMuscleGroups, root.secondaryMuscleGroups, true)
    readonly property var stretchedChips: AnatomyDocuments.muscleChips(root.primaryStretchedMuscleGroups,
                                                                       root.secondaryStretchedMuscleGroups, false)
    readonly property real figureWidth: Math.max(0, root.width / 2 - 50)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    enter: null
    exit: null
    background: Rectangle { color: Theme.background10 }

    onAboutToShow: {
        const dark = ThemeBrightnessOverride.theme.dark
        root.frontDocument = AnatomyDocuments.fullBody(false, root.primaryMuscleGroups, root.secondaryMuscleGroups,
            root.primaryStretchedMuscleGroups, root.secondaryStretchedMuscleGroups, root.female, dark)
        root.backDocument = AnatomyDocuments.fullBody(true, root.primaryMuscleGroups, root.secondaryMuscleGroups,
            root.primaryStretchedMuscleGroups, root.secondaryStretchedMuscleGroups, root.female, dark)
    }

    Loader {
        objectName: "fullscreenRoutineBody"
        anchors.fill: parent
        active: root.routineMap !== null && root.opened
        sourceComponent: RoutineAnatomyView {
            objectName: "routineAnatomyView"
            model: root.routineMap
            actions: root.actions
            topInset: header.height
        }
    }

    Column {
        id: figuresBody
        objectName: "fullscreenFiguresBody"
        visible: root.routineMap === null
        y: header.height
        width: parent.width
        height: parent.height - header.height

        Row {
            id: figures
            width: parent.width
            height: parent.height - blocks.height - 16
            Item {
                width: parent.width / 2
                height: parent.height
                AnatomyDrawing {
                    objectName: "fullscreenFront"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(root.figureWidth, parent.height / AnatomyDocuments.drawingHeight(false, root.female, 1))
                    height: AnatomyDocuments.drawingHeight(false, root.female, width)
                    document: root.frontDocument
                }
            }
            Item {
                width: parent.width / 2
                height: parent.height
                AnatomyDrawing {
                    objectName: "fullscreenBack"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(root.figureWidth, parent.height / AnatomyDocuments.drawingHeight(true, root.female, 1))
                    height: AnatomyDocuments.drawingHeight(true, root.female, width)
                    document: root.backDocument
                }
            }
        }

        Column {
            id: blocks
            width: Math.min(parent.width - 32, 720)
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 16

            FullscreenMuscleBlock {
                objectName: "trainedBlock"
                width: parent.width
                visible: root.trainedChips.length > 0
                title: Texts.program.trainedMuscles
                accent: Theme.secondaryAccent
                chips: root.trainedChips
            }
            Item {
                objectName: "blockGap"
                width: 1
                height: 16
                visible: root.trainedChips.length > 0 && root.stretchedChips.length > 0
            }
            FullscreenMuscleBlock {
                objectName: "stretchedBlock"
                width: parent.width
                visible: root.stretchedChips.length > 0
                title: Texts.program.stretchedMuscles
                accent: Theme.primaryAccent
                chips: root.stretchedChips
            }
        }
    }

    Rectangle {
        id: header
        width: parent.width
        height: headerColumn.implicitHeight + 16
        color: Theme.background10
        Column {
            id: headerColumn
            y: 8
            width: parent.width - 2 * (close.width + 16)
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                objectName: "fullscreenTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.program.workoutVolume
                font: Theme.displayMedium.font
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "fullscreenRoutineName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.routineMap ? root.routineMap.routineName : ""
                font: Theme.bodyMedium.font
                color: Theme.text
                elide: Text.ElideRight
            }
        }
        RoundButton {
            id: close
            objectName: "fullscreenClose"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            flat: false
            Material.background: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.16)
            contentItem: MaterialIcon { name: "close"; color: Theme.primaryAccent }
            onClicked: root.close()
        }
    }
}
