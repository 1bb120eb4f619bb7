#include "blocs/assessment-form-edit.state.h"
#include "blocs/assessment-form.state.h"
#include "blocs/state-reset.registry.h"

#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/scripted-transport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::settled;

Json templateRows(std::initializer_list<const char *> ids)
{
    Json rows = Json::array();
    for (const char *id : ids)
        rows.push_back({{"id", id}, {"title", std::string("Form ") + id}, {"organizationId", "org1"}});
    return {{"assessmentFormTemplates", rows}};
}

std::vector<std::string> templateIds(const std::vector<AssessmentFormTemplate> &templates)
{
    std::vector<std::string> ids;
    for (const AssessmentFormTemplate &t : templates)
        ids.push_back(t.id.value_or("?"));
    return ids;
}

/// The templates of the signed-in coach's organisation through the access layer, on a scripted transport.
class AssessmentFormCache : public movara::test_support::DataConnectAccessTest {
protected:
    void SetUp() override
    {
        DataConnectAccessTest::SetUp();
        // Another test's services may have loaded the shared cache over a transport of their own.
        AssessmentFormState::reset();
        transport.answers["ListAssessmentFormTemplates"] = templateRows({"f1", "f2"});
        transport.answers["UpsertAssessmentFormTemplate"] = {{"assessmentFormTemplate_upsert", {{"id", "f"}}}};
    }
    void TearDown() override
    {
        AssessmentFormState::reset();
        DataConnectAccessTest::TearDown();
    }

    int sent(const std::string &operation) const
    {
        const auto names = transport.names();
        return int(std::count(names.begin(), names.end(), operation));
    }
};

