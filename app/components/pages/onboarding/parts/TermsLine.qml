import QtQuick
import Movara.Shared

// "By continuing you agree to the Terms of Service and the Privacy Policy", whose two links the page opens.
Text {
    id: root
    signal termsClicked()
    signal privacyClicked()

    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    textFormat: Text.StyledText
    font.pixelSize: 12
    color: Qt.rgba(1, 1, 1, 0.54)
    linkColor: Qt.rgba(1, 1, 1, 0.7)
    bottomPadding: 16
    text: Texts.app.landing.byContinuing + "<a href=\"terms\">" + Texts.app.landing.termsOfService + "</a>"
          + Texts.app.landing.andThe + "<a href=\"privacy\">" + Texts.app.landing.privacyPolicy + "</a>"
    onLinkActivated: (link) => link === "terms" ? root.termsClicked() : root.privacyClicked()
}
