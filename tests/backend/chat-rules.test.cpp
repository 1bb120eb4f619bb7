#include "document-store-fixture.h"

using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

/// Who writes into a chat thread and in whose name. alice and bob are members of org1, dave coaches org1,
/// owen coaches org2. "coached" joins dave with alice in org1; "private" joins carol with alice outside any
/// organisation.
class ChatRules : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        serverSet("Users/dave", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/owen", {{"organizationId", "org2"}, {"isCoach", true}});
        store->set("dave", "MessageThreads/coached",
                   {{"creatorUid", "dave"}, {"participantUids", {"dave", "alice"}}, {"organizationId", "org1"}});
        store->set("carol", "MessageThreads/private", {{"creatorUid", "carol"}, {"participantUids", {"carol", "alice"}}});
        store->set("alice", "MessageThreads/coached/Messages/hi",
                   {{"id", "hi"}, {"sendByUid", "alice"}, {"readByUids", {"alice"}}, {"body", "Hi"}});
    }

    static Json readBy(const char *uid)
    {
        return {{"readByUids", {{"__fieldValue", "arrayUnion"}, {"elements", {uid}}}}};
    }
};

struct ChatRuleCase {
    const char *name;
    const char *uid;
    const char *path;
    Json data;
    bool update; // an update of fields, else a new document
    const char *code;
};

TEST_F(ChatRules, MessagesAreSentInTheOwnNameIntoOwnThreadsAndMarkedReadByTheReaderAlone)
{
    const ChatRuleCase cases[] = {
        {"a participant sends in the own name", "alice", "MessageThreads/coached/Messages/m1",
         {{"sendByUid", "alice"}, {"readByUids", {"alice"}}}, false, ""},
        {"a participant sends in the partner's name", "alice", "MessageThreads/coached/Messages/m2",
         {{"sendByUid", "dave"}, {"readByUids", {"dave"}}}, false, "permission-denied"},
        {"a member sends into a thread without them", "bob", "MessageThreads/coached/Messages/m3",
         {{"sendByUid", "bob"}, {"readByUids", {"bob"}}}, false, "permission-denied"},
        {"the organisation's coach posts a client's set as the client's", "dave", "MessageThreads/coached/Messages/m4",
         {{"sendByUid", "alice"}, {"readByUids", {"alice"}}, {"referencingExerciseId", "e1"}}, false, ""},
        {"the coach writes a plain message in the client's name", "dave", "MessageThreads/coached/Messages/m9",
         {{"sendByUid", "alice"}, {"readByUids", {"alice"}}}, false, "permission-denied"},
        {"the coach names someone outside the thread", "dave", "MessageThreads/coached/Messages/m5",
         {{"sendByUid", "bob"}, {"readByUids", {"bob"}}, {"referencingExerciseId", "e1"}}, false, "permission-denied"},
        {"another organisation's coach posts into it", "owen", "MessageThreads/coached/Messages/m6",
         {{"sendByUid", "alice"}, {"readByUids", {"alice"}}, {"referencingExerciseId", "e1"}}, false, "permission-denied"},
        {"a coach posts a participant's set into a thread of no organisation", "dave", "MessageThreads/private/Messages/m7",
         {{"sendByUid", "alice"}, {"readByUids", {"alice"}}, {"referencingExerciseId", "e1"}}, false, "permission-denied"},
        {"a new message that others have read already", "alice", "MessageThreads/coached/Messages/m8",
         {{"sendByUid", "alice"}, {"readByUids", {"alice", "dave"}}}, false, "permission-denied"},
        {"a participant marks it read for the partner", "alice", "MessageThreads/coached/Messages/hi", readBy("dave"), true,
         "permission-denied"},
        {"the partner marks it read", "dave", "MessageThreads/coached/Messages/hi", readBy("dave"), true, ""},
        {"a participant takes a reader out", "dave", "MessageThreads/coached/Messages/hi", {{"readByUids", Json::array()}}, true,
         "permission-denied"},
        {"a member outside the thread marks it read", "bob", "MessageThreads/coached/Messages/hi", readBy("bob"), true,
         "permission-denied"},
    };
    for (const ChatRuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Json before = storedData(c.path);
        EXPECT_EQ(errorCode([&] {
                      if (c.update)
                          store->update(c.uid, c.path, c.data);
                      else
                          store->set(c.uid, c.path, c.data);
                  }),
                  c.code);
        if (std::string(c.code) != "") {
            EXPECT_EQ(storedData(c.path), before) << "a refused write changes nothing";
        }
    }
    EXPECT_EQ(storedData("MessageThreads/coached/Messages/hi")["readByUids"], Json::array({"alice", "dave"}));
}

} // namespace
