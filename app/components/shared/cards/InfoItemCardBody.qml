import QtQuick
import Movara.Shared

// The content of one information block: its media as a silent preview, its text, its questions and its
// equipment, each only when the block has it.
Column {
    id: root
    required property infoItemView item

    MediaItem {
        objectName: "infoItemMedia"
        width: root.width
        height: root.width * 9 / 16
        visible: root.item.hasMedia
        url: root.item.hasMedia ? root.item.mediaUrl : ""
        type: root.item.hasMedia ? root.item.mediaType : ""
    }
    Item { width: 1; height: root.item.mediaGap; visible: root.item.hasMedia }
    MyMarkdownText {
        objectName: "infoItemBody"
        x: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        bottomPadding: Theme.spacing.m
        visible: root.item.hasBody
        text: root.item.body
    }
    FaqItemsComponent {
        objectName: "infoItemFaqs"
        width: root.width
        visible: root.item.faqs.length > 0
        faqItems: root.item.faqs
    }
    Repeater {
        objectName: "infoItemEquipments"
        model: root.item.equipments
        delegate: EquipmentCard {
            required property var modelData
            x: Theme.spacing.m
            width: root.width - 2 * Theme.spacing.m
            item: modelData
        }
    }
}
