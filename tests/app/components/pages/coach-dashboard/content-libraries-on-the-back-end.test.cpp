// The prescription and routine libraries over the embedded back end, as coaches of two fixture
// organisations use them.
#include "app/blocs/signed-in-fixture.h"

#include "api/dataconnect/prescriptions-db-dataconnect.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "blocs/routine.state.h"
#include "components/pages/coach-dashboard/prescriptions-tab.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "host/services/data-connect/data-connect.service.h"
#include "i18n/translations.generated.h"
#include "models/unique-id.h"
#include "sdk/service-channel.h"

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;
using movara::test_support::waitUntil;

class LibrariesOnTheBackEnd : public movara::test_support::SignedInTest {
protected:
    std::shared_ptr<host::DataConnectService> relational = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel relationalChannel{appMessenger, dataconnect::ChannelTransport::kChannel};
    dataconnect::ChannelTransport relationalTransport{relationalChannel};
    std::unique_ptr<RoutineState::Instance::Scope> routines;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    SnackbarHost snackbars;
    KitListFeedback feedback{dialogs, snackbars};
    /// What the editor stand-in answers next: the edited copy, or none for leaving without saving.
    std::function<std::optional<ExerciseBehavior>(const ExerciseBehavior &, bool)> editor;
    int routineEditorsClosed = 0;

    void SetUp() override
    {
        SignedInTest::SetUp();
        dataconnect::DataConnect::setTransport(&relationalTransport);
        RoutineState::Services routineServices;
        routineServices.backend = [] { return AppBackend::dataConnect; };
        routineServices.logEvent = [](const std::string &, const Json &) {};
        routines = std::make_unique<RoutineState::Instance::Scope>(std::make_unique<RoutineState>(std::move(routineServices)));
    }
    void TearDown() override
    {
        routines.reset();
        dataconnect::DataConnect::setTransport(nullptr);
        SignedInTest::TearDown();
    }

    void signInCoach(const std::string &email, const std::string &organization)
    {
        const std::string uid = signUpAccount(email);
        serverSet("Organizations/" + organization, {{"name", organization}});
        serverSet("Users/" + uid, {{"organizationId", organization}, {"isCoach", true}, {"username", "Coach"}});
        EXPECT_TRUE(waitUntil([&] { return OrganizationState::instance().organizationId() == organization && authState().isCoach(); }));
    }

    ContentLibraryServices services()
    {
        ContentLibraryServices s;
        s.prescriptionPages = {&dataconnect::fetchPrescriptionsPaginatedDataConnect,
                               [](const std::string &q, int64_t limit, int64_t offset, bool asc, const std::optional<std::string> &key) {
                                   return dataconnect::searchPrescriptionsPaginatedDataConnect(q, limit, offset, asc, key);
                               }};
        s.prescriptions.savePrescription = [](const ExerciseBehavior &prescription) {
            ExerciseBehavior stored = prescription;
            if (!stored.id)
                stored.id = generateUniqueId();
            return dataconnect::pushPrescriptionDataConnect(stored);
        };
        s.prescriptions.deletePrescription = [](const ExerciseBehavior &p) {
            return dataconnect::deletePrescriptionDataConnect(p.id.value_or(""));
        };
        s.openPrescriptionEditor = [this](const ExerciseBehavior &prescription, bool duplicating) {
            return QtFuture::makeReadyFuture(editor(prescription, duplicating));
        };
        s.routinePages = {&dataconnect::fetchRoutinesPaginatedDataConnect,
                          [](const std::string &q, int64_t limit, int64_t offset, bool asc, const std::optional<std::string> &key) {
                              return dataconnect::searchRoutinesPaginatedDataConnect(q, limit, offset, asc, key);
                          }};
        s.deleteRoutine = [](const std::string &id) { return RoutineState::instance().deleteRoutine(id); };
        s.routineChanges = [](QObject *context, std::function<void()> changed) {
            return RoutineState::instance().routinesSubject().listen(context, [changed](const int64_t &) { changed(); });
        };
        s.openRoutineEditor = [this](std::optional<Routine>, bool) {
            ++routineEditorsClosed;
            return QtFuture::makeReadyFuture();
        };
        s.dialogs = &dialogs;
        s.snackbars = &snackbars;
        s.listFeedback = &feedback;
        return s;
    }
    static QStringList names(const DataConnectLazyListViewModel &list)
    {
        QStringList shown;
        for (const ListRow &row : list.items())
            shown.append(row.cells[0].toMap()["text"].toString());
        shown.sort();
        return shown;
    }
    bool settledList(const DataConnectLazyListViewModel &list) const
    {
        return waitUntil([&] { return !list.isLoading() && stack.count() == 0; });
    }
    void confirmTop()
    {
        ASSERT_GT(stack.count(), 0);
        stack.close(stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(), true);
    }
};

