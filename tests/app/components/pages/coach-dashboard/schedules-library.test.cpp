// The program library: its sources by filter, search over every program, the rows, the picker mode,
// creating and deleting.
#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/schedules-tab-lazy.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "models/services/model-services.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::waitUntil;

class LibraryFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &error) override { errors.push_back(error); }
    void showMessage(const QString &) override {}
    std::vector<QString> errors;
};

SchedulePtr libraryProgram(const std::string &id, std::optional<std::string> title, std::optional<std::string> owner = {})
{
    auto schedule = std::make_shared<SequentialSchedule>();
    schedule->id = id;
    schedule->title = std::move(title);
    schedule->uid = std::move(owner);
    return schedule;
}

class ProgramLibrary : public testing::Test {
protected:
    LibraryFeedback feedback;
    std::vector<std::string> calls;
    std::vector<std::string> opened;
    bool confirmDelete = true;
    bool deleteFails = false;
    bool isAdmin = true;
    std::vector<QString> errors;

    QFuture<SchedulePage> answer(const std::string &source, int64_t offset, bool ascending)
    {
        calls.push_back(source + "@" + std::to_string(offset) + (ascending ? " oldest first" : " newest first"));
        SchedulePage page;
        auto provisional = libraryProgram("p1", std::nullopt);
        provisional->isProvisional = true;
        page.items = {provisional, libraryProgram("p2", "Strength", "client-1"), libraryProgram("p3", "Mobility", "gone"),
                      libraryProgram("p4", "")};
        page.totalCount = 4;
        return QtFuture::makeReadyFuture(page);
    }
    SchedulesLibraryServices services()
    {
        SchedulesLibraryServices s;
        s.fetchTemplates = [this](int64_t, int64_t offset, bool up) { return answer("templates", offset, up); };
        s.fetchOrganization = [this](int64_t, int64_t offset, bool up) { return answer("organization", offset, up); };
        s.fetchWithoutEmbedding = [this](int64_t, int64_t offset, bool up) { return answer("withoutEmbedding", offset, up); };
        s.search = [this](const std::string &query, int64_t, int64_t offset, bool up) { return answer("search:" + query, offset, up); };
        s.getUser = [](const std::string &uid) {
            if (uid != "client-1")
                return QtFuture::makeReadyFuture(std::optional<User>());
            User user;
            user.uid = uid;
            user.email = "cleo@example.com";
            user.userImageUrl = "https://cdn.example/cleo.png";
            return QtFuture::makeReadyFuture(std::optional<User>(user));
        };
        s.openScheduleEditPage = [this](SchedulePtr schedule, bool editing) {
            opened.push_back(schedule->id.value_or("new") + (editing ? " editing" : " viewing"));
            return QtFuture::makeReadyFuture();
        };
        s.deleteSchedule = [this](const SequentialSchedule &schedule) {
            calls.push_back("delete " + schedule.id.value_or(""));
            return deleteFails ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("denied")))
                               : QtFuture::makeReadyFuture();
        };
        s.confirmDelete = [this](const QString &title) {
            calls.push_back("ask " + title.toStdString());
            return QtFuture::makeReadyFuture(confirmDelete);
        };
        s.showErrorDialog = [this](const QString &error) { errors.push_back(error); };
        s.listFeedback = &feedback;
        s.isAdmin = [this] { return isAdmin; };
        return s;
    }
    static bool loaded(SchedulesTabLazyViewModel &tab) { return !tab.list()->isLoading(); }
};

TEST_F(ProgramLibrary, StartsOnTemplatesOldestFirstAndTheChipsPickTheSourceWithMissingEmbeddingWinning)
{
    SchedulesTabLazyViewModel tab(services(), false, {});
    ASSERT_TRUE(waitUntil([&] { return loaded(tab); }));
    EXPECT_TRUE(tab.showTemplatesOnly());
    EXPECT_EQ(tab.listKey(), "schedules_list_true_false");
    EXPECT_EQ(calls.back(), "templates@0 oldest first");
    tab.setMissingEmbedding(true);
    ASSERT_TRUE(waitUntil([&] { return loaded(tab) && calls.back().rfind("withoutEmbedding", 0) == 0; }));
    EXPECT_EQ(tab.listKey(), "schedules_list_true_true");
    tab.setMissingEmbedding(false);
    tab.setShowTemplatesOnly(false);
    ASSERT_TRUE(waitUntil([&] { return loaded(tab) && calls.back().rfind("organization", 0) == 0; }));

    tab.setShowTemplatesOnly(true);
    ASSERT_TRUE(waitUntil([&] { return loaded(tab); }));
    tab.list()->searchChanged("Strength");
    ASSERT_TRUE(waitUntil([&] { return calls.back().rfind("search:", 0) == 0 && loaded(tab); }, 3000));
    EXPECT_EQ(calls.back(), "search:strength@0 oldest first") << "a search covers every program whatever the chips say";
}