TEST_F(AssessmentFormCache, TheFirstUseLoadsOnceAndLaterReadsComeFromTheCache)
{
    AssessmentFormState &state = AssessmentFormState::instance();
    EXPECT_EQ(templateIds(settled(state.fetchAll())), (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(sent("ListAssessmentFormTemplates"), 1) << "the load the first use started is the one awaited";
    EXPECT_TRUE(state.hasFetched());
    ASSERT_TRUE(state.assessmentFormsSubject().value());
    EXPECT_EQ(templateIds(*state.assessmentFormsSubject().value()), (std::vector<std::string>{"f1", "f2"}));

    EXPECT_EQ(settled(state.get("f2"))->title, "Form f2");
    settled(state.fetchAll());
    EXPECT_EQ(transport.names(), std::vector<std::string>{"ListAssessmentFormTemplates"});

    // One not loaded yet is asked for, and then kept.
    transport.answers["GetAssessmentFormTemplate"] = {{"assessmentFormTemplate", {{"id", "f9"}, {"title", "Late"}}}};
    EXPECT_EQ(settled(state.get("f9"))->title, "Late");
    EXPECT_EQ(transport.sent.back().variables.dump(), R"({"id":"f9","organizationId":"org1"})");
    EXPECT_EQ(templateIds(state.assessmentForms()), (std::vector<std::string>{"f1", "f2", "f9"}));
    transport.answers["GetAssessmentFormTemplate"] = {{"assessmentFormTemplate", nullptr}};
    EXPECT_FALSE(settled(state.get("f0")));
    EXPECT_EQ(state.assessmentForms().size(), 3u);
}

TEST_F(AssessmentFormCache, AFailedFirstLoadIsTriedAgain)
{
    transport.held = {"ListAssessmentFormTemplates"};
    AssessmentFormState state;
    auto waiting = state.fetchAll();
    EXPECT_EQ(sent("ListAssessmentFormTemplates"), 1) << "a call during the load waits for it";
    transport.pending.at(0).setException(std::make_exception_ptr(std::runtime_error("offline")));
    transport.pending.at(0).finish();
    EXPECT_ANY_THROW(settled(waiting));
    EXPECT_FALSE(state.hasFetched());
    EXPECT_TRUE(state.assessmentForms().empty());

    transport.held.clear();
    EXPECT_EQ(templateIds(settled(state.fetchAll())), (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(sent("ListAssessmentFormTemplates"), 2);
    EXPECT_TRUE(state.hasFetched());
}

TEST_F(AssessmentFormCache, ASaveFillsInTheIdAndTheSelectedOrganisationAndCachesOnlyWhatWasWritten)
{
    AssessmentFormState state;
    settled(state.fetchAll());
    QSignalSpy changes(&state, &AssessmentFormState::assessmentFormsChanged);
    settled(state.save(AssessmentFormTemplate{.title = "New", .createdBy = "u1"}));
    const AssessmentFormTemplate saved = state.assessmentForms().back();
    EXPECT_EQ(saved.organizationId, "org1");
    EXPECT_EQ(saved.id->size(), 36u);
    EXPECT_EQ(transport.sent.back().variables["id"], *saved.id);
    EXPECT_EQ(changes.count(), 1);

    // A change of a cached template takes its place.
    AssessmentFormTemplate renamed = state.assessmentForms().front();
    renamed.title = "Renamed";
    settled(state.save(renamed));
    EXPECT_EQ(state.assessmentForms().front().title, "Renamed");
    EXPECT_EQ(state.assessmentForms().size(), 3u);

    transport.failures["UpsertAssessmentFormTemplate"] = std::make_exception_ptr(std::runtime_error("refused"));
    EXPECT_ANY_THROW(settled(state.save(AssessmentFormTemplate{.id = "f7"})));
    EXPECT_EQ(state.assessmentForms().size(), 3u);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(AssessmentFormCache, AResetLetsTheNextAccountLoadItsOwnTemplates)
{
    StateResetRegistry resets;
    resets.join(ResetStep::assessmentForms, [] { AssessmentFormState::reset(); });
    settled(AssessmentFormState::instance().fetchAll());
    EXPECT_EQ(AssessmentFormState::instance().assessmentForms().size(), 2u);

    // Signed out, then another coach of another organisation signs in.
    resets.resetAll();
    services.user = "u2";
    services.organization = "org2";
    transport.answers["ListAssessmentFormTemplates"] = templateRows({"g1"});
    EXPECT_EQ(templateIds(settled(AssessmentFormState::instance().fetchAll())), std::vector<std::string>{"g1"});
    EXPECT_EQ(transport.sent.back().variables.dump(), R"({"organizationId":"org2"})");
    EXPECT_EQ(sent("ListAssessmentFormTemplates"), 2);
}

TEST_F(AssessmentFormCache, AResetWhileALoadRunsFailsItsWaiters)
{
    transport.held = {"ListAssessmentFormTemplates"};
    auto load = AssessmentFormState::instance().fetchAll();
    AssessmentFormState::reset();
    EXPECT_ANY_THROW(settled(load));
    transport.pending.at(0).addResult(templateRows({"f1"}));
    transport.pending.at(0).finish();
    movara::test_support::drainEvents();
}

/// A four-item template: "a", "b", "c" and "d".
AssessmentFormTemplate fourItems()
{
    AssessmentFormTemplate t;
    t.form.emplace();
    for (const char *id : {"a", "b", "c", "d"})
        t.form->push_back({{"id", id}, {"type", "text"}, {"title", ""}});
    return t;
}

std::vector<std::string> itemIds(const AssessmentFormEditState &edit)
{
    std::vector<std::string> ids;
    for (const Json &item : *edit.formTemplate().form)
        ids.push_back(item.at("id").get<std::string>());
    return ids;
}

std::vector<std::string> keysOfItem(const Json &item)
{
    std::vector<std::string> keys;
    for (auto it = item.begin(); it != item.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

TEST(AssessmentFormEdit, NewItemsHaveTheKeysOfTheirType)
{
    AssessmentFormEditState edit(AssessmentFormTemplate{});
    QSignalSpy changes(&edit, &AssessmentFormEditState::changed);
    for (const char *type : {"text", "radio", "checkbox", "equipment"})
        edit.addFormItem(type);
    const auto &form = *edit.formTemplate().form;
    const std::vector<std::string> plain{"id", "type", "title"}, withOptions{"id", "type", "title", "options", "explanation"};
    EXPECT_EQ(keysOfItem(form[0]), plain);
    EXPECT_EQ(keysOfItem(form[1]), withOptions);
    EXPECT_EQ(keysOfItem(form[2]), withOptions);
    EXPECT_EQ(keysOfItem(form[3]), plain);
    EXPECT_EQ(form[1]["options"], Json::array());
    EXPECT_EQ(form[1]["explanation"], "");
    EXPECT_EQ(form[0]["title"], "");
    EXPECT_NE(form[0]["id"], form[1]["id"]);
    EXPECT_EQ(changes.count(), 4);
}

TEST(AssessmentFormEdit, OpeningGivesIdsToTheItemsThatLackOne)
{
    AssessmentFormTemplate loaded;
    loaded.form = std::vector<Json>{{{"id", "kept"}, {"type", "text"}}, {{"type", "radio"}}, {{"id", nullptr}, {"type", "text"}}};
    AssessmentFormEditState edit(loaded);
    const auto ids = itemIds(edit);
    EXPECT_EQ(ids[0], "kept");
    EXPECT_EQ(ids[1].size(), 36u);
    EXPECT_EQ(ids[2].size(), 36u);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_EQ(AssessmentFormEditState(AssessmentFormTemplate{}).formTemplate().form, std::vector<Json>{});
}

TEST(AssessmentFormEdit, AMoveCountsTheNewPositionBeforeTheItemIsTakenOut)
{
    struct Case {
        int from, to;
        std::vector<std::string> order;
        int changes;
    };
    for (const Case &c : {Case{0, 3, {"b", "c", "a", "d"}, 1}, Case{3, 0, {"d", "a", "b", "c"}, 1},
                          Case{0, 4, {"b", "c", "d", "a"}, 1}, Case{2, 1, {"a", "c", "b", "d"}, 1},
                          Case{1, 2, {"a", "b", "c", "d"}, 1}, Case{4, 0, {"a", "b", "c", "d"}, 0},
                          Case{0, 5, {"a", "b", "c", "d"}, 0}, Case{-1, 0, {"a", "b", "c", "d"}, 0}}) {
        AssessmentFormEditState edit(fourItems());
        QSignalSpy changes(&edit, &AssessmentFormEditState::changed);
        edit.reorderFormItems(c.from, c.to);
        EXPECT_EQ(itemIds(edit), c.order) << c.from << " to " << c.to;
        EXPECT_EQ(changes.count(), c.changes) << c.from << " to " << c.to;
    }
}

TEST(AssessmentFormEdit, OptionsAreMadeOnDemandAndMovedAndRemovedWithinTheirItem)
{
    AssessmentFormEditState edit(fourItems());
    edit.updateTitle("Intake");
    EXPECT_EQ(edit.formTemplate().title, "Intake");
    for (int i = 0; i < 3; ++i)
        edit.addOptionToItem(1);
    const auto options = [&] { return (*edit.formTemplate().form)[1]["options"]; };
    const auto optionIds = [&] {
        std::vector<std::string> ids;
        for (const Json &option : options())
            ids.push_back(option.at("id").get<std::string>());
        return ids;
    };
    ASSERT_EQ(options().size(), 3u);
    EXPECT_EQ(keysOfItem(options()[0]), (std::vector<std::string>{"id", "label"}));
    EXPECT_EQ(options()[0]["label"], "");
    const std::vector<std::string> made = optionIds();
    edit.reorderOptionsInItem(1, 0, 3);
    EXPECT_EQ(optionIds(), (std::vector<std::string>{made[1], made[2], made[0]}));
    edit.removeOptionFromItem(1, 1);
    EXPECT_EQ(optionIds(), (std::vector<std::string>{made[1], made[0]}));

    QSignalSpy changes(&edit, &AssessmentFormEditState::changed);
    edit.removeOptionFromItem(0, 0);
    edit.addOptionToItem(9);
    edit.removeFormItem(4);
    EXPECT_EQ(changes.count(), 0) << "indexes outside the lists change nothing";
    edit.removeFormItem(0);
    EXPECT_EQ(itemIds(edit), (std::vector<std::string>{"b", "c", "d"}));
}

} // namespace
} // namespace movara
