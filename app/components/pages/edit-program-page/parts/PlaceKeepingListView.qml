import QtQuick

// A list whose rows come as a whole new list on every change. A new list puts a ListView back at its top;
// a change made from a row keeps the rows the user looks at.
ListView {
    id: root

    function keepingPlace(change) {
        const y = root.contentY
        change()
        root.contentY = Math.min(y, Math.max(root.originY - root.topMargin,
                                             root.originY + root.contentHeight + root.bottomMargin - root.height))
    }
}
