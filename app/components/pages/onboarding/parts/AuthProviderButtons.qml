import QtQuick
import Movara.Shared
import Movara.Onboarding

// The row of provider buttons, at most 500 wide: side by side from 768 of the width its place offers,
// otherwise stacked; Apple first, each only where the edition lists it.
Item {
    id: root
    required property AuthProviderButtonsViewModel model
    property bool dense: false
    readonly property bool sideBySide: root.model.isSideBySide(root.width)
    readonly property int shown: (root.model.showsApple ? 1 : 0) + (root.model.showsGoogle ? 1 : 0)

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: Math.min(root.width, 500)
        anchors.horizontalCenter: parent.horizontalCenter
        columns: root.sideBySide ? Math.max(1, root.shown) : 1
        readonly property real cellWidth: root.sideBySide ? grid.width / Math.max(1, root.shown) : grid.width

        // The Apple card keeps the dark look of its own, as the provider asks.
        ThemeBrightnessOverride {
            visible: root.model.showsApple
            width: grid.cellWidth
            height: apple.implicitHeight
            AuthProviderCard {
                id: apple
                objectName: "appleButton"
                anchors.fill: parent
                dense: root.dense
                iconSource: "qrc:/assets/icons/apple.png"
                label: Texts.app.login.continueWithApple
                onTapped: root.model.signIn(AuthProviderButtonsViewModel.Apple)
            }
        }
        AuthProviderCard {
            objectName: "googleButton"
            visible: root.model.showsGoogle
            width: grid.cellWidth
            dense: root.dense
            iconSource: "qrc:/assets/icons/google.png"
            label: Texts.app.login.continueWithGoogle
            onTapped: root.model.signIn(AuthProviderButtonsViewModel.Google)
        }
    }
}
