// The organisation settings page: the team card over the coaches' stream, the example-content dialog's
// choices and the import behind its two dialogs.
#include "components/pages/organization/organization-edit-page.view-model.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara::organization {
namespace {

using movara::test_support::drainEvents;

User coachNamed(const std::string &uid, std::optional<std::string> name, std::optional<std::string> email)
{
    User user;
    user.uid = uid;
    user.username = std::move(name);
    user.email = std::move(email);
    return user;
}

/// The team card over a stream the test feeds.
class OrganizationTeamCard : public ::testing::Test {
protected:
    std::function<void(const std::vector<User> &)> publish;
    std::optional<std::string> creator;
    int cancelled = 0;

    OrganizationTeamViewModel::Services services()
    {
        return {.listenCoaches =
                    [this](std::function<void(const std::vector<User> &)> onCoaches) {
                        publish = std::move(onCoaches);
                        return std::function<void()>([this] { ++cancelled; });
                    },
                .coaches = [] { return std::vector<User>(); },
                .creatorUid = [this] { return creator; },
                .selectedOrganizationId = [] { return std::optional<std::string>("gym"); },
                .signedInEmail = [] { return std::nullopt; },
                .signedInUid = [] { return std::optional<std::string>("kim"); }};
    }
    static QVariant at(const OrganizationTeamViewModel &team, int row, int role) { return team.data(team.index(row), role); }
};

TEST_F(OrganizationTeamCard, ListsCoachesLiveAndMarksOnlyTheFounderOnceTheRecordIsThere)
{
    {
        OrganizationTeamViewModel team(services());
        EXPECT_TRUE(team.isEmpty()) << "no list has arrived yet: \"No coaches found\"";
        ASSERT_TRUE(publish);
        publish({coachNamed("kim", "Kim", "kim@example.com"), coachNamed("ann", std::nullopt, std::nullopt)});
        ASSERT_EQ(team.rowCount(), 2);
        EXPECT_FALSE(team.isEmpty());
        EXPECT_EQ(at(team, 1, OrganizationTeamViewModel::TitleRole), "Unknown");
        EXPECT_EQ(at(team, 1, OrganizationTeamViewModel::SubtitleRole), "Unknown");
        EXPECT_FALSE(at(team, 0, OrganizationTeamViewModel::IsOwnerRole).toBool()) << "the record is not loaded yet";

        creator = "kim";
        team.refresh();
        EXPECT_TRUE(at(team, 0, OrganizationTeamViewModel::IsOwnerRole).toBool());
        EXPECT_FALSE(at(team, 1, OrganizationTeamViewModel::IsOwnerRole).toBool());
        EXPECT_EQ(at(team, 0, OrganizationTeamViewModel::TitleRole), "Kim");

        publish({});
        EXPECT_TRUE(team.isEmpty()) << "an organisation without coaches says so too";
    }
    EXPECT_EQ(cancelled, 1) << "leaving the page ends the subscription";
}

TEST_F(OrganizationTeamCard, WithoutASelectedOrganisationTheCardStaysEmpty)
{
    auto refusing = services();
    refusing.listenCoaches = [](std::function<void(const std::vector<User> &)>) -> std::function<void()> {
        throw std::runtime_error("No organization id");
    };
    OrganizationTeamViewModel team(std::move(refusing));
    EXPECT_TRUE(team.isEmpty());
}

TEST(ExampleDataSelection, SelectAllFlipsBetweenAllAndNoneAndImportNeedsOneKind)
{
    ExampleDataSelectionViewModel dialog;
    ASSERT_EQ(dialog.rowCount(), 10);
    EXPECT_EQ(dialog.data(dialog.index(2), ExampleDataSelectionViewModel::LabelRole), "Workouts");
    EXPECT_TRUE(dialog.allSelected());
    EXPECT_EQ(dialog.selectAllText(), "Deselect All");

    dialog.toggleAll();
    EXPECT_FALSE(dialog.canImport()) << "nothing ticked: \"Import Selected\" is disabled";
    EXPECT_EQ(dialog.selectAllText(), "Select All");
    std::optional<std::vector<std::string>> finished;
    QObject::connect(&dialog, &ExampleDataSelectionViewModel::finished, [&](const auto &keys) { finished = keys; });
    dialog.importSelected();
    EXPECT_FALSE(finished);

    dialog.setSelected(3, true);
    dialog.setSelected(2, true);
    EXPECT_FALSE(dialog.allSelected()) << "some ticked show an unticked select-all row";
    dialog.importSelected();
    EXPECT_EQ(finished, (std::vector<std::string>{"routines", "presets"})) << "in table order";

    dialog.toggleAll();
    EXPECT_TRUE(dialog.allSelected()) << "a tap with some ticked ticks all";
    EXPECT_EQ(dataTypeLabel("unknownKind"), "unknownKind");
}

/// The import button over dialogs and a server call the test answers.
class ExampleDataImport : public ::testing::Test {
protected:
    std::optional<std::vector<std::string>> chosen = std::vector<std::string>{"routines", "presets"};
    std::optional<bool> confirmed = true;
    QString confirmation;
    std::optional<std::string> organizationId = "gym";
    std::vector<std::vector<std::string>> sent;
    std::shared_ptr<QPromise<void>> call;
    std::vector<Json> events;
    QStringList shown;

