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
        const leaving = []
        for (let i = kept; i < root.depth; ++i)
            leaving.push(root.get(i, StackView.DontLoad))
        // StackView gives a page it lets go of back its own size; a page shown to the end at the view's size
        // would lay itself out anew for that on its way out, delegates and all.
        for (const item of leaving) {
            if (item) {
                item.implicitWidth = item.width
                item.implicitHeight = item.height
            }
        }
        if (kept === 0)
            root.clear(StackView.Immediate)
        else if (root.depth > kept)
            root.pop(root.get(kept - 1, StackView.ForceLoad), StackView.Immediate)
        // The view made them, so it lets go of them; the navigator deletes their pages after these.
        for (const item of leaving)
            if (item)
                item.destroy()
        for (let i = kept; i < pages.length; ++i) {
            const animated = i === pages.length - 1 && root.depth > 0
            const item = root.make(pages[i])
            if (item)
                root.push(item, {}, animated ? StackView.PushTransition : StackView.Immediate)
        }
    }

    // A page is made with the properties it was built with, and only then sized by the stack: StackView,
    // making a page from its address, sizes it first, so a page that tells its view model its width found
    // no model yet.
    function make(page) {
        const component = Qt.createComponent(page.url)
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        return component.createObject(root, page.properties)
    }

    Component.onCompleted: follow(0)

    Connections {
        target: root.router
        function onStackChanged(kept) { root.follow(kept) }
    }
}
