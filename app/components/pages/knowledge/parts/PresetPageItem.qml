import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards
import Movara.Knowledge

// One item of the preset page's list, by its "kind": the header, the parent, the tab selector, the
// form-cue card, a tab's content (guide cards, a section, a progression, the mistakes, a related
// exercise) or the bottom spacer.
Item {
    id: root
    required property var item
    required property PresetPageViewModel page
    /// The page's width, which decides between the one- and two-column layouts.
    property real screenWidth: root.width

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    height: implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.item.kind) {
            case "header": return header;
            case "parent": return parentItem;
            case "tabSelector": return tabSelector;
            case "formCues": return formCues;
            case "guide": return guide;
            case "section": return section;
            case "progression": return progression;
            case "mistakes": return mistakes;
            case "relatedLabel": return relatedLabel;
            case "related": return related;
            default: return spacer;
            }
        }
    }

    Component {
        id: spacer
        Item { objectName: "presetBottomSpacer"; implicitHeight: root.page ? root.page.bottomSpacerHeight : 0 }
    }
    Component {
        id: header
        PresetHeader { page: root.page; screenWidth: root.screenWidth }
    }
    Component {
        id: parentItem
        Item {
            objectName: "presetParent"
            visible: root.item.ready
            implicitHeight: root.item.ready ? parentColumn.implicitHeight : 0
            Column {
                id: parentColumn
                width: parent.width
                spacing: Theme.spacing.s
                Text { text: root.page.texts.progressionOf; color: Theme.mutedText; font.pixelSize: 16 }
                PresetListItem { width: root.width; height: 92; preset: root.item.record }
            }
        }
    }
    Component {
        id: tabSelector
        Item {
            objectName: "presetTabSelector"
            implicitHeight: 40
            Row {
                anchors.fill: parent
                Repeater {
                    model: root.page.tabs
                    delegate: AbstractButton {
                        id: tab
                        required property var modelData
                        required property int index
                        readonly property bool selected: index === root.page.selectedTab
                        objectName: "presetTab_" + modelData.key
                        width: root.width / root.page.tabs.length
                        height: 40
                        background: Rectangle {
                            radius: 8
                            color: tab.selected ? Theme.primaryAccent : "transparent"
                        }
                        contentItem: Text {
                            text: tab.modelData.title
                            font: Theme.labelMedium.font
                            color: tab.selected ? Theme.background00 : Theme.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        onClicked: root.page.selectTab(index)
                    }
                }
            }
        }
    }
    Component {
        id: formCues
        MyCard {
            objectName: "presetFormCues"
            implicitHeight: cues.implicitHeight + 2 * Theme.spacing.m
            MyMarkdownText {
                id: cues
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: parent.width - 2 * Theme.spacing.m
                text: root.item.text
                rawMarkdown: true
            }
            FormCuesPlayButton {
                visible: root.item.audioUrl.length > 0
                anchors { top: parent.top; right: parent.right }
                url: root.item.audioUrl
            }
        }
    }
    Component {
        id: guide
        GuideMdComponent { cards: root.item.cards }
    }
    Component {
        id: section
        Item {
            implicitHeight: card.implicitHeight
            InfoItemCard {
                id: card
                objectName: "presetSection" + root.item.position
                x: root.item.inset
                width: parent.width - root.item.inset
                item: root.item.item
                ToolButton {
                    objectName: "presetSectionLink" + root.item.position
                    contentItem: MaterialIcon { name: "link"; size: 20; color: Theme.text }
                    onClicked: root.page.copyLink(root.item.position)
                }
            }
        }
    }
    Component {
        id: progression
        ProgressionCard {
            item: root.item
            screenWidth: root.screenWidth
            onCopyLink: root.page.copyProgressionLink(root.item.index)
        }
    }
    Component {
        id: mistakes
        MyCard {
            objectName: "presetCommonMistakes"
            implicitHeight: mistakesColumn.implicitHeight + 2 * Theme.spacing.m
            Column {
                id: mistakesColumn
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: parent.width - 2 * Theme.spacing.m
                spacing: Theme.spacing.s
                Text { text: root.page.texts.commonMistakes; font: Theme.titleMedium.font; color: Theme.text }
                CommonMistakesList { width: parent.width; mistakes: root.item.mistakes }
            }
        }
    }
    Component {
        id: relatedLabel
        Text { text: root.page.texts.relatedExercises; color: Theme.mutedText; font.pixelSize: 16 }
    }
    Component {
        id: related
        Item {
            objectName: "presetRelated" + root.item.index
            implicitHeight: root.item.ready ? 134 : 128
            MyCard {
                anchors.fill: parent
                visible: !root.item.ready
                BusyIndicator { anchors.centerIn: parent; running: parent.visible }
            }
            PresetListItem {
                anchors.fill: parent
                visible: root.item.ready
                preset: root.item.record
            }
        }
    }
}
