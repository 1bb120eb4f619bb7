import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared

TestCase {
    id: testCase
    name: "Feedback"
    when: windowShown
    visible: true
    width: 600
    height: 400

    SnackbarHost { id: host }
    SnackbarLayer { id: layer; host: host }

    Component { id: hostComponent; SnackbarHost {} }
    Component { id: layerComponent; SnackbarLayer {} }
    Component { id: emptyComponent; EmptyStateWidget { width: 400; iconName: "inbox"; message: "No routines yet" } }
    Component { id: actionComponent; Button { text: "Create" } }

    function cleanup() {
        while (host.showing)
            host.hideCurrent();
    }

    function test_queuedMessagesShowInTurnAndTimeOut() {
        host.showSuccess("Saved");
        host.showError("Failed");
        const success = findChild(layer, "successSnackbar");
        const error = findChild(layer, "errorSnackbar");
        verify(success.visible);
        compare(findChild(success, "snackbarMessage").text, "Saved");
        compare(success.color, Theme.success);
        compare(findChild(success, "snackbarMessage").color, Theme.colorForBackground(Theme.success));
        tryVerify(() => error.visible, 3000);
        compare(findChild(error, "snackbarMessage").text, "Failed");
        compare(error.color, Theme.error);
        tryCompare(host, "showing", false, 3000);
    }

    function test_barsAreMadeOnTheFirstMessageAndKept() {
        const freshHost = createTemporaryObject(hostComponent, testCase);
        const freshLayer = createTemporaryObject(layerComponent, testCase, { host: freshHost });
        compare(findChild(freshLayer, "successSnackbar"), null);
        compare(findChild(freshLayer, "errorSnackbar"), null);
        freshHost.showError("Failed");
        const error = findChild(freshLayer, "errorSnackbar");
        verify(error.visible);
        compare(findChild(error, "snackbarMessage").text, "Failed");
        verify(findChild(freshLayer, "successSnackbar") !== null);
        freshHost.hideCurrent();
        tryCompare(findChild(freshLayer, "snackbarSlot"), "opacity", 0, 3000);
        compare(findChild(freshLayer, "errorSnackbar"), error);
    }

    function test_closeSymbolHidesTheMessage() {
        host.showSuccess("Saved");
        mouseClick(findChild(findChild(layer, "successSnackbar"), "snackbarClose"));
        verify(!host.showing);
    }

    function test_longMessageWrapsBesideTheIcon() {
        host.showError("A message long enough to need more than one line in a snack bar of this width, "
                       + "so that it has to wrap within its row");
        const bar = findChild(layer, "errorSnackbar");
        const message = findChild(bar, "snackbarMessage");
        verify(message.lineCount > 1);
        verify(findChild(bar, "snackbarIcon").mapToItem(bar, 0, 0).x < message.mapToItem(bar, 0, 0).x);
    }

    function test_emptyStateEndsWithTheMessageWithoutAction() {
        const empty = createTemporaryObject(emptyComponent, testCase);
        verify(!findChild(empty, "emptyStateActionGap").visible);
        verify(!findChild(empty, "emptyStateAction").visible);
        compare(findChild(empty, "emptyStateIcon").color.toString(), Theme.faintText.toString());
        compare(findChild(empty, "emptyStateMessage").color.toString(), Theme.mutedText.toString());
        const withAction = createTemporaryObject(emptyComponent, testCase, { action: actionComponent, iconSize: 48 });
        verify(findChild(withAction, "emptyStateAction").visible);
        compare(findChild(withAction, "emptyStateActionGap").height, Theme.spacing.xl);
        compare(findChild(withAction, "emptyStateIcon").size, 48);
    }
}
