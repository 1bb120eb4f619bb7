#include "api/content-search-access.h"

#include "host/services/routine-access-fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::settled;

namespace {

using ContentSearchEndToEnd = movara::test_support::RoutineAccessEndToEnd;

std::vector<std::string> titles(const ContentSearchService &search)
{
    std::vector<std::string> out;
    for (const TaggableContent &item : search.searchResults())
        out.push_back(item.title);
    return out;
}

TEST_F(ContentSearchEndToEnd, RoutinesComeFromTheServerBehindTheCreateSuggestions)
{
    ContentSearchService search(contentSearchSources());
    settled(search.performSearch("body"));
    EXPECT_EQ(titles(search), (std::vector<std::string>{"Lower body", "Upper body"}));
    // The seeded routines have no description.
    EXPECT_EQ(search.searchResults().front().subtitle, "Workout Routine ");
    EXPECT_EQ(search.searchResults().front().type, ContentType::routine);
    EXPECT_FALSE(search.isLoading());

    settled(search.performSearch("new workout"));
    const auto offered = titles(search);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Create new routine");
    // alice is no coach: nothing to invite clients with.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Invite new client"), 0);
}

TEST_F(ContentSearchEndToEnd, LecturesOfTheOrganisationAreFoundBesideTheRoutines)
{
    serverSet("Users/carl", {{"organizationId", "org1"}, {"isCoach", true}});
    signIn("carl");
    relational("UpsertTutor", {{"id", "t1"}, {"title", "Body mechanics"}, {"body", "How the hips move"},
                               {"embeddingText", "Body mechanics"}, {"createdBy", "carl"}, {"organizationId", "org1"},
                               {"availability", "public"}});
    signIn("alice");
    ContentSearchService search(contentSearchSources());
    settled(search.performSearch("mechanics"));
    ASSERT_EQ(titles(search), std::vector<std::string>{"Body mechanics"});
    EXPECT_EQ(search.searchResults().front().type, ContentType::tutor);
    EXPECT_EQ(search.searchResults().front().subtitle, "Lecture - How the hips move");
}

TEST_F(ContentSearchEndToEnd, AnOvertakenSearchPublishesNothing)
{
    ContentSearchService search(contentSearchSources());
    auto first = search.performSearch("upper");
    auto second = search.performSearch("leg");
    settled(first);
    settled(second);
    EXPECT_EQ(titles(search), (std::vector<std::string>{"Leg day 50%"}));
    EXPECT_EQ(search.searchQuery(), "leg");
}

} // namespace
