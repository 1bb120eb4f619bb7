import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The client's body data (age, gender, weight, height, level) with the pencil that opens the profile editor.
MyCard {
    id: root
    required property CoachClientPageViewModel model

    objectName: "clientMetaData"
    implicitHeight: column.implicitHeight + 20

    Column {
        id: column
        x: 16
        y: 4
        width: root.width - 24
        spacing: 8
        Item {
            width: parent.width
            height: editButton.height
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.coaching.clientPage.profile
                font: Theme.labelMedium.font
                color: Theme.text
            }
            ToolButton {
                id: editButton
                objectName: "editProfileButton"
                anchors.right: parent.right
                contentItem: MaterialIcon { name: "edit"; size: 18; color: Theme.textAlpha }
                onClicked: root.model.editProfile()
            }
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: root.model.metaItems
                delegate: Row {
                    required property var modelData
                    required property int index
                    objectName: "metaItem" + index
                    spacing: 4
                    MaterialIcon { name: modelData.icon; size: 14; color: Theme.textAlpha; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "metaValue"
                        text: modelData.value
                        font.family: Theme.bodySmall.font.family
                        font.pixelSize: Theme.bodySmall.font.pixelSize
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                }
            }
        }
    }
}
