#include "backend-error-code.h"
#include "backend/accounts/account-store.h"
#include "backend/backend-error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

using namespace movara::backend;
using movara::backend::test_support::errorCode;

namespace {

class AccountStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    int64_t now = 1'700'000'000'000;
    std::unique_ptr<AccountStore> accounts = open();

    std::unique_ptr<AccountStore> open()
    {
        return std::make_unique<AccountStore>(dir.filePath("accounts.sqlite").toStdString(),
                                              dir.filePath("outbox").toStdString(), PasswordHashing::minimum(),
                                              [this]() { return now; });
    }


    /// The code and recipient of the one mail in the outbox, which is taken out.
    std::pair<std::string, std::string> takeMail() const
    {
        std::vector<std::filesystem::path> mails;
        for (const auto &entry : std::filesystem::directory_iterator(accounts->outbox()))
            mails.push_back(entry.path());
        EXPECT_EQ(mails.size(), 1u);
        if (mails.empty())
            return {};
        std::ifstream in(mails[0]);
        const std::string mail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::filesystem::remove(mails[0]);
        std::smatch code, to;
        std::regex_search(mail, code, std::regex("oobCode=([0-9a-f]+)"));
        std::regex_search(mail, to, std::regex("To: ([^\r\n]+)"));
        return {code[1], to[1]};
    }

    size_t mailCount() const
    {
        if (!std::filesystem::exists(accounts->outbox()))
            return 0;
        return std::distance(std::filesystem::directory_iterator(accounts->outbox()), std::filesystem::directory_iterator());
    }
};

TEST_F(AccountStoreTest, SignsUpAndInWithTheSameRefusalForUnknownAddressAndWrongPassword)
{
    const Account created = accounts->signUp(" Ann@Example.com ", "secret1");
    EXPECT_EQ(created.email, "ann@example.com");
    EXPECT_EQ(created.uid.size(), 28u);
    EXPECT_EQ(accounts->signIn("ann@example.com", "secret1").uid, created.uid);

    EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "wrong!"); }), "invalid-credential");
    EXPECT_EQ(errorCode([&] { accounts->signIn("nobody@example.com", "secret1"); }), "invalid-credential");

    const struct Case {
        const char *email;
        const char *password;
        const char *code;
    } refused[] = {
        {"ann@example.com", "another1", "email-already-in-use"},
        {"not-an-address", "secret1", "invalid-email"},
        {"a@b", "secret1", "invalid-email"},
        {"bob@example.com", "12345", "weak-password"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(errorCode([&] { accounts->signUp(c.email, c.password); }), c.code);
    }

    // Only the Argon2id hash is stored.
    accounts.reset();
    std::ifstream file(dir.filePath("accounts.sqlite").toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("secret1"), std::string::npos);
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
}

TEST_F(AccountStoreTest, ASignInCostsOneHashForAnUnknownAddressAsForAKnownOne)
{
    accounts->signUp("ann@example.com", "secret1");
    const auto hashesFor = [this](const char *email, const char *password) {
        const size_t before = accounts->hashCount();
        errorCode([&] { accounts->signIn(email, password); });
        return accounts->hashCount() - before;
    };
    hashesFor("ann@example.com", "secret1"); // the first sign-in may prepare what later ones share
    EXPECT_EQ(hashesFor("ann@example.com", "secret1"), 1u);
    EXPECT_EQ(hashesFor("ann@example.com", "wrong!"), 1u);
    EXPECT_EQ(hashesFor("nobody@example.com", "secret1"), 1u);
    EXPECT_EQ(hashesFor("nobody2@example.com", "secret1"), 1u);
}

TEST_F(AccountStoreTest, PasswordChecksAreHeldBackTogetherWithSignIns)
{
    const Account ann = accounts->signUp("ann@example.com", "secret1");
    for (int i = 0; i < AccountStore::kMaxFailedAttempts - 1; ++i)
        EXPECT_FALSE(accounts->checkPassword(ann.uid, "wrong!"));
    EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "wrong!"); }), "invalid-credential");
    EXPECT_EQ(errorCode([&] { accounts->checkPassword(ann.uid, "secret1"); }), "too-many-requests");
    EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "secret1"); }), "too-many-requests");
    now += AccountStore::kAttemptWindowMs + 1;
    EXPECT_TRUE(accounts->checkPassword(ann.uid, "secret1"));
}

TEST_F(AccountStoreTest, HoldsBackAnAddressAfterTooManyFailures)
{
    accounts->signUp("ann@example.com", "secret1");
    for (int i = 0; i < AccountStore::kMaxFailedAttempts; ++i)
        EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "wrong!"); }), "invalid-credential");
    EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "secret1"); }), "too-many-requests");
    EXPECT_EQ(errorCode([&] { accounts->signIn("nobody@example.com", "x"); }), "invalid-credential")
        << "other addresses are not held back";
    now += AccountStore::kAttemptWindowMs + 1;
    EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "secret1"); }), "");
}

