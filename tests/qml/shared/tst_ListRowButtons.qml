import QtQuick
import QtQuick.Window
import QtTest
import Movara.Shared
import Movara.Testing

// A list row's check box and its menu button are one painted item each: each draws what a mouse area over
// its face drew, at rest, pointed at, pressed and focused (the box ticked and not), and clicks as it did: by a
// press released over it or by Space while focused, never while disabled; screen readers see its role. The
// symbols of a row's leading part and of a failed picture are painted faces too, drawn as the symbol font's
// text item drew them.
TestCase {
    id: testCase
    name: "ListRowButtons"
    when: windowShown
    visible: true
    width: 300
    height: 100

    ListFixture { id: lists }
    // A test that starts a screen reader leaves none running for the next.
    function cleanup() {
        lists.setScreenReaderActive(false)
    }

    // The two items as they were: a mouse area over plain items, the box's look in rectangles and a symbol.
    component TreeCheckBox: MouseArea {
        id: tree
        property bool checked: false
        implicitWidth: 34
        implicitHeight: 34
        hoverEnabled: true
        activeFocusOnTab: true
        Rectangle {
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            visible: tree.containsMouse || tree.activeFocus
            color: Theme.textAlpha
            opacity: 0.25
        }
        Rectangle {
            anchors.centerIn: parent
            width: 18
            height: 18
            radius: 2
            color: tree.checked ? Theme.primaryAccent : "transparent"
            border.width: tree.checked ? 0 : 2
            border.color: Theme.mutedText
            MaterialIcon {
                anchors.centerIn: parent
                visible: tree.checked
                name: "check"
                size: 16
                color: Theme.colorForBackground(Theme.primaryAccent)
            }
        }
    }
    component TreeMenuButton: MouseArea {
        id: tree
        implicitWidth: Theme.spacing.xxl - Theme.spacing.s
        implicitHeight: 40
        hoverEnabled: true
        activeFocusOnTab: true
        SymbolFace {
            anchors.fill: parent
            text: "\u22ee"
            font: Theme.titleMedium.font
            color: Theme.text
            halo: tree.containsMouse || tree.activeFocus
            haloColor: Theme.textAlpha
        }
    }

    // The old item on the left, the new one 60 pixels to its right, on the rows' ground.
    Component {
        id: boxesComponent
        Rectangle {
            property alias tree: tree
            property alias face: face
            width: 120
            height: 60
            color: Theme.background00
            TreeCheckBox { id: tree }
            ListCheckBox { id: face; x: 60 }
        }
    }
    Component {
        id: menusComponent
        Rectangle {
            property alias tree: tree
            width: 120
            height: 60
            color: Theme.background00
            clip: true
            TreeMenuButton { id: tree }
            // A row of one empty cell and no check box, whose menu button stands 60 pixels to the right.
            ListRowCells {
                id: row
                x: 60 + Theme.spacing.xxl - Theme.spacing.s - width
                width: 300
                height: 40
                list: QtObject {
                    property var columns: [{visible: true, share: 1}]
                    property var actionLabels: ["Edit"]
                }
                index: 0
                itemId: "a"
                cells: [""]
                leading: null
                selected: false
                isPlaceholder: false
                isLoadMore: false
                showCheckbox: false
            }
            property alias face: row
        }
    }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    // How many pixels of the 50-pixel square at the left of `a` differ from the place 60 pixels to the right in
    // `b` by more than `shade`.
    function differingPixels(a, b, shade) {
        let differing = 0
        for (let y = 0; y < 50; ++y) {
            for (let x = 0; x < 50; ++x) {
                const p = a.pixel(x, y), q = b.pixel(x + 60, y)
                if (Math.abs(p.r - q.r) > shade || Math.abs(p.g - q.g) > shade || Math.abs(p.b - q.b) > shade)
                    ++differing
            }
        }
        return differing
    }

    function test_eachDrawsWhatItsTreeDrew_data() {
        const rows = []
        for (const kind of ["check box", "ticked check box", "menu button"])
            for (const state of ["at rest", "pointed at", "pressed", "focused"])
                rows.push({tag: kind + ", " + state, kind: kind, state: state})
        return rows
    }

    function test_eachDrawsWhatItsTreeDrew(data) {
        const menu = data.kind === "menu button"
        const pair = createTemporaryObject(menu ? menusComponent : boxesComponent, testCase)
        const face = menu ? findChild(pair.face, "rowMenuButton") : pair.face
        if (!menu) {
            pair.tree.checked = data.kind === "ticked check box"
            face.checked = pair.tree.checked
        }
        waitForRendering(pair)
        const restPicture = grabImage(pair)
        const reach = (button) => {
            if (data.state === "pointed at" || data.state === "pressed")
                mouseMove(button, 15, 15)
            if (data.state === "pressed")
                mousePress(button, 15, 15)
            if (data.state === "focused")
                button.forceActiveFocus()
            waitForRendering(pair)
        }
        const leave = (button) => {
            if (data.state === "pressed")
                mouseRelease(button, 15, 15)
            mouseMove(pair, 118, 58)
        }
        reach(pair.tree)
        const treePicture = grabImage(pair)
        leave(pair.tree)
        reach(face)
        const facePicture = grabImage(pair)
        compare(face.halo, data.state !== "at rest")
        leave(face)
        // Alike to within a shade finer than the tint, so that a tint of the wrong depth or size shows.
        const differing = differingPixels(treePicture, facePicture, 0.02)
        verify(differing < 50 * 50 / 100, "differing pixels: " + differing)
        // The tint shows, faint as it is: the item at rest differs from the tinted one.
        if (data.state !== "at rest")
            verify(differingPixels(restPicture, facePicture, 0.01) > 100, "the tint is drawn")
    }

    function test_theCheckBoxClicksByPointerAndSpaceAlone() {
        const pair = createTemporaryObject(boxesComponent, testCase)
        waitForRendering(pair)
        const box = pair.face
        const spy = createTemporaryObject(spyComponent, testCase, {target: box})
        mouseClick(box)
        compare(spy.count, 1)
        verify(!box.checked, "the list's selection decides the tick, not the click")
        // A press let go off the box is no click.
        mousePress(box, 15, 15)
        mouseRelease(pair, 118, 58)
        compare(spy.count, 1)
        // Tab reaches it from the item before it; Space clicks it, Enter is left to what holds it.
        pair.tree.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(box.activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(spy.count, 2)
        compare(box.Accessible.role, Accessible.CheckBox)
        box.checked = true
        verify(box.Accessible.checked)
        box.enabled = false
        mouseClick(box)
        compare(spy.count, 2)
        verify(!box.halo)
    }

    // The row's own menu button: the row's menu opens from it by the pointer, the keys and a screen reader.
    Component {
        id: rowComponent
        ListRowCells {
            width: 600
            height: 54
            list: QtObject {
                property var columns: [{visible: true, share: 1}]
                property var actionLabels: ["Edit", "Delete"]
                property bool showRowCheckboxes: true
            }
            index: 0
            itemId: "a"
            cells: ["Squat"]
            leading: null
            selected: false
            isPlaceholder: false
            isLoadMore: false
        }
    }

    function test_theRowsMenuButtonOpensTheRowsMenu_data() {
        return [{tag: "click"}, {tag: "Space"}, {tag: "screen reader"}]
    }
    function test_theRowsMenuButtonOpensTheRowsMenu(data) {
        // A row makes its controls' accessible objects while a screen reader reads.
        lists.setScreenReaderActive(true)
        const row = createTemporaryObject(rowComponent, testCase)
        const button = findChild(row, "rowMenuButton")
        verify(button)
        waitForRendering(row)
        compare(button.Accessible.role, Accessible.Button)
        if (data.tag === "click") {
            mouseClick(button)
        } else if (data.tag === "Space") {
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
        } else {
            button.Accessible.pressAction()
        }
        tryVerify(() => findChild(testCase.Window.window.contentItem, "rowAction") !== null, 1000, "the menu opens")
        const menuItem = findChild(testCase.Window.window.contentItem, "rowAction")
        compare(menuItem.text, "Edit")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(testCase.Window.window.contentItem, "rowAction") === null, 1000, "the menu closes")
    }

    // The row takes the tap itself: a press released over its cells taps it, in the list, by its index; a
    // press on its check box selects it and taps nothing; a placeholder row and a press dragged away from where
    // it began tap nothing.
    Component {
        id: tappedRowComponent
        ListRowCells {
            id: tapped
            property var taps: []
            property var toggled: []
            width: 600
            height: 54
            list: QtObject {
                property var columns: [{visible: true, share: 1}]
                property var actionLabels: []
                function tapRow(index) { tapped.taps = tapped.taps.concat([index]) }
                function toggleItemSelection(id) { tapped.toggled = tapped.toggled.concat([id]) }
            }
            index: 3
            itemId: "squat"
            cells: ["Squat"]
            leading: null
            selected: false
            isPlaceholder: false
            isLoadMore: false
        }
    }
    function test_aRowTakesItsTap_data() {
        return [{tag: "click on the cells", placeholder: false, at: "cells", drag: 0, taps: [3], toggled: []},
                {tag: "click on the check box", placeholder: false, at: "box", drag: 0, taps: [], toggled: ["squat"]},
                {tag: "a placeholder", placeholder: true, at: "cells", drag: 0, taps: [], toggled: []},
                {tag: "a press dragged away", placeholder: false, at: "cells", drag: 40, taps: [], toggled: []},
                {tag: "a press that trembles", placeholder: false, at: "cells", drag: 1, taps: [3], toggled: []}]
    }
    function test_aRowTakesItsTap(data) {
        const row = createTemporaryObject(tappedRowComponent, testCase, {isPlaceholder: data.placeholder})
        waitForRendering(row)
        const box = findChild(row, "rowCheckbox")
        compare(box !== null && box.visible, !data.placeholder, "the check box shows on a row")
        const target = data.at === "box" ? box : row
        const x = data.at === "box" ? box.width / 2 : 100
        const y = target.height / 2
        mousePress(target, x, y)
        mouseMove(target, x + data.drag, y, -1, Qt.LeftButton)
        mouseRelease(target, x + data.drag, y)
        compare(row.taps, data.taps)
        compare(row.toggled, data.toggled)
    }

    // The row's own check box and menu button tell screen readers what they are and what the box shows, a
    // screen reader's press selects the row as a click does, and both take the theme's look again when it
    // changes.
    function test_theRowsButtonsTellScreenReadersAndFollowTheTheme() {
        lists.setScreenReaderActive(true)
        const wasDark = Theme.dark
        const row = createTemporaryObject(tappedRowComponent, testCase)
        verify(findChild(row, "rowMenuButton") === null, "no button while the list has no actions")
        row.list.actionLabels = ["Edit"]
        waitForRendering(row)
        const box = findChild(row, "rowCheckbox")
        const button = findChild(row, "rowMenuButton")
        verify(box && button)
        compare(box.Accessible.role, Accessible.CheckBox)
        verify(box.Accessible.checkable)
        verify(box.Accessible.focusable)
        verify(!box.Accessible.checked)
        row.selected = true
        verify(box.checked)
        verify(box.Accessible.checked, "the box tells the row's selection")
        row.selected = false
        verify(!box.Accessible.checked)
        box.Accessible.pressAction()
        compare(row.toggled, ["squat"])
        compare(row.taps, [])
        compare(button.Accessible.role, Accessible.Button)
        compare(button.Accessible.name, "\u22ee")
        verify(button.Accessible.focusable)
        for (const dark of [!wasDark, wasDark]) {
            Theme.dark = dark
            compare(box.outlineColor, Theme.mutedText)
            compare(box.fillColor, Theme.primaryAccent)
            compare(box.tint, Theme.textAlpha)
            compare(button.color, Theme.text)
            compare(button.tint, Theme.textAlpha)
        }
    }

    // Tab goes from a row's check box to its menu's button and then on to what follows the row, also in a row
    // that was a placeholder first and made its check box only once it had values.
    Component {
        id: rowAndNextComponent
        Column {
            id: tabScene
            required property bool startsAsPlaceholder
            property alias row: tabbedRow
            ListRowCells {
                id: tabbedRow
                width: 600
                height: 54
                list: QtObject {
                    property var columns: [{visible: true, share: 1}]
                    property var actionLabels: ["Edit"]
                    property bool showRowCheckboxes: true
                }
                index: 0
                itemId: "a"
                cells: ["Squat"]
                leading: null
                selected: false
                isPlaceholder: tabScene.startsAsPlaceholder
                isLoadMore: false
            }
            SymbolButton {
                objectName: "afterTheRow"
                width: 34
                height: 34
                text: "x"
            }
        }
    }
    function test_tabGoesFromTheCheckBoxToTheMenuButton_data() {
        return [{tag: "a row", placeholder: false}, {tag: "a placeholder first", placeholder: true}]
    }
    function test_tabGoesFromTheCheckBoxToTheMenuButton(data) {
        const scene = createTemporaryObject(rowAndNextComponent, testCase, {startsAsPlaceholder: data.placeholder})
        scene.row.isPlaceholder = false
        waitForRendering(scene)
        const box = findChild(scene, "rowCheckbox")
        const button = findChild(scene, "rowMenuButton")
        const after = findChild(scene, "afterTheRow")
        verify(box && button && box.visible && button.visible)
        box.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus, "the menu's button follows the check box")
        keyClick(Qt.Key_Tab)
        verify(after.activeFocus, "and what follows the row comes after the button")
    }

    // A row's leading picture draws what the kit's cached picture drew in the same box: a picture cropped to
    // the box (wider and taller than the box), the error symbol of an address that cannot be loaded and of no
    // address at all, and the spinner while it loads.
    Component {
        id: picturesComponent
        Rectangle {
            id: pictures
            property string url
            property real boxWidth
            property real boxHeight
            property alias tree: tree
            property alias face: face
            width: 2 * pictures.boxWidth + 20
            height: pictures.boxHeight
            color: Theme.background00
            MyCachedNetworkImage { id: tree; width: pictures.boxWidth; height: pictures.boxHeight; url: pictures.url }
            ListRowPicture { id: face; x: pictures.boxWidth + 20; width: pictures.boxWidth; height: pictures.boxHeight; url: pictures.url }
        }
    }
    function test_aRowPictureDrawsWhatTheCachedPictureDrew_data() {
        const rows = []
        for (const dark of [false, true]) {
            const theme = dark ? ", dark" : ", light"
            rows.push({tag: "wide box" + theme, dark: dark, url: "qrc:/assets/icons/movara-icon.png", boxWidth: 100, boxHeight: 40, status: Image.Ready},
                      {tag: "tall box" + theme, dark: dark, url: "qrc:/assets/icons/movara-icon.png", boxWidth: 31, boxHeight: 57, status: Image.Ready},
                      {tag: "cannot load" + theme, dark: dark, url: "qrc:/assets/icons/no-such-picture.png", boxWidth: 100, boxHeight: 40, status: Image.Error},
                      {tag: "no address" + theme, dark: dark, url: "", boxWidth: 89, boxHeight: 50, status: Image.Null})
        }
        return rows
    }
    function test_aRowPictureDrawsWhatTheCachedPictureDrew(data) {
        const wasDark = Theme.dark
        Theme.dark = data.dark
        const pair = createTemporaryObject(picturesComponent, testCase,
                                           {url: data.url, boxWidth: data.boxWidth, boxHeight: data.boxHeight})
        tryCompare(pair.face, "status", data.status)
        tryCompare(pair.tree, "status", data.status)
        // Decoded at the width the cached picture asks for: the box's width in the window's pixels.
        compare(pair.face.sourceSize.width, pair.tree.decodeWidth)
        // The error symbol is made the first time it shows.
        const error = findChild(pair.face, "cachedImageError")
        compare(error !== null && error.visible, data.status !== Image.Ready)
        // A grab draws the scene as it is now.
        const picture = grabImage(pair)
        const ground = picture.pixel(data.boxWidth + 10, 0)
        let differing = 0, ink = 0
        for (let y = 0; y < data.boxHeight; ++y) {
            for (let x = 0; x < data.boxWidth; ++x) {
                const p = picture.pixel(x, y), q = picture.pixel(x + data.boxWidth + 20, y)
                if (p.r !== q.r || p.g !== q.g || p.b !== q.b)
                    ++differing
                if (Math.abs(p.r - ground.r) + Math.abs(p.g - ground.g) + Math.abs(p.b - ground.b) > 0.1)
                    ++ink
            }
        }
        Theme.dark = wasDark
        compare(differing, 0)
        verify(ink > 100, "something is drawn: " + ink)
    }
    function test_aPictureThatLoadsAtOnceShowsNoSpinner() {
        const pair = createTemporaryObject(picturesComponent, testCase,
                                           {url: "qrc:/assets/icons/movara-icon.png", boxWidth: 100, boxHeight: 40})
        tryCompare(pair.face, "status", Image.Ready)
        // Past the moment a picture that still loaded would show its spinner.
        wait(600)
        verify(findChild(pair.face, "cachedImageSpinner") === null)
    }
    function test_aRowPictureIsDecodedAtTheWidthItIsShownAt() {
        const pair = createTemporaryObject(picturesComponent, testCase,
                                           {url: "qrc:/assets/icons/movara-icon.png", boxWidth: 100, boxHeight: 40})
        tryCompare(pair.face, "status", Image.Ready)
        compare(pair.face.sourceSize.width, Math.round(100 * Screen.devicePixelRatio))
        pair.boxWidth = 57
        compare(pair.face.sourceSize.width, Math.round(57 * Screen.devicePixelRatio))
        compare(pair.face.sourceSize.width, pair.tree.decodeWidth)
        tryCompare(pair.face, "status", Image.Ready)
    }
    function test_aPictureShowsTheSpinnerOnlyWhileItLoads_data() {
        return [{tag: "row picture", picture: "face"}, {tag: "cached picture", picture: "tree"}]
    }
    function test_aPictureShowsTheSpinnerOnlyWhileItLoads(data) {
        // A picture that stays loading. Its spinner shows once it has loaded for a moment, not in the frames
        // a cached picture takes.
        const pair = createTemporaryObject(picturesComponent, testCase,
                                           {url: "image://unanswered/picture.png", boxWidth: 100, boxHeight: 40})
        const picture = pair[data.picture]
        compare(picture.status, Image.Loading)
        verify(findChild(picture, "cachedImageSpinner") === null, "no spinner the moment it starts loading")
        tryVerify(() => findChild(picture, "cachedImageSpinner") !== null, 5000, "the spinner shows while it still loads")
        const spinner = findChild(picture, "cachedImageSpinner")
        compare(picture.status, Image.Loading)
        verify(spinner.visible && spinner.running)
        // Centred in the picture at the size the control draws.
        const centre = spinner.mapToItem(picture, spinner.width / 2, spinner.height / 2)
        compare(spinner.width, Math.min(Theme.sizes.spinner, 100) - 12)
        compare(centre.x, 50)
        compare(centre.y, 20)
        verify(findChild(picture, "cachedImageError") === null, "no error symbol while it loads")
        // Out of sight with its scene, it stops animating, and goes on when the scene shows again.
        pair.visible = false
        verify(!spinner.running, "a hidden spinner does not animate")
        pair.visible = true
        verify(spinner.visible && spinner.running)
        pair.url = "qrc:/assets/icons/movara-icon.png"
        tryCompare(picture, "status", Image.Ready)
        verify(!spinner.visible && !spinner.running)
        // A picture whose address goes away shows the error symbol, and no spinner; one that loads again
        // hides the symbol.
        pair.url = ""
        verify(findChild(picture, "cachedImageError").visible)
        verify(!spinner.visible)
        pair.url = "qrc:/assets/icons/movara-icon.png"
        tryCompare(picture, "status", Image.Ready)
        verify(!findChild(picture, "cachedImageError").visible, "the error symbol hides")
    }
    // A cached picture with a stand-in of its own shows it while it loads, and never the spinner.
    Component {
        id: placeholderPictureComponent
        MyCachedNetworkImage {
            width: 100
            height: 40
            url: "image://unanswered/picture.png"
            placeholder: Rectangle { objectName: "standIn"; color: "red" }
        }
    }
    function test_aCachedPictureWithAStandInShowsNoSpinner() {
        const picture = createTemporaryObject(placeholderPictureComponent, testCase)
        compare(picture.status, Image.Loading)
        tryVerify(() => findChild(picture, "standIn") !== null, 1000, "the stand-in shows while it loads")
        wait(600)
        verify(findChild(picture, "cachedImageSpinner") === null, "past the spinner's delay, still no spinner")
        picture.url = "qrc:/assets/icons/movara-icon.png"
        tryCompare(picture, "status", Image.Ready)
        tryVerify(() => findChild(picture, "standIn") === null, 1000, "the stand-in goes once the picture shows")
    }

    // A symbol face centred in a box draws what the symbol text centred there drew: the sizes and boxes of a
    // badge's symbol, a picture's stand-in and a failed picture's error symbol, and an odd box that centres
    // on half pixels.
    Component {
        id: symbolsComponent
        Rectangle {
            id: symbols
            property string symbol
            property real size
            property real boxWidth
            property real boxHeight
            property color tone
            width: 2 * symbols.boxWidth + 20
            height: symbols.boxHeight
            color: Theme.background00
            Item {
                width: symbols.boxWidth
                height: symbols.boxHeight
                MaterialIcon { anchors.centerIn: parent; name: symbols.symbol; size: symbols.size; color: symbols.tone }
            }
            Item {
                x: symbols.boxWidth + 20
                width: symbols.boxWidth
                height: symbols.boxHeight
                SymbolFace {
                    anchors.centerIn: parent
                    width: symbols.size
                    height: symbols.size
                    text: symbols.symbol
                    font.family: "Material Icons"
                    font.pixelSize: symbols.size
                    color: symbols.tone
                }
            }
        }
    }
    function test_aSymbolFaceDrawsWhatTheSymbolTextDrew_data() {
        return [
            {tag: "badge", symbol: "play_circle_outline", size: 20, boxWidth: 50, boxHeight: 50, tone: Theme.text},
            {tag: "stand-in", symbol: "article", size: 24, boxWidth: 89, boxHeight: 50, tone: Theme.text},
            {tag: "error", symbol: "error", size: Theme.sizes.iconLarge, boxWidth: 100, boxHeight: 40, tone: Theme.textAlpha},
            {tag: "odd box", symbol: "image", size: 20, boxWidth: 57, boxHeight: 33, tone: Theme.primaryAccent},
        ]
    }
    function test_aSymbolFaceDrawsWhatTheSymbolTextDrew(data) {
        const pair = createTemporaryObject(symbolsComponent, testCase, data)
        waitForRendering(pair)
        const picture = grabImage(pair)
        const ground = picture.pixel(data.boxWidth + 10, 0)
        let differing = 0, ink = 0
        for (let y = 0; y < data.boxHeight; ++y) {
            for (let x = 0; x < data.boxWidth; ++x) {
                const p = picture.pixel(x, y), q = picture.pixel(x + data.boxWidth + 20, y)
                if (Math.abs(p.r - q.r) > 0.02 || Math.abs(p.g - q.g) > 0.02 || Math.abs(p.b - q.b) > 0.02)
                    ++differing
                if (Math.abs(p.r - ground.r) + Math.abs(p.g - ground.g) + Math.abs(p.b - ground.b) > 0.1)
                    ++ink
            }
        }
        compare(differing, 0)
        verify(ink > data.size, "the symbol is drawn: " + ink)
    }
}
