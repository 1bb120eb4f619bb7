#include "backend/catalogue/catalogue-install.h"
#include "backend/catalogue/catalogue-programs.h"
#include "document-store-fixture.h"

#include <set>

namespace movara::backend::test_support {
namespace {

using catalogue::installCataloguePrograms;

Json programsOf(int64_t version)
{
    Json catalogue = Json::parse(R"({
      "programs": [
        {"id": "cat-strength", "name": "Strength", "descriptionMarkdown": "**Two** blocks", "scheduleIds": ["cat-s1"]},
        {"id": "cat-challenge", "name": "Challenge", "scheduleIds": ["cat-s2"]}]
    })");
    catalogue["version"] = version;
    return catalogue;
}

class CataloguePrograms : public DocumentStoreTest {
protected:
    std::set<std::string> publicPrograms(const std::string &uid)
    {
        std::set<std::string> ids;
        const auto query = DocumentQuery::fromJson(
            {{"collection", "Programs"}, {"where", Json::array({{{"field", "availability"}, {"op", "=="}, {"value", "public"}}})}});
        for (const StoredDocument &document : store->query(uid, query))
            ids.insert(document.id());
        return ids;
    }
};

TEST_F(CataloguePrograms, EverySignedInUserReadsThemAndNobodyButTheServerWritesThem)
{
    ASSERT_TRUE(installCataloguePrograms(*store, programsOf(1)));
    serverSet("Users/dave", {{"organizationId", "org1"}, {"isCoach", true}});
    serverSet("Users/erin", {{"isAdmin", true}});
    store->set("alice", "Programs/org1-public", {{"creatorUid", "alice"}, {"organizationId", "org1"}, {"availability", "public"}});

    for (const std::string uid : {"alice", "carol", "dave"}) {
        SCOPED_TRACE(uid);
        EXPECT_EQ(dataOf("Programs/cat-strength", uid)["descriptionMarkdown"], "**Two** blocks");
        EXPECT_EQ(dataOf("Programs/cat-strength", uid)["creatorUid"], catalogue::kCatalogueOwnerUid);
    }
    EXPECT_EQ(errorCode([&] { store->get("", "Programs/cat-strength"); }), "unauthenticated") << "signed in only";
    // Listed wherever the user stands; another organisation's public programs stay its own.
    EXPECT_EQ(publicPrograms("carol"), (std::set<std::string>{"cat-strength", "cat-challenge"}));
    EXPECT_EQ(publicPrograms("bob"), (std::set<std::string>{"cat-strength", "cat-challenge", "org1-public"}));

    struct Write {
        const char *name;
        const char *uid;
        const char *path;
        Json data; // null: a deletion
    };
    const Write refused[] = {
        {"a member renames it", "carol", "Programs/cat-strength", {{"name", "Mine"}}},
        {"a coach takes it into the organisation", "dave", "Programs/cat-strength", {{"organizationId", "org1"}}},
        {"an administrator rewrites it", "erin", "Programs/cat-strength", {{"name", "Admin's"}}},
        {"a coach deletes it", "dave", "Programs/cat-strength", nullptr},
        {"a user writes under it", "alice", "Programs/cat-strength/Notes/n1", {{"text", "hi"}}},
        {"a user makes a program in the catalogue's name", "carol", "Programs/fake",
         {{"creatorUid", catalogue::kCatalogueOwnerUid}, {"availability", "public"}, {"name", "Fake"}}},
    };
    for (const Write &write : refused) {
        SCOPED_TRACE(write.name);
        EXPECT_EQ(errorCode([&] {
                      if (write.data.is_null())
                          store->remove(write.uid, write.path);
                      else
                          store->set(write.uid, write.path, write.data, true);
                  }),
                  "permission-denied");
    }
    EXPECT_EQ(storedData("Programs/cat-strength")["name"], "Strength");
    EXPECT_TRUE(storedData("Programs/fake").is_null());
}

TEST_F(CataloguePrograms, InstallByVersionLeavesUsersProgramsAlone)
{
    ASSERT_TRUE(installCataloguePrograms(*store, programsOf(1)));
    EXPECT_FALSE(installCataloguePrograms(*store, programsOf(1))) << "the same version is written once";
    store->set("alice", "Programs/mine", {{"creatorUid", "alice"}, {"organizationId", "org1"}, {"name", "Mine"}});

    // A documents store made anew gets the programs back at the same version.
    store->commitAsServer({{DocumentWrite::Kind::remove, "Programs/cat-challenge", Json(), false}});
    EXPECT_TRUE(installCataloguePrograms(*store, programsOf(1)));
    EXPECT_EQ(storedData("Programs/cat-challenge")["name"], "Challenge");

    Json next = programsOf(2);
    next["programs"][0]["name"] = "Strength Foundations";
    next["programs"].erase(1);
    ASSERT_TRUE(installCataloguePrograms(*store, next));
    EXPECT_EQ(storedData("Programs/cat-strength")["name"], "Strength Foundations");
    EXPECT_TRUE(storedData("Programs/cat-challenge").is_null()) << "what the new version dropped goes";
    EXPECT_EQ(storedData("Programs/mine")["name"], "Mine");
    EXPECT_FALSE(installCataloguePrograms(*store, programsOf(1))) << "an older catalogue never replaces a newer one";
    EXPECT_EQ(storedData("Programs/cat-strength")["name"], "Strength Foundations");
}

TEST_F(CataloguePrograms, AProgramsPictureIsNamedByTheMediaEndpointsAddressAndNamedAnewOnAnotherPort)
{
    Json pictured = programsOf(1);
    pictured["programs"][0]["thumbnailUrl"] = "cdn/catalogue/programs/strength.jpg";
    ASSERT_TRUE(installCataloguePrograms(*store, pictured, "http://127.0.0.1:4100"));
    EXPECT_EQ(dataOf("Programs/cat-strength", "carol")["thumbnailUrl"], "http://127.0.0.1:4100/cdn/catalogue/programs/strength.jpg");
    EXPECT_FALSE(installCataloguePrograms(*store, pictured, "http://127.0.0.1:4100"));

    ASSERT_TRUE(installCataloguePrograms(*store, pictured, "http://127.0.0.1:4200"));
    EXPECT_EQ(dataOf("Programs/cat-strength", "carol")["thumbnailUrl"], "http://127.0.0.1:4200/cdn/catalogue/programs/strength.jpg");
    EXPECT_EQ(dataOf("Programs/cat-challenge", "carol")["name"], "Challenge");
}

} // namespace
} // namespace movara::backend::test_support