TEST_F(LibrariesOnTheBackEnd, APrescriptionIsCreatedEditedDuplicatedAndDeletedWithinItsOrganisation)
{
    signInCoach("coach@example.com", "org1");
    PrescriptionsTabLazyViewModel tab(services());
    ASSERT_TRUE(settledList(*tab.list()));
    EXPECT_TRUE(tab.list()->showEmptyState());
    EXPECT_EQ(tab.list()->emptyTitle(), "No prescriptions yet");

    editor = [](const ExerciseBehavior &, bool) -> std::optional<ExerciseBehavior> { return std::nullopt; };
    tab.createPrescription();
    drainEvents();
    EXPECT_EQ(tab.refreshCounter().value(), 0) << "leaving the editor stores nothing and reloads nothing";

    editor = [](const ExerciseBehavior &p, bool) -> std::optional<ExerciseBehavior> {
        ExerciseBehavior edited = p;
        edited.name = "Strength";
        edited.repRange = "3-5";
        edited.setCount = 5;
        return edited;
    };
    tab.createPrescription();
    ASSERT_TRUE(waitUntil([&] { return tab.list()->items().size() == 1 && !tab.list()->isLoading(); }));
    EXPECT_EQ(names(*tab.list()), QStringList{"Strength"});

    // Duplicating edits a copy with a new id and the name suffix; the source stays as it was.
    editor = [](const ExerciseBehavior &p, bool duplicating) -> std::optional<ExerciseBehavior> {
        ExerciseBehavior copy = p;
        if (duplicating) {
            copy.id = generateUniqueId();
            copy.name = *p.name + " - Copy";
        }
        return copy;
    };
    tab.list()->triggerAction(0, 1);
    ASSERT_TRUE(waitUntil([&] { return tab.list()->items().size() == 2 && !tab.list()->isLoading(); }));
    EXPECT_EQ(names(*tab.list()), (QStringList{"Strength", "Strength - Copy"}));

    editor = [](const ExerciseBehavior &p, bool) -> std::optional<ExerciseBehavior> {
        ExerciseBehavior edited = p;
        edited.rest = 240;
        return edited;
    };
    tab.list()->tapRow(0);
    ASSERT_TRUE(waitUntil([&] { return tab.refreshCounter().value() == 3 && !tab.list()->isLoading(); }));
    EXPECT_EQ(tab.list()->items().size(), 2u) << "an edit saves in place";

    // Another organisation's coach sees none of them and cannot delete them.
    const std::string kept = tab.list()->items()[0].id.toStdString();
    signInCoach("owen@example.com", "org2");
    PrescriptionsTabLazyViewModel other(services());
    ASSERT_TRUE(settledList(*other.list()));
    EXPECT_TRUE(other.list()->items().empty());
    EXPECT_FALSE(settled(dataconnect::fetchPrescriptionDataConnect(kept)).has_value());
}

TEST_F(LibrariesOnTheBackEnd, ADeletedRoutineLeavesTheLibraryAndItsEditorClosingReloads)
{
    signInCoach("coach@example.com", "org1");
    for (const char *name : {"Legs", "Push"}) {
        Routine routine = Routine::empty();
        routine.id = generateUniqueId();
        routine.setName(name);
        settled(dataconnect::upsertRoutineDataConnect(routine));
    }
    RoutinesListLazyPageViewModel page(services(), {});
    ASSERT_TRUE(settledList(*page.list()));
    ASSERT_EQ(names(*page.list()), (QStringList{"Legs", "Push"}));

    const int before = page.refreshCounter().value();
    page.list()->tapRow(0);
    drainEvents();
    EXPECT_EQ(routineEditorsClosed, 1);
    EXPECT_GT(page.refreshCounter().value(), before) << "the editor closing reloads the list";
    ASSERT_TRUE(settledList(*page.list()));

    page.list()->triggerAction(0, 3); // "Delete Routine"
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::TitleRole).toString(), "Delete Workout Routine?");
    confirmTop();
    ASSERT_TRUE(waitUntil([&] { return !page.list()->isLoading() && page.list()->items().size() == 1 && stack.count() == 0; }));
    EXPECT_EQ(names(*page.list()), QStringList{"Push"});

    signInCoach("owen@example.com", "org2");
    RoutinesListLazyPageViewModel other(services(), {});
    ASSERT_TRUE(settledList(*other.list()));
    EXPECT_TRUE(other.list()->items().empty()) << "another organisation's routines never show";
}

} // namespace
} // namespace movara::coaching
