import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

TestCase {
    id: testCase
    name: "KitIII"
    when: windowShown
    visible: true
    width: 600
    height: 500

    KitFixture { id: kit }

    Component {
        id: cardComponent
        NotificationStatusCard { width: 400 }
    }
    Component {
        id: badgeComponent
        NotificationStatusBadge { width: 400 }
    }
    Component {
        id: menuComponent
        ProfileSettingsMenu {}
    }

    function init() {
        kit.clear();
    }

    function test_notificationViewsShowOnlyWhenDenied_data() {
        return [{ tag: "denied", status: "denied", shown: true },
                { tag: "notDetermined", status: "notDetermined", shown: false },
                { tag: "authorized", status: "authorized", shown: false }];
    }

    function test_notificationViewsShowOnlyWhenDenied(data) {
        const card = createTemporaryObject(cardComponent, testCase, { model: kit.notificationStatus(data.status) });
        const badge = createTemporaryObject(badgeComponent, testCase, { model: kit.notificationStatus(data.status) });
        tryCompare(card, "visible", data.shown);
        compare(badge.visible, data.shown);
        compare(card.implicitHeight > 0, data.shown, "takes no room unless denied");
        compare(badge.implicitHeight > 0, data.shown);
    }

    function test_bothNotificationViewsOpenTheSettings() {
        const card = createTemporaryObject(cardComponent, testCase, { model: kit.notificationStatus("denied") });
        tryCompare(card, "visible", true);
        compare(findChild(card, "notificationStatusTitle").text, "Notifications are disabled");
        mouseClick(findChild(card, "notificationStatusOpenSettings"));
        const badge = createTemporaryObject(badgeComponent, testCase, { y: 200, model: kit.notificationStatus("denied") });
        tryCompare(badge, "visible", true);
        mouseClick(findChild(badge, "notificationStatusBadge"));
        compare(kit.done, ["settings", "settings"]);
    }

    function test_theMenuListsTheEntriesOfTheMomentAndActs() {
        const menu = createTemporaryObject(menuComponent, testCase, { model: kit.profileMenu(false, false) });
        mouseClick(findChild(menu, "profileMenuButton"));
        const popup = findChild(menu, "profileMenu");
        tryCompare(popup, "opened", true);
        const texts = [];
        for (let i = 0; i < popup.count; ++i)
            texts.push(popup.itemAt(i).text);
        compare(texts, ["Support", "Write Review", "Settings"], "signed out, in the drawer: no share, no account entries");
        mouseClick(popup.itemAt(0));
        compare(kit.done, ["support"]);
    }
}
