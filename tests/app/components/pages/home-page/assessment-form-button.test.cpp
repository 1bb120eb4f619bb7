// The assigned assessment form's card over a fake listener.
#include "components/pages/home-page/assessment-form-button.view-model.h"

#include "sdk/document-database.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

struct FormListener {
    std::optional<std::string> listenedUid;
    std::function<void(const std::vector<Json> &)> deliver;
    bool cancelled = false;
    std::vector<Json> opened;

    AssessmentFormButtonViewModel::Services services(std::optional<std::string> uid)
    {
        struct Registration : ListenerRegistration {
            bool *cancelled;
            explicit Registration(bool *flag) : cancelled(flag) {}
            void cancel() override { *cancelled = true; }
        };
        return {.uid = [uid] { return uid; },
                .listenAssignedAssessmentForms =
                    [this](const std::string &id, std::function<void(const std::vector<Json> &)> onChange) {
                        listenedUid = id;
                        deliver = std::move(onChange);
                        return std::make_unique<Registration>(&cancelled);
                    },
                .openForm = [this](const Json &form) { opened.push_back(form); }};
    }
};

} // namespace

TEST(AssessmentFormButton, ShowsTheFirstFormStillToFillUntilDisposed)
{
    FormListener listener;
    AssessmentFormButtonViewModel card(listener.services("me"));
    EXPECT_EQ(listener.listenedUid, "me");
    EXPECT_FALSE(card.hasForm());

    listener.deliver({Json{{"title", "Intake"}, {"status", "user_completed"}}});
    EXPECT_TRUE(card.hasForm());
    EXPECT_EQ(card.title(), "Intake");
    EXPECT_TRUE(card.isCompleted());
    card.start();
    ASSERT_EQ(listener.opened.size(), 1u);
    EXPECT_EQ(listener.opened.front()["title"], "Intake");

    // A second form assigned after the first was completed is the one the card offers.
    listener.deliver({Json{{"title", "Intake"}, {"status", "user_completed"}}, Json{{"title", "Second"}},
                      Json{{"title", "Third"}}});
    EXPECT_EQ(card.title(), "Second");
    EXPECT_FALSE(card.isCompleted());
    card.start();
    ASSERT_EQ(listener.opened.size(), 2u);
    EXPECT_EQ(listener.opened.back()["title"], "Second");

    listener.deliver({Json{{"status", "assigned"}}});
    EXPECT_EQ(card.title(), "Assessment Form");
    EXPECT_FALSE(card.isCompleted());

    card.dispose();
    EXPECT_TRUE(listener.cancelled);
    EXPECT_FALSE(card.hasForm());
}

TEST(AssessmentFormButton, ListensToNothingWithoutUser)
{
    FormListener listener;
    AssessmentFormButtonViewModel card(listener.services(std::nullopt));
    EXPECT_FALSE(listener.listenedUid);
    card.start();
    EXPECT_TRUE(listener.opened.empty());
}
