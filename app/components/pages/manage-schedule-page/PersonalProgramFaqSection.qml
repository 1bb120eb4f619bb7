import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ManageSchedulePage

// "Frequently Asked Questions" about running a personal program: a tile per question that opens its answer.
MyCard {
    id: root
    objectName: "personalProgramFaq"

    implicitHeight: content.implicitHeight + 24

    PersonalProgramFaqViewModel { id: vm }

    Column {
        id: content
        x: 12
        y: 12
        width: root.width - 24
        spacing: 4
        Text {
            width: parent.width
            bottomPadding: 4
            text: vm.title
            font: Theme.titleMedium.font
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Repeater {
            objectName: "faqEntries"
            model: vm.entries
            delegate: Column {
                id: entry
                required property var modelData
                property bool expanded: false
                width: content.width
                AbstractButton {
                    objectName: "faqQuestion"
                    width: parent.width
                    implicitHeight: Math.max(44, question.implicitHeight + 16)
                    onClicked: entry.expanded = !entry.expanded
                    contentItem: Item {
                        Text {
                            id: question
                            anchors.left: parent.left
                            anchors.right: chevron.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.question
                            font: Theme.titleSmall.font
                            color: Theme.text
                            wrapMode: Text.WordWrap
                        }
                        MaterialIcon {
                            id: chevron
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: entry.expanded ? "expand_less" : "expand_more"
                            size: 22
                            color: Theme.textAlpha
                        }
                    }
                }
                // An answer is laid out once its question is opened: most visits open none.
                Loader {
                    active: entry.expanded
                    visible: active
                    width: parent.width
                    sourceComponent: Text {
                        objectName: "faqAnswer"
                        bottomPadding: 12
                        text: entry.modelData.answer
                        font: Theme.bodyMedium.font
                        color: Theme.text
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
