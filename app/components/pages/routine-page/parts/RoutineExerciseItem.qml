import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// One entry of the exercise list, shown by the preview of its exact kind.
Item {
    id: root
    required property int position
    required property int kind
    required property var exercise
    property bool isExpanded: false
    property bool isPreview: false
    // The evolution blocks of an opened plain exercise; an evolution preview shows them only on added rows.
    property bool showEvolutions: true
    property RoutinePageViewModel pageModel: null
    // The alternatives group a member stands for, whose card then names how many others it offers.
    property var alternativesGroup: undefined
    property real bottomSpacing: Theme.spacing.s

    // isCollapsed is undefined when the preview does not say.
    signal toggled(int position, var isCollapsed)

    implicitHeight: loader.implicitHeight + root.bottomSpacing
    height: implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.kind === RoutineExerciseListModel.NotImplemented ? notImplemented
                       : root.kind === RoutineExerciseListModel.WarmupSuperset ? warmup
                       : root.kind === RoutineExerciseListModel.Superset ? superset
                       : root.kind === RoutineExerciseListModel.Alternatives ? alternatives : card
    }

    Component {
        id: card
        ExerciseCard {
            id: card
            objectName: "exercisePreview"
            readonly property bool plain: root.kind === RoutineExerciseListModel.BaseExercise && root.pageModel !== null
            readonly property var rules: card.plain ? root.pageModel.previewRules(root.exercise, root.showEvolutions) : undefined
            exercise: root.exercise
            alternativesGroup: root.alternativesGroup
            expanded: root.isExpanded
            // A plain exercise reports that it collapses, so its opened card closes on a tap.
            onTapped: root.toggled(root.position, card.plain ? true : undefined)
            trailing: card.plain && card.rules.showsIncludeToggle ? includeToggle : null
            body: card.plain ? previewBody : null

            Component {
                id: includeToggle
                RoundButton {
                    objectName: "includeToggle"
                    flat: !card.rules.includeAccent
                    Material.background: card.rules.includeAccent ? Theme.primaryAccent : Theme.background10
                    contentItem: MaterialIcon { name: card.rules.includeIcon; size: Theme.sizes.iconMedium; color: Theme.text }
                    onClicked: root.pageModel.toggleIncluded(root.exercise)
                }
            }
            Component {
                id: previewBody
                BaseExercisePreviewBody {
                    width: card.width
                    exercise: root.exercise
                    rules: card.rules
                    pageModel: root.pageModel
                }
            }
        }
    }
    // The group previews show their members through this item again: they are loaded by address, which
    // keeps the two types from naming each other.
    component GroupPreview: Loader {
        id: group
        required property url previewSource
        Component.onCompleted: group.setSource(group.previewSource, { exercise: root.exercise, isExpanded: root.isExpanded,
                                                                      pageModel: root.pageModel })
        Binding { target: group.item; property: "exercise"; value: root.exercise; when: group.item !== null }
        Binding { target: group.item; property: "isExpanded"; value: root.isExpanded; when: group.item !== null }
        Binding { target: group.item; property: "pageModel"; value: root.pageModel; when: group.item !== null }
        Connections {
            target: group.item
            ignoreUnknownSignals: true
            function onTapped(isCollapsed) { root.toggled(root.position, isCollapsed) }
        }
    }
    Component {
        id: superset
        GroupPreview {
            objectName: "supersetPreview"
            previewSource: Qt.resolvedUrl("../routine-exercises/SupersetExercisePreview.qml")
        }
    }
    Component {
        id: alternatives
        GroupPreview {
            objectName: "alternativesPreview"
            previewSource: Qt.resolvedUrl("../routine-exercises/AlternativesExercisePreview.qml")
        }
    }
    Component {
        id: warmup
        WarmupExercisePreview {
            objectName: "warmupPreview"
            exercise: root.exercise
            alternativesGroup: root.alternativesGroup
            isExpanded: root.isExpanded
            pageModel: root.pageModel
            onTapped: root.toggled(root.position, undefined)
        }
    }
    Component {
        id: notImplemented
        Label {
            objectName: "notImplemented"
            text: "Not implemented"
            color: Theme.textAlpha
        }
    }
}
