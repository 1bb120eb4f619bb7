import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The edition's branding on dark surfaces: its logo, or its icon with its name beside or below it.
Item {
    id: root
    property bool forceDarkLogo: false
    // The box size in logical pixels; undefined means 70.
    property var size: undefined
    property bool hideName: false
    property bool vertical: false

    readonly property real boxSize: root.size === undefined || root.size === null ? 70 : root.size
    readonly property bool hasLogo: AppBarState.hasLogo
    readonly property url logoSource: AppBarState.brandingLogo(root.forceDarkLogo)

    implicitWidth: root.hasLogo ? logo.width : layout.implicitWidth
    implicitHeight: root.hasLogo ? logo.height : layout.implicitHeight

    Image {
        id: logo
        objectName: "brandingLogo"
        visible: root.hasLogo
        anchors.centerIn: parent
        source: root.hasLogo ? root.logoSource : ""
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        height: root.boxSize
        width: Math.min(200, implicitHeight > 0 ? implicitWidth * height / implicitHeight : 200)
    }

    GridLayout {
        id: layout
        visible: !root.hasLogo
        anchors.centerIn: parent
        flow: root.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: root.vertical ? 2 : 1
        columns: root.vertical ? 1 : 2
        columnSpacing: Theme.spacing.m
        rowSpacing: Theme.spacing.s
        RoundedImage {
            objectName: "brandingIcon"
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.preferredWidth: Math.min(root.boxSize, 100)
            Layout.preferredHeight: root.boxSize
            source: AppBarState.icon
            // Only an icon from the web is rounded; packaged icons carry their own shape.
            radius: AppBarState.iconIsLocal ? 0 : 20
        }
        Text {
            objectName: "brandingName"
            visible: !root.hideName
            Layout.preferredWidth: 200
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            horizontalAlignment: root.vertical ? Text.AlignHCenter : Text.AlignLeft
            text: AppBarState.displayName
            font.family: Theme.displayLarge.font.family
            font.weight: 800
            font.pixelSize: AppBarState.brandingNameSize(root.size)
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            maximumLineCount: 2
            wrapMode: Text.Wrap
            color: Theme.darkText
        }
    }
}
