// A coach writes a private lecture in the editor and assigns it to two clients over the embedded back
// end's relational database; each assigned client finds it in the lecture list of the content page, a
// third client of the same organisation does not, and deleting it takes its assignments along.
#include "app/blocs/relational-signed-in-fixture.h"

#include "api/dataconnect/lectures-db-dataconnect.h"
#include "blocs/edit-lecture.state.h"
#include "blocs/lecture.state.h"
#include "components/pages/knowledge/lecture-list-page.view-model.h"

#include <algorithm>

namespace movara::knowledge {
namespace {

using movara::test_support::settled;
using movara::test_support::waitUntil;

class LecturesOnTheBackEnd : public movara::test_support::RelationalSignedInTest {
protected:
    std::vector<std::string> closed;
    std::vector<std::string> errors;

    /// The App's lecture holder on the relational operations (the whole-list read is the picker's, not used here).
    LectureState holder{LectureState::Services{
        .fetchLecture = &dataconnect::fetchLectureDataConnect,
        .pushLecture = &dataconnect::pushLectureDataConnect,
        .deleteLecture = &dataconnect::deleteLectureDataConnect,
        .fetchPage = {},
        .organizationId = [] { return OrganizationState::instance().organizationId(); },
        .logSevere = [this](const std::string &message) { errors.push_back(message); },
    }};

    EditLectureState::Services editorServices()
    {
        EditLectureState::Services s;
        s.uid = [this] { return authState().uid(); };
        s.nowMs = [] { return int64_t(1767000000000); };
        s.newId = [] { return std::string("lecture-e2e"); };
        s.saveLecture = [this](const Tutor &lecture, bool finalize) { return holder.addOrUpdateLecture(lecture, finalize); };
        s.deleteLecture = [this](const Tutor &lecture) { return holder.deleteLecture(lecture); };
        s.whileBusy = [](QFuture<void> work, const QString &) { return work; };
        s.confirm = [](const QString &, const QString &) { return QtFuture::makeReadyFuture(true); };
        s.showError = [this](const QString &message) { errors.push_back(message.toStdString()); };
        s.showSuccess = [](const QString &) {};
        s.close = [this] { closed.push_back("close"); };
        s.logSevere = [this](const std::string &message) { errors.push_back(message); };
        return s;
    }

    void signOut()
    {
        settled(connection.auth().signOut());
        ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
    }

    void signInAgain(const std::string &email)
    {
        signOut();
        const AuthUser account = settled(connection.auth().signIn(email, "secret-password-1"));
        ASSERT_TRUE(waitUntil([&] {
            return authState().uid() == account.uid && authState().hasUser() && OrganizationState::instance().organizationId();
        }));
    }

    /// The titles the content page's lecture list shows the signed-in user.
    std::vector<std::string> listedTitles()
    {
        LectureListServices s;
        s.lecturePages.fetch = &dataconnect::fetchLecturesPaginatedDataConnect;
        s.lecturePages.search = [](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                                   const std::optional<std::string> &sortKey) {
            return dataconnect::searchLecturesPaginatedDataConnect(query, limit, offset, ascending, sortKey);
        };
        LectureListPageViewModel list(std::move(s));
        EXPECT_TRUE(waitUntil([&] { return !list.isLoading(); }));
        std::vector<std::string> titles;
        for (const Tutor &lecture : list.lectures())
            titles.push_back(lecture.title.value_or(""));
        return titles;
    }
};

TEST_F(LecturesOnTheBackEnd, OnlyTheAssignedClientsSeeThePrivateLectureUntilItIsDeleted)
{
    const std::string ann = signInMember("ann@example.com");
    signOut();
    const std::string ben = signInMember("ben@example.com");
    signOut();
    signInMember("cara@example.com");
    signOut();
    signInCoach("coach@example.com", "org1");

    // A new lecture, written and saved; then opened again, renamed and given to Ann and Ben.
    {
        EditLectureState editor(std::nullopt, editorServices());
        EXPECT_FALSE(editor.isPublic()) << "a new lecture starts private";
        editor.updateTitle("Bracing basics");
        editor.updateBody("Breathe in, **brace**, then move.");
        settled(editor.save());
    }
    ASSERT_EQ(closed.size(), 1u);
    const std::optional<Tutor> stored = settled(holder.getLecture("lecture-e2e"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->availability, "private");
    {
        EditLectureState editor(*stored, editorServices());
        editor.updateTitle("Bracing for squats");
        editor.updateAssignedUserIds({ann, ben});
        EXPECT_TRUE(editor.hasChanges());
        settled(editor.save());
    }
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(listedTitles(), std::vector<std::string>{"Bracing for squats"}) << "the coach's organisation lists it";

    signInAgain("ann@example.com");
    EXPECT_EQ(listedTitles(), std::vector<std::string>{"Bracing for squats"});
    signInAgain("ben@example.com");
    EXPECT_EQ(listedTitles(), std::vector<std::string>{"Bracing for squats"});
    signInAgain("cara@example.com");
    EXPECT_TRUE(listedTitles().empty()) << "a client it is not assigned to does not see it";
    EXPECT_EQ(settled(dataconnect::fetchLectureDataConnect("lecture-e2e")), std::nullopt);

    signInAgain("coach@example.com");
    {
        const std::optional<Tutor> current = settled(holder.getLecture("lecture-e2e"));
        ASSERT_TRUE(current);
        ASSERT_TRUE(current->assignedUserIds);
        std::vector<std::string> assigned = *current->assignedUserIds;
        std::sort(assigned.begin(), assigned.end());
        std::vector<std::string> expected{ann, ben};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(assigned, expected);
        EditLectureState editor(*current, editorServices());
        editor.onDelete();
        ASSERT_TRUE(waitUntil([&] { return closed.size() == 3u; }));
    }
    EXPECT_TRUE(listedTitles().empty());
    signInAgain("ann@example.com");
    EXPECT_TRUE(listedTitles().empty()) << "the deleted lecture and its assignment are gone";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace movara::knowledge
