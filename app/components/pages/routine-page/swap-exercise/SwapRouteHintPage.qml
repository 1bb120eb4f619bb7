import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// A swap's route opened without its exercise: where that swap starts, and the way there or back.
Page {
    id: root
    required property SwapRouteHintPageViewModel model

    objectName: "swapRouteHintPage"
    background: Rectangle { color: Theme.background00 }
    header: SwapPageBar { title: root.model.title; onLeave: root.model.leave() }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        spacing: Theme.spacing.m
        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "swap_horiz"
            size: Theme.sizes.emptyStateIcon
            color: Theme.textAlpha
        }
        Text {
            objectName: "swapRouteHintMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.message
            font: Theme.bodyMedium.font
            color: Theme.text
        }
        KitFilledButton {
            objectName: "swapRouteHintOpenRoutines"
            Layout.alignment: Qt.AlignHCenter
            text: root.model.openRoutinesText
            onClicked: root.model.openRoutines()
        }
        Button {
            objectName: "swapRouteHintBack"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: Texts.app.general.goBack
            onClicked: root.model.leave()
        }
    }
}
