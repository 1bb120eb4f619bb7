import QtQuick
import QtTest
import Movara.Shared
import Movara.Texts

// The faces an exercise list draws in place of item trees, beside the trees they stand for: the chips face
// places and draws the entries where the info wrap places and draws its chips, at full size and compact,
// wrapped and not, and keeps a tap on a tappable chip as the chip does; the picture stand-in draws what a
// media item without a source draws inside its card.
TestCase {
    id: testCase
    name: "PaintedExerciseFaces"
    when: windowShown
    visible: true
    width: 840
    height: 400

    readonly property var dip: ExerciseViews.fromJson({
        type: "BASE_EXERCISE", id: "e", name: "Dip", sets: 3,
        behavior: { repRange: "8-12", intensity: "2", intensityMetric: "RIR", rest: 90 }
    }, false)

    // The wrap on the left, the face in the same width 410 pixels to its right.
    Component {
        id: chipsComponent
        Rectangle {
            id: ground
            property alias wrap: wrap
            property alias face: face
            property real rowWidth: 400
            property bool compact: false
            width: 820
            height: 120
            color: Theme.background10
            ExerciseInfoWrap {
                id: wrap
                width: ground.rowWidth
                exercise: testCase.dip
                setCount: 3
                compact: ground.compact
            }
            InfoChipsFace {
                id: face
                x: 410
                width: ground.rowWidth
                theme: Theme
                spacing: ground.compact ? 4 : 8
                items: ExerciseViews.infoItems(testCase.dip, 3, true, true, false, ground.compact)
            }
        }
    }

    // A card's picture place without a picture, as a media item in its card and as the face.
    Component {
        id: pictureComponent
        Rectangle {
            property alias face: face
            width: 200
            height: 100
            color: Theme.background05
            MyCard {
                x: 10
                y: 10
                width: 78
                height: 78
                radius: 12
                MediaItem { width: 78; height: 78; url: ""; type: "image" }
            }
            PicturePlaceholderFace {
                id: face
                x: 110
                y: 10
                width: 78
                height: 78
                color: Theme.background10
                radius: 12
                placeholder: KitServices.contentPlaceholder
                text: Texts.app.videoPlayer.noPreviewAvailable
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: 16
                textColor: Qt.alpha(Theme.darkText, 0.85)
            }
        }
    }

    // How many pixels of the area differ between the two copies `shift` apart, by more than a faint shade.
    function differingPixels(picture, left, top, width, height, shift) {
        let differing = 0;
        for (let y = top; y < top + height; ++y) {
            for (let x = left; x < left + width; ++x) {
                const a = picture.pixel(x, y), b = picture.pixel(x + shift, y);
                if (Math.abs(a.r - b.r) > 0.2 || Math.abs(a.g - b.g) > 0.2 || Math.abs(a.b - b.b) > 0.2)
                    ++differing;
            }
        }
        return differing;
    }

    // How many pixels of the columns differ, however faintly, from the bare ground between the wrap and the face.
    function inkedPixels(picture, left, width, height) {
        let inked = 0;
        for (let y = 0; y < height; ++y) {
            const ground = picture.pixel(405, y);
            for (let x = left; x < left + width; ++x) {
                const at = picture.pixel(x, y);
                if (Math.abs(at.r - ground.r) + Math.abs(at.g - ground.g) + Math.abs(at.b - ground.b) > 0.03)
                    ++inked;
            }
        }
        return inked;
    }

    function wrapEntries(wrap) {
        const entries = [];
        for (let i = 0; i < wrap.children.length; ++i) {
            if (wrap.children[i].chip !== undefined)
                entries.push(wrap.children[i]);
        }
        return entries;
    }

    function test_theChipsFaceDrawsTheWrap_data() {
        return [
            { tag: "on one line", rowWidth: 400, compact: false, lines: 1 },
            { tag: "wrapped", rowWidth: 130, compact: false, lines: 3 },
            { tag: "compact", rowWidth: 250, compact: true, lines: 1 },
        ];
    }

    function test_theChipsFaceDrawsTheWrap(data) {
        const ground = createTemporaryObject(chipsComponent, testCase, { rowWidth: data.rowWidth, compact: data.compact });
        waitForRendering(ground);
        const entries = wrapEntries(ground.wrap);
        compare(ground.face.texts, entries.filter(e => e.chip.kind !== "dot").map(e => e.chip.text));
        compare(entries.length, ground.face.entryCount());
        const lineTops = new Set();
        for (let i = 0; i < entries.length; ++i) {
            const place = ground.face.entryRect(i);
            fuzzyCompare(place.x, entries[i].x, 0.01, "entry " + i);
            fuzzyCompare(place.y, entries[i].y, 0.01, "entry " + i);
            fuzzyCompare(place.width, entries[i].width, 0.01, "entry " + i);
            fuzzyCompare(place.height, entries[i].height, 0.01, "entry " + i);
            lineTops.add(place.y);
        }
        compare(lineTops.size, data.lines);
        compare(ground.face.implicitHeight, ground.wrap.implicitHeight);
        // Drawn alike: antialiased edges and glyphs may differ by a shade, hardly a pixel in fifty.
        const picture = grabImage(ground);
        const area = data.rowWidth * ground.wrap.height;
        verify(differingPixels(picture, 0, 0, data.rowWidth, ground.wrap.height, 410) < area / 50,
               "differing pixels: " + differingPixels(picture, 0, 0, data.rowWidth, ground.wrap.height, 410));
        // The face keeps only the part of its width that its entries cover: the right end of its widest line
        // is drawn as the wrap draws it, its last glyphs' faint edges too.
        let right = 0;
        for (let i = 0; i < entries.length; ++i)
            right = Math.max(right, ground.face.entryRect(i).x + ground.face.entryRect(i).width);
        const edge = Math.ceil(right) - 4;
        const wrapInk = inkedPixels(picture, edge, 6, ground.wrap.height);
        const faceInk = inkedPixels(picture, edge + 410, 6, ground.wrap.height);
        verify(wrapInk > 0 && faceInk > wrapInk / 2, "pixels drawn at the right end: wrap " + wrapInk + ", face " + faceInk);
    }

    // The goal chip keeps its tap, as the wrap's chip does; a press anywhere else is left to what lies below.
    function test_aTapOnATappableChipIsTheChips() {
        const ground = createTemporaryObject(chipsComponent, testCase);
        waitForRendering(ground);
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: ground.face });
        const below = createTemporaryObject(belowComponent, ground);
        const goal = ground.face.entryRect(1);
        mouseClick(ground.face, goal.x + goal.width / 2, goal.y + goal.height / 2);
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], 1);
        compare(below.taps, 0);
        const sets = ground.face.entryRect(0);
        mouseClick(ground.face, sets.x + sets.width / 2, sets.y + sets.height / 2);
        compare(spy.count, 1);
        compare(below.taps, 1);
    }
    Component { id: signalSpyComponent; SignalSpy { signalName: "chipTapped" } }
    Component {
        id: belowComponent
        // Under the face, as a card's tap handler lies under its chips.
        MouseArea { property int taps: 0; anchors.fill: parent; z: -1; onClicked: taps++ }
    }

    // Faces share a picture by its key: two chips whose coach-written texts differ only after a "%" must not
    // share one. Without the rest chip the differing chip is the last, so no later entry's place tells them apart.
    function percentExercise(repRange) {
        return ExerciseViews.fromJson({
            type: "BASE_EXERCISE", id: "e", name: "Dip", sets: 3,
            behavior: { repRange: repRange, intensity: "2", intensityMetric: "RIR", rest: 90 }
        }, false);
    }
    Component {
        id: percentComponent
        Rectangle {
            property alias first: first
            property alias second: second
            width: 820
            height: 60
            color: Theme.background10
            InfoChipsFace {
                id: first
                width: 400
                theme: Theme
                spacing: 8
                items: ExerciseViews.infoItems(testCase.percentExercise("8%1"), 3, true, false, false, false)
            }
            InfoChipsFace {
                id: second
                x: 410
                width: 400
                theme: Theme
                spacing: 8
            }
        }
    }

    function test_chipsWhoseTextsHoldAPercentSignKeepTheirOwnPictures() {
        const faces = createTemporaryObject(percentComponent, testCase);
        waitForRendering(faces);
        // Given its chips once the first face's picture is made, as a list's next row is.
        faces.second.items = ExerciseViews.infoItems(percentExercise("8%2"), 3, true, false, false, false);
        waitForRendering(faces);
        verify(faces.first.texts.some(text => text.indexOf("8%1") >= 0), faces.first.texts.join(", "));
        verify(faces.second.texts.some(text => text.indexOf("8%2") >= 0), faces.second.texts.join(", "));
        compare(faces.second.entryCount(), faces.first.entryCount());
        const picture = grabImage(faces);
        verify(differingPixels(picture, 0, 0, 400, faces.first.implicitHeight, 410) > 0, "the second face shows the first's picture");
    }

    function test_thePictureStandInDrawsAMediaItemWithoutASource() {
        const ground = createTemporaryObject(pictureComponent, testCase);
        waitForRendering(ground);
        const picture = grabImage(ground);
        // The scaled caption's glyphs may land a pixel apart; a wrong shade, fill or caption differs in far more.
        verify(differingPixels(picture, 10, 10, 78, 78, 100) < 78 * 78 / 12,
               "differing pixels: " + differingPixels(picture, 10, 10, 78, 78, 100));
        // The caption shows: beside the shade, the picture holds the glyphs' pixels.
        const shade = picture.pixel(149, 12);
        let glyphs = 0;
        for (let y = 10; y < 88; ++y) {
            for (let x = 110; x < 188; ++x) {
                const at = picture.pixel(x, y);
                glyphs += Math.abs(at.r - shade.r) + Math.abs(at.g - shade.g) + Math.abs(at.b - shade.b) > 0.3 ? 1 : 0;
            }
        }
        verify(glyphs > 40, "glyph pixels: " + glyphs);
    }
}
