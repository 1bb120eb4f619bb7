import QtQuick
import QtTest
import Movara.Shared

// The developer's galleries lay their columns side by side in a wide window and stack them in a narrow
// one, where side by side they would cut their samples.
TestCase {
    id: testCase
    name: "Galleries"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: kitComponent; KitGallery {} }
    Component { id: contentComponent; ContentGallery {} }

    function columnsOf(band) {
        const columns = [];
        for (let i = 0; i < band.children.length; ++i)
            if (band.children[i].visible)
                columns.push(band.children[i]);
        return columns;
    }

    function test_columnsReflowWithTheWidth_data() {
        return [
            { tag: "kit 1280", gallery: kitComponent, bands: ["kitColumnsTop", "kitColumnsBottom"], width: 1280, sideBySide: 3 },
            { tag: "kit 560", gallery: kitComponent, bands: ["kitColumnsTop", "kitColumnsBottom"], width: 560, sideBySide: 1 },
            { tag: "content 1280", gallery: contentComponent, bands: ["contentColumns"], width: 1280, sideBySide: 2 },
            { tag: "content 560", gallery: contentComponent, bands: ["contentColumns"], width: 560, sideBySide: 1 },
        ];
    }

    function test_columnsReflowWithTheWidth(data) {
        const gallery = createTemporaryObject(data.gallery, testCase, { width: data.width, height: 800 });
        verify(gallery);
        for (const name of data.bands) {
            const band = findChild(gallery, name);
            verify(band, name);
            waitForRendering(band);
            const columns = columnsOf(band);
            verify(columns.length >= data.sideBySide, name);
            const inFirstRow = columns.filter(column => Math.abs(column.y - columns[0].y) < 1);
            compare(inFirstRow.length, data.sideBySide, name + " columns in the first row");
            for (const column of columns) {
                verify(column.width > 0, name);
                verify(column.x >= 0 && column.x + column.width <= band.width + 0.5,
                       name + ": a column at " + column.x + " of width " + column.width + " leaves " + band.width);
            }
            if (data.sideBySide === 1)
                for (let i = 1; i < columns.length; ++i)
                    verify(columns[i].y >= columns[i - 1].y + columns[i - 1].height, name + " stacked");
        }
    }
}
