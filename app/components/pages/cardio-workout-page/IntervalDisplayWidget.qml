import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.CardioWorkoutPage

// The current interval of a cardio session: what is left of it, its target against the machine's, a bar
// that empties towards its end, and the steps to the other intervals. Nothing after the last interval.
Item {
    id: root
    required property IntervalDisplayViewModel model

    // A text button with its skip icon before the text, or after it.
    component SkipButton: Button {
        id: skip
        property string iconName
        property bool iconAfter: false
        readonly property color ink: skip.enabled ? Theme.primaryAccent : Theme.mutedText
        flat: true
        opacity: skip.enabled ? 1 : 0.5
        background: Rectangle {
            radius: Theme.shapes.pill
            color: skip.down || skip.hovered ? Qt.alpha(Theme.primaryAccent, 0.1) : "transparent"
        }
        contentItem: Item {
            implicitWidth: skipRow.implicitWidth
            implicitHeight: skipRow.implicitHeight
            Row {
                id: skipRow
                anchors.centerIn: parent
                spacing: Theme.spacing.xs
                layoutDirection: skip.iconAfter ? Qt.RightToLeft : Qt.LeftToRight
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: skip.iconName; color: skip.ink }
                Label { anchors.verticalCenter: parent.verticalCenter; text: skip.text; color: skip.ink; font: Theme.labelLarge.font }
            }
        }
    }

    objectName: "intervalDisplay"
    visible: root.model.shown
    implicitHeight: root.model.shown ? card.implicitHeight : 0

    MyCard {
        id: card
        width: root.width
        ColumnLayout {
            x: Theme.spacing.m
            width: card.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.s

            Item { implicitHeight: Theme.spacing.xs }
            Label {
                objectName: "intervalHeader"
                Layout.alignment: Qt.AlignHCenter
                text: root.model.header
                color: Theme.mutedText
            }
            RowLayout {
                Layout.fillWidth: true
                IntervalReadout {
                    objectName: "remainingReadout"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    value: root.model.remainingText
                    label: root.model.remainingLabel
                }
                Rectangle { implicitWidth: 1; Layout.fillHeight: true; color: Qt.alpha(Theme.mutedText, 0.3) }
                IntervalReadout {
                    objectName: "targetReadout"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    value: root.model.targetText
                    label: root.model.targetLabel
                    warning: root.model.offTarget
                }
            }
            ProgressBar {
                objectName: "intervalBar"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: root.model.barValue
                Behavior on value { NumberAnimation { duration: 1000 } }
            }
            RowLayout {
                Layout.fillWidth: true
                SkipButton {
                    objectName: "previousInterval"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: root.model.canPrevious
                    text: Texts.app.general.previous
                    iconName: "skip_previous"
                    onClicked: root.model.previous()
                }
                ToolButton {
                    objectName: "allIntervals"
                    ToolTip.text: Texts.app.cardioWorkout.viewAllIntervals
                    ToolTip.visible: hovered
                    contentItem: MaterialIcon { name: "list"; color: Theme.text }
                    onClicked: allDialog.openWith(root.model.allIntervals())
                }
                SkipButton {
                    objectName: "nextInterval"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: root.model.canNext
                    text: Texts.app.general.next
                    iconName: "skip_next"
                    iconAfter: true
                    onClicked: root.model.next()
                }
            }
        }
    }

    AllIntervalsDialog { id: allDialog }
}
