import QtQuick
import QtQuick.Controls
import Movara.Router

// Shows a navigator's page stack. The navigator decides; the view only follows: on each change it keeps
// the pages below `kept` and pushes the new ones, animating only the one that ends on top.
StackView {
    id: root
    required property StackRouter router

    function follow(kept) {
        const pages = root.router.pages
        if (kept === 0)
            root.clear(StackView.Immediate)
        else if (root.depth > kept)
            root.pop(root.get(kept - 1, StackView.ForceLoad), StackView.Immediate)
        for (let i = kept; i < pages.length; ++i) {
            const animated = i === pages.length - 1 && root.depth > 0
            root.push(pages[i].url, pages[i].properties, animated ? StackView.PushTransition : StackView.Immediate)
        }
    }

    Component.onCompleted: follow(0)

    Connections {
        target: root.router
        function onStackChanged(kept) { root.follow(kept) }
    }
}
