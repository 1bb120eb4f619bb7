import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// One recorded set: the exercise with its review state, the athlete, the routine and when it was recorded.
Rectangle {
    id: root
    required property int index
    required property string avatarUrl
    required property string name
    required property int review
    required property string identity
    required property string details
    required property bool hasCreator
    required property AdminExerciseEntriesListModel list
    objectName: "recording" + root.index
    width: parent ? parent.width : 0
    implicitHeight: Math.max(lines.implicitHeight, 48) + 2 * Theme.spacing.s
    color: root.review === AdminExerciseEntriesListModel.ReviewRequested ? Qt.alpha(Theme.primaryAccent, 0.08)
         : root.review === AdminExerciseEntriesListModel.Reviewed ? Qt.alpha(Theme.success, 0.06) : "transparent"

    TapHandler { onTapped: root.list.openRecording(root.index) }
    Rectangle { visible: root.index > 0; width: root.width; height: 1; color: Theme.faintText }
    RoundedImage {
        id: avatar
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        source: root.avatarUrl
        placeholderIcon: "person"
        TapHandler { enabled: root.hasCreator; onTapped: root.list.openClient(root.index) }
    }
    Column {
        id: lines
        anchors { left: avatar.right; leftMargin: Theme.spacing.m; right: chevron.left; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        Row {
            width: parent.width
            spacing: Theme.spacing.s
            Text {
                objectName: "exerciseName"
                width: Math.min(implicitWidth, parent.width - badge.width - Theme.spacing.s)
                text: root.name
                elide: Text.ElideRight
                color: Theme.text
                font: Theme.titleSmall.font
            }
            Rectangle {
                id: badge
                objectName: "reviewBadge"
                readonly property color tint: root.review === AdminExerciseEntriesListModel.Reviewed ? Theme.success : Theme.primaryAccent
                visible: root.review !== AdminExerciseEntriesListModel.NoReview
                width: visible ? badgeRow.implicitWidth + 2 * Theme.spacing.s : 0
                height: badgeRow.implicitHeight + 4
                radius: height / 2
                color: Qt.alpha(badge.tint, 0.15)
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 4
                    MaterialIcon {
                        name: root.review === AdminExerciseEntriesListModel.Reviewed ? "check_circle" : "rate_review"
                        size: 14
                        color: badge.tint
                    }
                    Text {
                        objectName: "reviewBadgeText"
                        text: root.review === AdminExerciseEntriesListModel.Reviewed ? AdminTexts.get("reviewed") : AdminTexts.get("reviewRequested")
                        color: badge.tint
                        font: Theme.labelSmall.font
                    }
                }
            }
        }
        Text { objectName: "identity"; width: parent.width; text: root.identity; elide: Text.ElideRight; color: Theme.textAlpha; font: Theme.bodySmall.font }
        Text { objectName: "details"; width: parent.width; text: root.details; elide: Text.ElideRight; color: Theme.textAlpha; font: Theme.bodySmall.font }
    }
    MaterialIcon {
        id: chevron
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.textAlpha
    }
}
