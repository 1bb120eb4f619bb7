import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// The console's user search: a user id, an e-mail address or an organisation id.
MyCard {
    id: root
    property string text
    signal edited(string text)
    signal search()
    implicitHeight: 72

    TextField {
        id: field
        objectName: "adminSearchField"
        anchors { left: parent.left; right: go.left; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
        placeholderText: AdminTexts.get("searchHint")
        text: root.text
        onTextEdited: root.edited(field.text)
    }
    KitRoundIconButton {
        id: go
        objectName: "adminSearchButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.spacing.m }
        highlighted: true
        iconName: "arrow_forward"
        onClicked: root.search()
    }
}
