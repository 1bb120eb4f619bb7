import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Movara.Shared

// The weekly workout streak, the workouts of the last seven days and the trained days of this week. It
// reads the signed-in user and the workout history itself and follows their changes.
MyCard {
    id: root
    readonly property WorkoutStreakCardViewModel model: WorkoutStreakCardViewModel {}

    objectName: "workoutStreakCard"
    elevation: 0
    margin: 0
    implicitHeight: content.implicitHeight + 2 * 12

    // An icon tile with a value above its label; lit while the value is above 0.
    component StreakItem: RowLayout {
        id: item
        required property string icon
        required property string value
        required property string label
        required property bool active
        // The glow and the gradient need a shader; the software renderer draws the flat tile. Until the tile is
        // in a window the renderer is unknown, and the effects wait for it rather than being made and dropped.
        readonly property bool lit: item.active && !Theme.useFlatColors && GraphicsInfo.api !== GraphicsInfo.Software
                                    && GraphicsInfo.api !== GraphicsInfo.Unknown

        spacing: 16
        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            // The effects are made only while lit: the first blur of the process probes the graphics driver,
            // which the flat tile of the software renderer and of an idle streak never needs.
            Loader {
                objectName: "streakGlow"
                anchors.fill: tile
                active: item.lit
                sourceComponent: DropShadow {
                    source: tile
                    radius: 12
                    spread: 0.1
                    color: Qt.alpha(Theme.primaryAccent, 0.4)
                }
            }
            Rectangle {
                id: tile
                objectName: "streakTile"
                anchors.fill: parent
                radius: 10
                color: item.active ? Theme.primaryAccent : Qt.alpha(Theme.primaryAccent, 0.2)
            }
            Loader {
                anchors.fill: tile
                active: item.lit
                sourceComponent: LinearGradient {
                    source: tile
                    start: Qt.point(0, 0)
                    end: Qt.point(tile.width, tile.height)
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.primaryAccent }
                        GradientStop { position: 1; color: Qt.alpha(Theme.primaryAccent, 0.8) }
                    }
                }
            }
            MaterialIcon {
                anchors.centerIn: parent
                name: item.icon
                size: 20
                color: Theme.colorForBackground(Theme.primaryAccent)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: "streakValue"
                text: item.value
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: 22
                font.weight: Font.ExtraBold
                lineHeight: 1
                color: item.active ? Theme.primaryAccent : Theme.dark ? "white" : Qt.rgba(0, 0, 0, 0.87)
            }
            Text {
                objectName: "streakLabel"
                Layout.fillWidth: true
                text: item.label
                font: Theme.bodySmall.font
                color: Theme.bodySmall.color
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        id: content
        x: 16
        y: 12
        width: root.width - 2 * 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            StreakItem {
                objectName: "weekStreakItem"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "local_fire_department"
                value: root.model.streakText
                label: root.model.streakLabel
                active: root.model.streakActive
            }
            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 50
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.5; color: Qt.alpha(Theme.text, 0.08) }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            StreakItem {
                objectName: "lastSevenDaysItem"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "fitness_center"
                value: root.model.workoutsLast7DaysText
                label: root.model.workoutsLast7DaysLabel
                active: root.model.workoutsLast7DaysActive
            }
        }

        // The days of this week, Monday to Sunday, spread over the full width.
        Row {
            objectName: "weekPreviewRow"
            Layout.fillWidth: true
            spacing: (width - 7 * 26) / 6
            Repeater {
                model: root.model.days
                delegate: DayCircle {
                    required property var modelData
                    objectName: "streakDay" + (index + 1)
                    required property int index
                    label: modelData.label
                    isFilled: modelData.completed
                    showCheck: modelData.completed
                    isToday: modelData.isToday
                    size: 26
                    fontSize: 12
                }
            }
        }
    }
}
