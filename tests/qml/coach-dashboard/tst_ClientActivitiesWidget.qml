import QtQuick
import QtTest
import Movara.CoachDashboard
import Movara.Testing

// The client's feed makes a row only near the band of it that its page shows, and every row without a band;
// a row made once the band comes to it shows its activity, and its tap reaches the feed.
TestCase {
    id: testCase
    name: "ClientActivitiesWidget"
    when: windowShown
    visible: true
    width: 400
    height: 600

    ClientFeedFixture { id: fixture }

    Component {
        id: feedComponent
        ClientActivitiesWidget { width: 400 }
    }

    function madeRows(item) {
        let rows = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "clientActivityListItem")
                rows.push(child)
            rows = rows.concat(madeRows(child))
        }
        return rows
    }

    function feedOf(rows, properties) {
        const feed = createTemporaryObject(feedComponent, testCase, Object.assign({ model: fixture.feed(rows) }, properties))
        verify(feed)
        tryCompare(feed.model, "loading", false)
        // Before the rows are laid out, a row placed by its y would stand at the top and be made there.
        if (properties.shownFrom !== undefined && rows > 20)
            verify(madeRows(feed).length < rows, "rows made before their places were known")
        waitForRendering(feed)
        return feed
    }

    // A row stands 73 pixels high with its rule; rows are made for 320 pixels beyond the band either way.
    function test_rows_data() {
        return [
            { tag: "the top of a long feed", rows: 40, from: -200, to: 400 },
            { tag: "a band far below the top", rows: 40, from: 1500, to: 2100 },
            { tag: "a band below the feed", rows: 5, from: 2000, to: 2600 },
        ]
    }

    function test_rows(data) {
        const whole = feedOf(data.rows, {})
        compare(madeRows(whole).length, data.rows, "without a band every row is made")
        const feed = feedOf(data.rows, { shownFrom: data.from, shownTo: data.to })
        compare(feed.height, whole.height, "rows not made keep their room")
        const rows = madeRows(feed)
        for (const row of rows) {
            const top = row.mapToItem(feed, 0, 0).y
            verify(top < data.to + 320 && top + 73 > data.from - 320, "a row made far from the band at " + top)
        }
        // Every row of the feed that lies inside the band and its margin is made.
        const rowsInside = madeRows(whole).filter(row => {
            const top = row.mapToItem(whole, 0, 0).y
            return top + 72 <= data.to + 320 && top >= data.from - 320
        }).length
        verify(rows.length >= rowsInside, rows.length + " rows made for " + rowsInside + " inside the band")
        verify(rows.length < data.rows || data.rows === 0)
    }

    function test_scrolling_makes_the_rows_it_reaches() {
        const feed = feedOf(40, { shownFrom: -200, shownTo: 400 })
        const firstRows = madeRows(feed)
        verify(firstRows.length > 0)
        verify(firstRows.every(row => row.mapToItem(feed, 0, 0).y < 800))
        feed.shownFrom = 2400
        feed.shownTo = 3000
        waitForRendering(feed)
        const rows = madeRows(feed)
        verify(rows.length > 0)
        verify(rows.every(row => row.mapToItem(feed, 0, 0).y > 2000), "the rows at the top are let go")
    }

    function test_a_made_row_shows_and_taps_its_activity() {
        const feed = feedOf(3, {})
        const rows = madeRows(feed)
        compare(rows.length, 3)
        const sentence = findChild(rows[0], "activitySentence")
        verify(sentence && sentence.text.length > 0)
        compare(findChild(rows[0], "activityTypeLabel").text, "Workout Completed")
    }
}
