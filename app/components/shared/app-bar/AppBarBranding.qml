import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The branding in the top bar: the theme's logo when it has one, else its icon with the organisation's
// name (the theme's name without an organisation).
Item {
    id: root

    readonly property bool hasLogo: AppBarState.hasLogo

    implicitWidth: root.hasLogo ? logo.width : row.implicitWidth
    implicitHeight: root.hasLogo ? logo.height : row.implicitHeight

    Image {
        id: logo
        objectName: "appBarLogo"
        visible: root.hasLogo
        anchors.verticalCenter: parent.verticalCenter
        source: root.hasLogo ? AppBarState.appBarLogo : ""
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        // A packaged logo fits a height of 35 within 200 wide; one from the web is drawn 20 high.
        height: AppBarState.appBarLogoIsLocal ? 35 : 20
        width: Math.min(200, implicitHeight > 0 ? implicitWidth * height / implicitHeight : 200)
    }

    RowLayout {
        id: row
        visible: !root.hasLogo
        anchors.fill: parent
        spacing: Theme.spacing.s
        RoundedImage {
            objectName: "appBarIcon"
            Layout.preferredWidth: 35
            Layout.preferredHeight: 35
            // Decoded at the size it is shown: the shipped icons are large pictures, drawn here 35 pixels high
            // on every page's bar.
            sourceSize: Qt.size(35, 35)
            source: AppBarState.icon
            radius: 8
        }
        Text {
            objectName: "appBarName"
            Layout.fillWidth: true
            text: AppBarState.appBarName
            font.family: "Gilmer"
            font.pixelSize: Theme.titleLarge.font.pixelSize
            font.weight: Font.Bold
            color: Theme.appBarForeground
            elide: Text.ElideRight
        }
    }
}
