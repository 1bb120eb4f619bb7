import QtQuick
import Movara.Shared

// Stands where a view of a later feature will stand on the home page, named so that it can be found.
MyCard {
    id: root
    required property string featureName
    property string iconName: "build"

    implicitHeight: 48
    color: Theme.background05
    borderWidth: 1
    borderColor: Theme.background10

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.spacing.l
        spacing: Theme.spacing.s
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: Theme.sizes.iconMedium
            color: Theme.hintText
        }
        Text {
            objectName: "placeholderName"
            anchors.verticalCenter: parent.verticalCenter
            text: root.featureName
            font: Theme.labelMedium.font
            color: Theme.hintText
        }
    }
}