TEST_F(AccountStoreTest, ResetCodesAreSingleUseAndExpire)
{
    const Account ann = accounts->signUp("ann@example.com", "secret1");
    accounts->sendPasswordReset("nobody@example.com");
    EXPECT_EQ(mailCount(), 0u) << "an unknown address gets no mail, and the same answer";

    accounts->sendPasswordReset("ann@example.com");
    const std::string older = takeMail().first;
    accounts->sendPasswordReset("ANN@example.com");
    const auto [code, to] = takeMail();
    EXPECT_EQ(to, "ann@example.com");
    EXPECT_EQ(errorCode([&] { accounts->confirmPasswordReset(code, "123"); }), "weak-password");
    accounts->confirmPasswordReset(code, "newsecret");
    EXPECT_EQ(accounts->signIn("ann@example.com", "newsecret").uid, ann.uid);
    EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "secret1"); }), "invalid-credential");
    EXPECT_EQ(errorCode([&] { accounts->confirmPasswordReset(code, "again123"); }), "invalid-action-code");
    EXPECT_EQ(errorCode([&] { accounts->confirmPasswordReset(older, "again123"); }), "invalid-action-code")
        << "a new password cancels every outstanding reset code";
    EXPECT_EQ(accounts->signIn("ann@example.com", "newsecret").uid, ann.uid);

    accounts->sendPasswordReset("ann@example.com");
    const std::string late = takeMail().first;
    now += AccountStore::kActionCodeLifetimeMs + 1;
    EXPECT_EQ(errorCode([&] { accounts->confirmPasswordReset(late, "again123"); }), "expired-action-code");
    EXPECT_EQ(errorCode([&] { accounts->confirmPasswordReset(late, "again123"); }), "invalid-action-code");
    EXPECT_EQ(errorCode([&] { accounts->confirmPasswordReset("00ff", "again123"); }), "invalid-action-code");
}

TEST_F(AccountStoreTest, AnInvitedAccountSetsItsFirstPasswordThroughAReset)
{
    const Account invited = accounts->createInvitedAccount("client@example.com");
    accounts->sendPasswordReset("client@example.com");
    const std::string code = takeMail().first;
    EXPECT_EQ(accounts->verifyPasswordResetCode(code), "client@example.com");
    EXPECT_EQ(accounts->verifyPasswordResetCode(code), "client@example.com") << "a look at the code keeps it";
    accounts->confirmPasswordReset(code, "first-pass");
    EXPECT_EQ(accounts->signIn("client@example.com", "first-pass").uid, invited.uid);
    EXPECT_EQ(errorCode([&] { accounts->verifyPasswordResetCode(code); }), "invalid-action-code");

    accounts->sendPasswordReset("client@example.com");
    const std::string late = takeMail().first;
    now += AccountStore::kActionCodeLifetimeMs + 1;
    EXPECT_EQ(errorCode([&] { accounts->verifyPasswordResetCode(late); }), "expired-action-code");
    accounts->sendSignInLink("client@example.com");
    EXPECT_EQ(errorCode([&] { accounts->verifyPasswordResetCode(takeMail().first); }), "invalid-action-code")
        << "a sign-in code resets no password";
}

TEST_F(AccountStoreTest, EmailLinksAndCustomTokensSignInOnce)
{
    accounts->sendSignInLink("new@example.com");
    const std::string code = takeMail().first;
    EXPECT_EQ(errorCode([&] { accounts->signInWithEmailLink("other@example.com", code); }), "invalid-credential")
        << "a link belongs to the address it was sent to";
    accounts->sendSignInLink("new@example.com");
    const std::string second = takeMail().first;
    const Account created = accounts->signInWithEmailLink("new@example.com", second);
    EXPECT_EQ(created.email, "new@example.com");
    EXPECT_EQ(errorCode([&] { accounts->signInWithEmailLink("new@example.com", second); }), "invalid-action-code");
    EXPECT_EQ(errorCode([&] { accounts->signIn("new@example.com", ""); }), "invalid-credential")
        << "an account made by link has no password";

    const std::string token = accounts->createCustomToken(created.uid);
    EXPECT_EQ(accounts->signInWithCustomToken(token).uid, created.uid);
    EXPECT_EQ(errorCode([&] { accounts->signInWithCustomToken(token); }), "invalid-custom-token");
    EXPECT_EQ(errorCode([&] { accounts->createCustomToken("nobody"); }), "user-not-found");
    const std::string expiring = accounts->createCustomToken(created.uid);
    now += AccountStore::kActionCodeLifetimeMs + 1;
    EXPECT_EQ(errorCode([&] { accounts->signInWithCustomToken(expiring); }), "invalid-custom-token");
}

TEST_F(AccountStoreTest, KeepsTheSessionAcrossRunsUntilSignOutOrDeletion)
{
    const Account ann = accounts->signUp("ann@example.com", "secret1");
    EXPECT_FALSE(accounts->session());
    accounts->setSession(ann.uid);
    accounts = open();
    ASSERT_TRUE(accounts->session());
    EXPECT_EQ(accounts->session()->email, "ann@example.com");
    accounts->deleteAccount(ann.uid);
    EXPECT_FALSE(accounts->session());
    EXPECT_EQ(errorCode([&] { accounts->signIn("ann@example.com", "secret1"); }), "invalid-credential");
}

} // namespace
