import QtQuick
import Movara.Shared
import Movara.ContentCards

// A heading and its rows: routine exercises as the routine page previews them (as their cards without a
// routine page), catalogue presets as their list rows, and what was not found as plain text.
Column {
    id: root
    required property var section
    /// What the opened row's own evolutions work on (a RoutinePageState); null when rows show none.
    property QtObject pageState: null
    /// The routine page (a RoutinePageViewModel) whose previews show the exercise rows; null for cards.
    property QtObject rowPage: null

    // isCollapsed is undefined when the row does not say.
    signal rowTapped(int number, var isCollapsed)

    objectName: root.section.key
    spacing: Theme.spacing.s

    DividerHeading {
        width: root.width
        leftPadding: 0
        rightPadding: 0
        text: root.section.heading
    }
    Repeater {
        model: root.section.rows
        delegate: Loader {
            id: row
            required property var modelData
            objectName: "previewRow" + row.modelData.number
            width: root.width
            sourceComponent: row.modelData.hasExercise ? (root.rowPage ? previewRow : exerciseRow)
                                                       : row.modelData.hasPreset ? presetRow : textRow

            // Loaded by address: the routine page's module opens this page, so the two do not name each other.
            Component {
                id: previewRow
                Loader {
                    id: preview
                    Component.onCompleted: preview.setSource("qrc:/qt/qml/Movara/RoutinePage/parts/RoutineExerciseItem.qml", {
                        position: row.modelData.number,
                        kind: root.rowPage.kindOf(row.modelData.exercise),
                        exercise: row.modelData.exercise,
                        isExpanded: row.modelData.isExpanded,
                        showEvolutions: row.modelData.showEvolutions,
                        pageModel: root.rowPage,
                        bottomSpacing: 0
                    })
                    Binding { target: preview.item; property: "isExpanded"; value: row.modelData.isExpanded; when: preview.item !== null }
                    Connections {
                        target: preview.item
                        function onToggled(position, isCollapsed) { root.rowTapped(position, isCollapsed) }
                    }
                }
            }

            Component {
                id: exerciseRow
                ExerciseCard {
                    exercise: row.modelData.exercise
                    expanded: row.modelData.isExpanded
                    body: row.modelData.showsOwnEvolutions ? ownEvolutions : null
                    onTapped: root.rowTapped(row.modelData.number, true)
                }
            }
            Component {
                id: ownEvolutions
                EvolutionPreviewRowEvolutions {
                    rowLook: row.modelData
                    pageState: root.pageState
                }
            }
            Component {
                id: presetRow
                PresetListItem { preset: row.modelData.preset }
            }
            Component {
                id: textRow
                Text {
                    objectName: "previewRowText"
                    text: row.modelData.text
                    font: Theme.bodyMedium.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
