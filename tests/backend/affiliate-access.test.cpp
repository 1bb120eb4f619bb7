#include "document-store-fixture.h"

using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

/// dora is the partner "p1" with the codes A and B; erin administers; alice is a member of org1 and no
/// partner. The server writes every affiliate document.
class AffiliateAccess : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        serverSet("Users/dora", {{"affiliatePartnerId", "p1"}});
        serverSet("Users/erin", {{"isAdmin", true}});
        serverSet("AffiliatePartners/p1", {{"codes", {"A", "B"}}, {"displayName", "Dora"}});
        serverSet("AffiliatePartners/p2", {{"codes", {"C"}}, {"displayName", "Other"}});
        for (const char *code : {"A", "B", "C"})
            serverSet(std::string("Affiliates/") + code, {{"affiliateShare", 0.2}, {"organizationId", "org1"}});
        serverSet("Affiliates/A/Invoices/i1", {{"data", {{"object", {{"amount_paid", 100}}}}}});
    }

    std::vector<std::string> invoiceIdsFor(const std::string &uid)
    {
        std::vector<std::string> ids;
        for (const StoredDocument &document : store->query(uid, DocumentQuery{.collection = "Affiliates/A/Invoices"}))
            ids.push_back(document.path.substr(document.path.rfind('/') + 1));
        return ids;
    }
};

struct AffiliateReadCase {
    const char *uid;
    const char *path;
    bool readable;
};

class AffiliateReads : public AffiliateAccess, public ::testing::WithParamInterface<AffiliateReadCase> {};

TEST_P(AffiliateReads, ReachOnlyThePartnerAndAdministrators)
{
    const auto &c = GetParam();
    const std::string code = errorCode([&] { (void)store->get(c.uid, c.path); });
    EXPECT_EQ(code, c.readable ? "" : "permission-denied") << c.uid << " " << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    , AffiliateReads,
    ::testing::Values(AffiliateReadCase{"dora", "AffiliatePartners/p1", true}, AffiliateReadCase{"dora", "Affiliates/A", true},
                      AffiliateReadCase{"dora", "Affiliates/B", true},
                      // Another partner's record and codes, even with a figure that names the caller's organisation.
                      AffiliateReadCase{"dora", "AffiliatePartners/p2", false}, AffiliateReadCase{"dora", "Affiliates/C", false},
                      AffiliateReadCase{"alice", "AffiliatePartners/p1", false}, AffiliateReadCase{"alice", "Affiliates/A", false},
                      AffiliateReadCase{"erin", "AffiliatePartners/p2", true}, AffiliateReadCase{"erin", "Affiliates/C", true}));

TEST_F(AffiliateAccess, InvoicesFollowTheirCodeAndNobodyButTheServerWrites)
{
    EXPECT_EQ(invoiceIdsFor("dora"), std::vector<std::string>{"i1"});
    EXPECT_EQ(invoiceIdsFor("erin"), std::vector<std::string>{"i1"});
    EXPECT_TRUE(invoiceIdsFor("alice").empty());
    for (const char *uid : {"dora", "erin"}) {
        EXPECT_EQ(errorCode([&] { store->set(uid, "Affiliates/A", {{"affiliateShare", 0.9}}); }), "permission-denied") << uid;
        EXPECT_EQ(errorCode([&] { store->set(uid, "AffiliatePartners/p1", {{"codes", {"A", "B", "C"}}}); }), "permission-denied")
            << uid;
    }
    // A partner cannot make itself another's partner: the user field is the server's.
    EXPECT_EQ(errorCode([&] { store->set("dora", "Users/dora", {{"affiliatePartnerId", "p2"}}, true); }), "permission-denied");
}

} // namespace
