import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Onboarding

// The carousel's buttons: "PREVIOUS" after the first page, and the main button over the rest of the row.
Row {
    id: root
    required property Jory5OnboardingViewModel model

    spacing: 8

    component BarButton: KitFilledButton {
        font.pixelSize: 16
        font.weight: Font.DemiBold
        padding: 12
    }

    BarButton {
        id: previous
        objectName: "previousButton"
        visible: root.model.showPrevious
        text: root.model.previousText
        onClicked: root.model.previous()
    }
    BarButton {
        objectName: "mainButton"
        width: root.width - (previous.visible ? previous.width + root.spacing : 0)
        text: root.model.mainButtonText
        Material.accent: root.model.mainButtonStarts ? Theme.success : Theme.primaryAccent
        Material.foreground: Theme.colorForBackground(root.model.mainButtonStarts ? Theme.success : Theme.primaryAccent)
        onClicked: root.model.mainAction()
    }
}
