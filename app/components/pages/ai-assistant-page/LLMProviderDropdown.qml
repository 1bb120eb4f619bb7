import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AiAssistantPage

// The language model choice in the title bar: the chosen one's label, and both in the opened list.
KitComboBox {
    id: root
    required property AIAssistantPageViewModel page
    required property color foregroundColor

    objectName: "aiProviderChoice"
    flat: true
    implicitWidth: 100
    model: root.page.providerLabels
    currentIndex: root.page.providerIndex
    onActivated: index => root.page.selectProvider(index)
    contentItem: Text {
        leftPadding: 4
        width: 70
        text: root.page.providerLabel
        color: Qt.alpha(root.foregroundColor, 0.5)
        font: Theme.bodyMedium.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    indicator: MaterialIcon {
        x: root.width - width - 4
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_drop_down"
        size: 20
        color: root.foregroundColor
    }
    background: Item {}
    popup.width: 200
    popup.background: Rectangle { color: Theme.background00; radius: 4 }
    delegate: ItemDelegate {
        required property string modelData
        required property int index
        objectName: "aiProvider" + index
        width: 200
        text: modelData
        font: Theme.titleSmall.font
    }
}
