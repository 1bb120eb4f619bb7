import QtQuick
import QtTest
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// An exercise list card draws its picture's stand-in and a title of one line itself, with less than the
// shared pieces cost: the stand-in draws what the shared placeholder face draws in the card's look, and the
// title what the shared exercise title draws, for a name that fits, one that shrinks and one that is cut.
// The card's shared pictures and its title drawn together look as each drawn by itself, through the changes
// they follow.
TestCase {
    id: testCase
    name: "DragListExerciseCardLook"
    when: windowShown
    visible: true
    width: 420
    height: 200

    // The shared piece on top, the card's own 100 pixels below it, over the card's colour.
    Component {
        id: placeholderPair
        Rectangle {
            width: 200
            height: 190
            color: Theme.background10
            PicturePlaceholderFace {
                width: 78
                height: 78
                color: Theme.background10
                radius: 12
                roundClip: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
                placeholder: KitServices.contentPlaceholder
                text: Texts.app.videoPlayer.noPreviewAvailable
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: 16
                textColor: Qt.alpha(Theme.darkText, 0.85)
            }
            DragListPicturePlaceholder {
                y: 100
                width: 78
                height: 78
            }
        }
    }

    Component {
        id: titlePair
        Rectangle {
            property alias shared: shared
            property string name
            property real titleWidth
            width: 400
            height: 190
            color: Theme.background10
            ExerciseTitle {
                id: shared
                width: parent.titleWidth
                exercise: ExerciseViews.fromJson({type: "BASE_EXERCISE", id: "e", name: parent.name, sets: 3}, false)
            }
            Item {
                y: 100
                width: 500
                height: 80
                DragListExerciseCard {
                    id: card
                    // The title's line starts 102 pixels into the card and ends 8 pixels before the actions.
                    x: -102
                    width: parent.parent.titleWidth + 102 + 8 + 96 + 8
                    exercise: shared.exercise
                }
            }
            property alias card: card
        }
    }

    Component {
        id: cardComponent
        Rectangle {
            property alias card: card
            width: 420
            height: 120
            color: Theme.background
            DragListExerciseCard {
                id: card
                width: 400
                exercise: ExerciseViews.fromJson({type: "BASE_EXERCISE", id: "e", name: "Dip", sets: 3}, false)
            }
        }
    }

    // How many pixels of the box at the top differ from the box 100 pixels below it, by more than a shade.
    function differingPixels(picture, width, height) {
        let differing = 0
        for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
                const p = picture.pixel(x, y), q = picture.pixel(x, y + 100)
                if (Math.abs(p.r - q.r) > 0.02 || Math.abs(p.g - q.g) > 0.02 || Math.abs(p.b - q.b) > 0.02)
                    ++differing
            }
        }
        return differing
    }

    function cleanup() {
        Theme.dark = false
    }

    // In the light theme, then after a switch to the dark one, which it follows.
    function test_theStandInDrawsWhatTheSharedPlaceholderDraws() {
        const pair = createTemporaryObject(placeholderPair, testCase)
        waitForRendering(pair)
        const light = grabImage(pair)
        compare(differingPixels(light, 78, 78), 0)
        // Something is drawn: the stand-in is darker than the card around it.
        verify(!Qt.colorEqual(light.pixel(39, 139), light.pixel(150, 139)), "the stand-in is drawn")
        Theme.dark = true
        waitForRendering(pair)
        const dark = grabImage(pair)
        compare(differingPixels(dark, 78, 78), 0)
    }

    function test_aTitleOfOneLineDrawsWhatTheSharedTitleDraws_data() {
        return [
            {tag: "fits", name: "Dip", width: 200, dark: false},
            {tag: "fits, dark", name: "Dip", width: 200, dark: true},
            {tag: "shrinks", name: "Bulgarian Split Squat", width: 140, dark: false},
            {tag: "is cut", name: "Bulgarian Split Squat With A Pause", width: 120, dark: false},
            {tag: "is cut, dark", name: "Bulgarian Split Squat With A Pause", width: 120, dark: true},
        ]
    }

    function test_aTitleOfOneLineDrawsWhatTheSharedTitleDraws(data) {
        const pair = createTemporaryObject(titlePair, testCase, {name: data.name, titleWidth: data.width})
        waitForRendering(pair)
        // The theme changes under a card already shown: the title follows it.
        Theme.dark = data.dark
        waitForRendering(pair)
        const own = findChild(pair.card, "exerciseName")
        verify(own)
        compare(own.text, data.name)
        // Only a name that must shrink is handed to a text item of its own, unless the renderer draws no
        // glyphs through a painter.
        compare(own.fitted, !data.tag.startsWith("fits") || GraphicsInfo.api !== GraphicsInfo.Software)
        // The line stands where the shared title would: at the top of the card's title line, as high.
        const at = own.mapToItem(pair, 0, 0)
        compare(at.x, 0)
        compare(own.width, data.width)
        compare(own.height, pair.shared.height)
        // The names that shrink or are cut are wider than their line at the title's own size.
        compare(own.implicitWidth > data.width, !data.tag.startsWith("fits"))
        const picture = grabImage(pair)
        // The card's own line is centred in its line; the shared title stands at the top of its box.
        const shift = Math.round(at.y - 100)
        let differing = 0
        for (let y = 0; y < pair.shared.height; ++y) {
            for (let x = 0; x < data.width; ++x) {
                const p = picture.pixel(x, y), q = picture.pixel(x, y + 100 + shift)
                if (Math.abs(p.r - q.r) > 0.02 || Math.abs(p.g - q.g) > 0.02 || Math.abs(p.b - q.b) > 0.02)
                    ++differing
            }
        }
        compare(differing, 0)
        // The name is drawn.
        let inked = 0
        for (let x = 0; x < data.width; ++x)
            inked += Qt.colorEqual(picture.pixel(x, Math.round(pair.shared.height / 2)), picture.pixel(390, 5)) ? 0 : 1
        verify(inked > 0, "the name is drawn")
    }

    function test_theCardsPicturesDrawnTogetherLookAsEachDrawnByItself_data() {
        return [
            {tag: "as the card opens", change: ""},
            {tag: "with the stand-in hidden", change: "hide"},
            {tag: "with the actions' buttons made", change: "focus"},
            {tag: "after a switch to the dark theme", change: "dark"},
        ]
    }

    function test_theCardsPicturesDrawnTogetherLookAsEachDrawnByItself(data) {
        const ground = createTemporaryObject(cardComponent, testCase)
        // The pointer off the card, where no earlier row left it over the actions.
        mouseMove(ground, 410, 115)
        waitForRendering(ground)
        const pictures = findChild(ground.card, "cardPictures")
        verify(pictures)
        // Only a renderer that paints with a QPainter draws them together.
        compare(pictures.drawsPictures, GraphicsInfo.api === GraphicsInfo.Software)
        const before = grabImage(ground)
        const actions = findChild(ground.card, "itemActions")
        if (data.change === "hide") {
            findChild(ground.card, "picturePlaceholder").visible = false
        } else if (data.change === "focus") {
            // Reached by the keys, as Tab reaches them.
            actions.forceActiveFocus(Qt.TabFocusReason)
            verify(actions.buttonsMade)
        } else if (data.change === "dark") {
            Theme.dark = true
        }
        // A focused button shows its halo as it fades in.
        tryVerify(() => data.change === "" || !grabImage(ground).equals(before), 1000, "the change shows")
        const together = grabImage(ground)
        // Each picture, and the title, draws itself again.
        verify(pictures.title !== null, "the title is drawn with the pictures")
        pictures.pictures = []
        pictures.title = null
        waitForRendering(ground)
        verify(grabImage(ground).equals(together), "the pictures drawn together differ from the pictures drawn alone")
    }
}
