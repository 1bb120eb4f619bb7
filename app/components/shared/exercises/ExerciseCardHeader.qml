import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The header row of an exercise: either the set counter before the title (counter layout) or the preset's
// picture before the title and the info chips (preview layout).
Item {
    id: root
    required property var exercise
    property var setCount: undefined
    property Component actions: null
    property Component trailing: null
    property string leadingIcon: ""
    property string subtitle: ""
    property bool highlighted: false
    property real insets: 8
    property bool showPreview: false
    property bool counterLayout: false
    property bool showInfo: false
    property bool largeCounter: false
    property bool inverseForegroundColor: false
    property real previewSize: 78
    property string previewUrl: ""
    property string heroTag: ""
    property ExerciseViewActions viewActions: null

    readonly property bool hasSetCount: root.setCount !== undefined && root.setCount !== null

    implicitHeight: Math.max(38, layout.implicitHeight) + 2 * root.insets
    Behavior on implicitHeight { NumberAnimation { duration: 200 } }

    // Only the layout shown is made: lists hold many headers, and each layout is a full row of its own.
    Loader {
        id: layout
        anchors.fill: parent
        anchors.margins: root.insets
        sourceComponent: root.counterLayout ? counterLayoutRow : previewLayoutRow
    }

    Component {
        id: counterLayoutRow
        RowLayout {
            id: counterRow
            spacing: 0

            SetCounterRect {
                objectName: "headerCounter"
                visible: root.hasSetCount
                count: root.setCount
                highlighted: root.highlighted
                large: root.largeCounter
                suffix: "x"
            }
            MaterialIcon {
                objectName: "leadingIcon"
                visible: root.leadingIcon !== ""
                Layout.leftMargin: 8
                name: root.leadingIcon
                size: Theme.sizes.iconMedium
            }
            Item { visible: root.hasSetCount || root.leadingIcon !== ""; width: 16; height: 1 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                ExerciseTitle { Layout.fillWidth: true; exercise: root.exercise }
                ExerciseInfoWrap {
                    visible: root.showInfo && root.counterLayout
                    Layout.fillWidth: true
                    exercise: root.exercise
                    setCount: root.setCount
                    showSetCount: false
                    showRest: false
                    inverseForegroundColor: root.inverseForegroundColor
                    actions: root.viewActions
                }
            }
            Loader { sourceComponent: root.actions }
            // The trailing control belongs to the card, not to one layout: an opened card keeps it.
            Loader { sourceComponent: root.trailing }
        }
    }

    Component {
        id: previewLayoutRow
        RowLayout {
            id: previewRow
            spacing: 0

            MyCard {
                visible: root.showPreview
                Layout.preferredWidth: root.previewSize
                Layout.preferredHeight: root.previewSize
                Layout.alignment: Qt.AlignTop
                radius: 12
                ExercisePreviewHero {
                    tag: root.heroTag
                    width: root.previewSize
                    height: root.previewSize
                    MediaItem { url: root.previewUrl; type: "image" }
                }
            }
            Item { visible: root.showPreview; width: 16; height: 1 }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Text {
                    objectName: "headerSubtitle"
                    visible: root.subtitle !== ""
                    text: root.subtitle
                    font: Theme.bodySmall.font
                    color: Theme.bodySmall.color
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    MaterialIcon {
                        visible: root.leadingIcon !== ""
                        Layout.leftMargin: 8
                        name: root.leadingIcon
                        size: Theme.sizes.iconMedium
                    }
                    ExerciseTitle { Layout.fillWidth: true; exercise: root.exercise }
                    Item { width: 8; height: 1 }
                    Loader { sourceComponent: root.actions }
                }
                ExerciseInfoWrap {
                    objectName: "headerInfo"
                    Layout.fillWidth: true
                    exercise: root.exercise
                    setCount: root.setCount
                    inverseForegroundColor: root.inverseForegroundColor
                    actions: root.viewActions
                }
            }
            Loader { sourceComponent: root.trailing }
        }
    }
}
