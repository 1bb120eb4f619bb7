import QtQuick
import QtTest
import Movara.Blocs

TestCase {
    id: testCase
    name: "BlocsModule"

    // A view names a state holder's type for the property through which it receives the holder.
    property OrganizationState organization: null

    function test_namesTheStateHoldersButLeavesTheirCreationToTheRoot() {
        compare(testCase.organization, null);
        let error = "";
        try {
            Qt.createQmlObject("import Movara.Blocs; OrganizationState {}", testCase, "inline");
        } catch (e) {
            error = e.qmlErrors.map(function(q) { return q.message; }).join("\n");
        }
        verify(error.indexOf("process-wide") >= 0, error);
    }
}
