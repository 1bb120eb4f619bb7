import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The card of one exercise slot, in a routine or a workout: its header (set counter or picture, title,
// note and tutor buttons) and, while expanded, the caller's body below it. The caller keeps `expanded`
// and flips it on `tapped`.
Item {
    id: root
    required property var exercise
    property var alternativesGroup: undefined
    property Component body: null
    property bool expanded: false
    property var setCountOverwrite: undefined
    // Replace the note and tutor buttons, and sit at the end of the header row.
    property Component actions: null
    property Component trailing: null
    property var color: undefined
    property real margin: 0
    property ExerciseViewActions viewActions: null

    readonly property var look: ExerciseViews.card(root.exercise, root.setCountOverwrite, root.alternativesGroup)

    signal tapped()

    // From the content's own height: the card's measure of its children lags behind a width that is still
    // being laid out.
    implicitWidth: 320
    implicitHeight: cardContent.implicitHeight + 2 * root.margin

    MyCard {
        id: card
        anchors.fill: parent
        color: root.color !== undefined ? root.color : Theme.background10
        elevation: 0
        radius: 16
        margin: root.margin

        Column {
            id: cardContent
            width: Math.max(0, card.width - 2 * card.margin)
            spacing: 0

            ExerciseCardHeader {
                id: header
                objectName: "exerciseCardHeader"
                width: parent.width
                exercise: root.exercise
                setCount: root.look.hasSetCount ? root.look.setCount : undefined
                actions: root.actions !== null ? root.actions : defaultActions
                trailing: root.trailing
                leadingIcon: root.look.showLock ? "lock" : ""
                subtitle: root.look.alternativesLine
                counterLayout: root.expanded
                showPreview: true
                previewUrl: root.look.previewUrl
                heroTag: root.look.heroTag
                viewActions: root.viewActions

                TapHandler {
                    objectName: "headerTap"
                    onTapped: root.tapped()
                }
            }

            Item {
                objectName: "exerciseCardBody"
                width: parent.width
                height: root.expanded ? bodyLoader.implicitHeight : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 200 } }

                Loader {
                    id: bodyLoader
                    objectName: "cardBodyLoader"
                    width: parent.width
                    active: root.expanded
                    sourceComponent: root.body
                }
            }
        }
    }

    Component {
        id: defaultActions
        Row {
            // Made only for an exercise with a note: a list's cards mostly have none, and a button is the
            // costliest part of the header.
            Loader {
                active: root.look.note !== ""
                sourceComponent: ToolButton {
                    objectName: "exerciseNoteButton"
                    contentItem: MaterialIcon { name: "info_outline"; size: Theme.sizes.iconMedium; color: Theme.text }
                    onClicked: if (root.viewActions) root.viewActions.showExerciseNote(root.look.note)
                }
            }
            PresetTutorButton {
                visible: root.look.showTutor
                exercise: root.exercise
                actions: root.viewActions
            }
        }
    }
}