    UpdateExampleDataButtonViewModel::Services services()
    {
        return {.chooseDataTypes = [this] { return QtFuture::makeReadyFuture(chosen); },
                .confirmOverwrite =
                    [this](const QString &title, const QString &message) {
                        confirmation = title + "|" + message;
                        return QtFuture::makeReadyFuture(confirmed);
                    },
                .organizationId = [this] { return organizationId; },
                .selectedOrganizationId = [this] { return organizationId; },
                .signedInUid = [] { return std::optional<std::string>("kim"); },
                .createContent =
                    [this](const std::string &orgId, const std::string &coach, const std::vector<std::string> &keys) {
                        EXPECT_EQ(orgId, "gym");
                        EXPECT_EQ(coach, "kim");
                        sent.push_back(keys);
                        call = std::make_shared<QPromise<void>>();
                        call->start();
                        return call->future();
                    },
                .logEvent = [this](const std::string &event, const Json &properties) {
                    events.push_back(Json{{"event", event}, {"properties", properties}});
                },
                .showSuccess = [this](const QString &message) { shown << message; },
                .showError = [this] { shown << "error"; }};
    }
};

TEST_F(ExampleDataImport, TwoKindsAreConfirmedByLabelSentAndLoggedByKey)
{
    UpdateExampleDataButtonViewModel button(services());
    button.showDataTypeSelectionDialog();
    drainEvents();
    EXPECT_TRUE(confirmation.startsWith("Overwrite existing data?|Importing example data will overwrite"));
    EXPECT_TRUE(confirmation.endsWith("\n\n• Workouts\n• Exercises")) << confirmation.toStdString();
    ASSERT_EQ(sent, (std::vector<std::vector<std::string>>{{"routines", "presets"}}));
    EXPECT_TRUE(button.loading());

    call->finish();
    drainEvents();
    EXPECT_FALSE(button.loading());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "organization_example_data_imported");
    EXPECT_EQ(events[0]["properties"], (Json{{"organization_id", "gym"}, {"data_types", "routines,presets"}}));
    EXPECT_EQ(shown, QStringList{"Example data updated"});
}

TEST_F(ExampleDataImport, CancellingEitherDialogSendsNothingAndAFailureShowsTheErrorOnly)
{
    UpdateExampleDataButtonViewModel button(services());
    confirmed = false;
    button.showDataTypeSelectionDialog();
    drainEvents();
    chosen = std::vector<std::string>{};
    confirmation.clear();
    button.showDataTypeSelectionDialog();
    drainEvents();
    EXPECT_TRUE(confirmation.isEmpty()) << "an empty choice asks nothing";
    EXPECT_TRUE(sent.empty());

    chosen = std::vector<std::string>{"lectures"};
    confirmed = true;
    button.showDataTypeSelectionDialog();
    drainEvents();
    ASSERT_TRUE(call);
    call->setException(std::make_exception_ptr(std::runtime_error("internal")));
    call->finish();
    drainEvents();
    EXPECT_FALSE(button.loading());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shown, QStringList{"error"});

    organizationId.reset();
    sent.clear();
    button.showDataTypeSelectionDialog();
    drainEvents();
    EXPECT_TRUE(sent.empty()) << "no organisation: nothing to import into";
    EXPECT_EQ(shown, (QStringList{"error", "error"}));
    EXPECT_FALSE(button.loading());
}

} // namespace
} // namespace movara::organization