TEST_F(ProgramLibrary, OnlyAnAdministratorSeesOrUsesTheMissingEmbeddingFilter)
{
    isAdmin = false;
    SchedulesTabLazyViewModel tab(services(), false, {});
    ASSERT_TRUE(waitUntil([&] { return loaded(tab); }));
    EXPECT_FALSE(tab.showsMissingEmbedding());
    tab.setMissingEmbedding(true);
    drainEvents();
    EXPECT_FALSE(tab.missingEmbedding());
    EXPECT_EQ(calls.back(), "templates@0 oldest first");

    isAdmin = true;
    SchedulesTabLazyViewModel admins(services(), false, {});
    EXPECT_TRUE(admins.showsMissingEmbedding());
}

TEST_F(ProgramLibrary, RowsNameTheProgramAndItsOwner)
{
    SchedulesTabLazyViewModel tab(services(), false, {});
    ASSERT_TRUE(waitUntil([&] { return loaded(tab); }));
    const auto &rows = tab.list()->items();
    ASSERT_EQ(rows.size(), 4u);
    const QVariantMap untitled = rows[0].cells[0].toMap();
    EXPECT_EQ(untitled["text"], "Untitled");
    EXPECT_EQ(untitled["chips"].toList().value(0).toMap()["label"], "Provisional");
    EXPECT_EQ(rows[0].cells[1], "Template");
    EXPECT_EQ(rows[0].cells[2], "-");
    EXPECT_EQ(rows[1].cells[1], "cleo@example.com") << "the e-mail address without a name";
    EXPECT_EQ(rows[1].leading.toMap()["avatar"], "https://cdn.example/cleo.png");
    EXPECT_EQ(rows[2].cells[1], "gone") << "an owner not found shows the uid";
    EXPECT_EQ(rows[2].leading.toMap()["avatar"], QString::fromStdString(services::defaultAvatarUrl()));
    EXPECT_EQ(rows[3].cells[0].toMap()["text"], "Untitled") << "the relational store keeps an untitled program as an empty title";
}

TEST_F(ProgramLibrary, APickerHandsTheProgramBackWithoutRowActionsOrCreate)
{
    std::vector<std::string> picked;
    SchedulesTabLazyViewModel tab(services(), true, [&](const SchedulePtr &schedule) { picked.push_back(*schedule->id); });
    ASSERT_TRUE(waitUntil([&] { return loaded(tab); }));
    EXPECT_TRUE(tab.list()->actionLabels().isEmpty());
    EXPECT_FALSE(tab.list()->canMassDelete());
    tab.list()->tapRow(1);
    test_support::settled(tab.create());
    EXPECT_EQ(picked, std::vector<std::string>{"p2"});
    EXPECT_TRUE(opened.empty()) << "nothing opens in the picker";

    SchedulesTabLazyViewModel library(services(), false, {});
    ASSERT_TRUE(waitUntil([&] { return loaded(library); }));
    EXPECT_EQ(library.list()->actionLabels(), (QStringList{"View Schedule", "Delete Schedule"}));
    library.list()->tapRow(1);
    library.list()->triggerAction(2, 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"p2 editing", "p3 viewing"}));
}

TEST_F(ProgramLibrary, CreatingReloadsWhenThePageClosesAndADeletionAsksFirst)
{
    SchedulesTabLazyViewModel tab(services(), false, {});
    ASSERT_TRUE(waitUntil([&] { return loaded(tab); }));
    const size_t loads = calls.size();
    test_support::settled(tab.create());
    ASSERT_TRUE(waitUntil([&] { return loaded(tab) && calls.size() == loads + 1; }));
    EXPECT_TRUE(opened.back().ends_with(" editing")) << "a new template, stored only if its page saves it";
    EXPECT_FALSE(opened.back().starts_with("p")) << "not one of the listed programs";

    confirmDelete = false;
    test_support::settled(tab.deleteSchedule(tab.list()->items()[1].item.has_value()
                                                 ? std::any_cast<SchedulePtr>(tab.list()->items()[1].item)
                                                 : nullptr));
    EXPECT_EQ(calls.back(), "ask Delete Schedule?");
    confirmDelete = true;
    deleteFails = true;
    test_support::settled(tab.deleteSchedule(std::any_cast<SchedulePtr>(tab.list()->items()[1].item)));
    EXPECT_EQ(calls.back(), "delete p2");
    EXPECT_EQ(errors, std::vector<QString>{"denied"});
    drainEvents();
    EXPECT_EQ(calls.back(), "delete p2") << "a failed deletion reloads nothing";
    deleteFails = false;
    test_support::settled(tab.deleteSchedule(std::any_cast<SchedulePtr>(tab.list()->items()[1].item)));
    ASSERT_TRUE(waitUntil([&] { return loaded(tab) && calls.back().rfind("templates", 0) == 0; }));
}

} // namespace
} // namespace movara::coaching
