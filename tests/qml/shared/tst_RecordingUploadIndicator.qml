import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "RecordingUploadIndicator"
    when: windowShown
    visible: true
    width: 480
    height: 300

    Component {
        id: indicatorComponent
        RecordingUploadIndicator {
            width: 400
            model: RecordingUploadIndicatorViewModel { scopeId: "w1" }
        }
    }

    function test_showsTheQueueAndRetriesTheFailedJobs() {
        const queue = createTemporaryObject(fakeQueueComponent, testCase);
        const indicator = createTemporaryObject(indicatorComponent, testCase);
        indicator.model.queue = queue;
        verify(!indicator.visible, "nothing queued, nothing shown");

        queue.setJobs([{ id: "a", thread: "w1", status: "uploading", progress: 0.4 },
                       { id: "b", thread: "w1", status: "failed" }]);
        verify(indicator.visible);
        compare(findChild(indicator, "uploadHeadline").text, "Uploading workout video…");
        compare(findChild(indicator, "uploadProgress").value, 0.4);
        compare(findChild(indicator, "uploadFailedText").text, "1 video failed to upload");

        mouseClick(findChild(indicator, "uploadRetry"));
        compare(queue.retried, ["b"]);
        verify(!findChild(indicator, "uploadFailedRow").visible);
    }

    Component {
        id: fakeQueueComponent
        FakeUploadQueue {}
    }
}
