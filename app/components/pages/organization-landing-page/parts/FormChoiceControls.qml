import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The call to action's form card, which opens the picker, and the remove button while a form is chosen.
ColumnLayout {
    id: root
    required property AssessmentFormChoice choice
    readonly property var texts: Texts.organization.landingEditor.cta

    spacing: Theme.spacing.s

    Rectangle {
        objectName: "assessmentFormCard"
        Layout.fillWidth: true
        implicitHeight: cardRow.implicitHeight + 2 * Theme.spacing.m
        radius: 12
        color: Theme.background05
        RowLayout {
            id: cardRow
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
            spacing: 14
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 10
                color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1)
                MaterialIcon { anchors.centerIn: parent; name: "assignment"; size: 22; color: Theme.primaryAccent }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "assessmentFormTitle"
                    Layout.fillWidth: true
                    text: root.choice.cardTitle
                    font: root.choice.hasShownForm ? Theme.titleSmall.font : Theme.bodyMedium.font
                    color: root.choice.hasShownForm ? Theme.text : Theme.textAlpha
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "assessmentFormCount"
                    visible: root.choice.hasShownForm
                    text: root.choice.cardSubtitle
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                }
            }
            MaterialIcon { name: "chevron_right"; size: 22; color: Theme.textAlpha }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.choice.pick()
        }
    }
    Button {
        objectName: "removeAssessmentForm"
        visible: root.choice.hasSelection
        flat: true
        Layout.alignment: Qt.AlignLeft
        Material.foreground: Theme.error
        icon.source: ""
        contentItem: RowLayout {
            spacing: 6
            MaterialIcon { name: "remove_circle_outline"; size: 18; color: Theme.error }
            Text { text: root.texts.removeForm; font: Theme.labelLarge.font; color: Theme.error }
        }
        onClicked: root.choice.remove()
    }
}
