import QtQuick
import Movara.Shared
import Movara.Onboarding

// The reset pane of the product landing page: the new password's form and the way back to the chooser.
Column {
    id: root
    required property MovaraLandingViewModel model

    // Below 992 the pane fills the window's height, its ways on at the bottom; from 992 it is as high as its
    // content.
    property real availableHeight: 0

    spacing: 0

    ResetPasswordPane {
        id: upper
        width: root.width
        form: root.model.passwordReset
    }
    // The free height pushes the button down.
    Item { width: 1; height: Math.max(0, root.availableHeight - upper.height - lower.height) }
    Column {
        id: lower
        width: root.width
        Item { width: 1; height: 16 }
        TextLinkButton {
            objectName: "backButton"
            width: root.width
            label: Texts.app.general.goBack
            onClicked: root.model.goBack()
        }
    }
}
