import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards

// One content item of a lecture, by its "kind": the media, the body, the spacer, the section overview or
// a section's card (with its link button where the reader offers links).
Item {
    id: root
    required property var item
    property string overviewLabel: ""

    signal goTo(int index)
    signal copyLink(int position)

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.item.kind) {
            case "media": return media;
            case "body": return body;
            case "overview": return overview;
            case "section": return section;
            default: return spacer;
            }
        }
    }

    Component {
        id: spacer
        Item { implicitHeight: 8 }
    }
    Component {
        id: media
        Item {
            implicitHeight: mediaItem.implicitHeight + (root.width >= 768 ? 16 : 0)
            MediaItem {
                id: mediaItem
                objectName: "lectureMedia"
                y: root.width >= 768 ? 16 : 0
                width: parent.width
                height: width * 9 / 16
                implicitHeight: width * 9 / 16
                url: root.item.url
                type: root.item.type
                showControls: true
            }
        }
    }
    Component {
        id: body
        MarkdownWithContentReferences {
            objectName: "lectureBody"
            width: root.width
            text: root.item.text
        }
    }
    Component {
        id: overview
        MyCard {
            objectName: "lectureOverview"
            implicitHeight: overviewColumn.implicitHeight + 2 * Theme.spacing.m
            Column {
                id: overviewColumn
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: parent.width - 2 * Theme.spacing.m
                Text {
                    text: root.overviewLabel
                    font: Theme.labelLarge.font
                    color: Theme.text
                }
                Repeater {
                    model: root.item.entries
                    delegate: ItemDelegate {
                        id: entry
                        required property var modelData
                        required property int index
                        objectName: "overviewEntry" + index
                        width: overviewColumn.width
                        enabled: root.item.interactive
                        leftPadding: entry.modelData.nested ? 16 : 8
                        onClicked: root.goTo(entry.modelData.index)
                        contentItem: RowLayout {
                            Text {
                                Layout.fillWidth: true
                                text: entry.modelData.title
                                font: Theme.bodyMedium.font
                                color: entry.modelData.nested ? Theme.mutedText : Theme.text
                                elide: Text.ElideRight
                            }
                            MaterialIcon { name: "navigate_next"; size: entry.modelData.nested ? 16 : 20; color: Theme.mutedText }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: section
        Item {
            implicitHeight: card.implicitHeight
            InfoItemCard {
                id: card
                objectName: "lectureSection" + root.item.position
                x: root.item.inset
                width: parent.width - 2 * root.item.inset
                item: root.item.item
                ToolButton {
                    objectName: "sectionLink" + root.item.position
                    visible: root.item.hasLink
                    contentItem: MaterialIcon { name: "link"; size: 20; color: Theme.text }
                    onClicked: root.copyLink(root.item.position)
                }
            }
        }
    }
}
