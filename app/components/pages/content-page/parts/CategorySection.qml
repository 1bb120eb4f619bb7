import QtQuick
import Movara.Shared
import Movara.ContentPage

// One super-category: its name as a heading over one tile per category. A skeleton section shows five
// placeholder tiles while the categories load.
Column {
    id: root
    property var section: ({})
    property bool skeleton: false

    signal opened(int category)

    spacing: Theme.spacing.s

    Heading3 {
        objectName: "sectionName"
        width: root.width
        text: root.section.name || ""
        fontWeight: Font.Bold
    }
    Repeater {
        model: root.skeleton ? 5 : (root.section.categories || []).length
        delegate: CategoryCard {
            required property int index
            width: root.width
            name: root.skeleton ? "Placeholder category name" : root.section.categories[index].name
            tileImage: root.skeleton ? "" : root.section.categories[index].tileImage
            skeleton: root.skeleton
            onTapped: root.opened(index)
        }
    }
}
