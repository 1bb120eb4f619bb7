#pragma once

#include "backend/pending-removal.h"

#include "backend/sqlite-database.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace movara::backend {

/// The signed-in account as the auth state reports it.
struct Account {
    std::string uid;
    std::string email;
};

/// How hard password hashing works: Argon2id's operations and memory. Tests use the minimum.
struct PasswordHashing {
    unsigned long long opsLimit;
    size_t memLimit;
    static PasswordHashing interactive();
    static PasswordHashing minimum();
};

/// Local accounts with e-mail and password, e-mail links, password resets and custom tokens, in one
/// SQLite database. Passwords are stored only as Argon2id hashes; tokens are random, single-use, bounded
/// in time and stored only as their SHA-256. An unknown e-mail and a wrong password fail alike, and
/// repeated failures for one address are held back. Mail goes to files in an outbox folder.
///
/// Not thread-safe: the back end's worker owns it.
class AccountStore {
public:
    using Clock = std::function<int64_t()>;

    static constexpr int kMaxFailedAttempts = 5;
    static constexpr int64_t kAttemptWindowMs = 15 * 60 * 1000;
    static constexpr int64_t kActionCodeLifetimeMs = 60 * 60 * 1000;
    /// A coach's invitation waits for the client longer than a link the user asked for themself.
    static constexpr int64_t kInvitationLifetimeMs = 7 * 24 * 60 * 60 * 1000;
    static constexpr size_t kMinPasswordLength = 6;

    AccountStore(const std::string &fileName, std::filesystem::path outbox, PasswordHashing hashing, Clock clock = {});

    /// Creates an account; fails with "invalid-email", "weak-password" or "email-already-in-use".
    Account signUp(const std::string &email, const std::string &password);
    /// Fails with "invalid-credential" for an unknown address and a wrong password alike, and with
    /// "too-many-requests" after too many failures for the address.
    Account signIn(const std::string &email, const std::string &password);
    /// Whether the password is the account's; used where a signed-in user confirms who they are. Failures
    /// count with the account's failed sign-ins, and fail with "too-many-requests" alike.
    bool checkPassword(const std::string &uid, const std::string &password);

    /// Mails a reset link; an unknown address gets no mail and the same answer.
    void sendPasswordReset(const std::string &email);
    /// The address of the account whose password a reset code may set; the code stays valid. Fails as
    /// confirmPasswordReset does for a used, expired or unknown code.
    std::string verifyPasswordResetCode(const std::string &code);
    /// Sets the new password and cancels every other reset code of the account.
    void confirmPasswordReset(const std::string &code, const std::string &newPassword);
    /// Mails a sign-in link; signing in with it creates the account when there is none.
    void sendSignInLink(const std::string &email);
    Account signInWithEmailLink(const std::string &email, const std::string &code);
    /// The account of the address, none when there is none; fails with "invalid-email" when malformed.
    std::optional<Account> accountForEmail(const std::string &email);
    /// An account without password for an invited person, who signs in with an invitation link. It awaits its
    /// first sign-in until the person signs in (or sets a password) by any way.
    Account createInvitedAccount(const std::string &email);
    /// Whether the account was made by an invitation and nobody has signed in to it yet: only then is a
    /// sign-in link for it the inviting coach's to hand on.
    bool awaitsFirstSignIn(const std::string &uid);
    /// A sign-in code for the address that signs in once within kInvitationLifetimeMs, for an invitation
    /// link; only its hash is kept.
    std::string issueInvitationCode(const std::string &email);
    /// A token with which the account signs in once; the account must exist.
    std::string createCustomToken(const std::string &uid);
    Account signInWithCustomToken(const std::string &token);
    void deleteAccount(const std::string &uid);
    /// deleteAccount, kept open until the removal is committed.
    std::unique_ptr<PendingRemoval> prepareRemoval(const std::string &uid);

    std::optional<Account> account(const std::string &uid);
    /// The account that stays signed in between runs; none when signed out.
    std::optional<Account> session();
    void setSession(const std::optional<std::string> &uid);

    const std::filesystem::path &outbox() const { return m_outbox; }
    /// Puts a mail into the outbox.
    void writeMail(const std::string &to, const std::string &subject, const std::string &body);
    /// How many Argon2id computations (hashes and checks) this store has run: what a request costs.
    size_t hashCount() const { return m_hashCount; }

private:
    void requireAttemptsLeft(const std::string &email);
    void recordAttempt(const std::string &email, bool succeeded);
    bool verifyPassword(const std::string &hash, const std::string &password);
    const std::string &standInHash();
    std::optional<Account> accountByEmail(const std::string &email);
    std::string issueCode(const std::string &kind, const std::string &subject, int64_t lifetimeMs = kActionCodeLifetimeMs);
    /// The subject of a valid code of that kind, which is used up; fails otherwise.
    std::string redeemCode(const std::string &kind, const std::string &code);
    /// The subject of a valid code of that kind, which stays; fails as redeemCode does.
    std::string peekCode(const std::string &kind, const std::string &code);
    std::string hashPassword(const std::string &password);
    Account insertPasswordless(const std::string &normalizedEmail);
    /// The account has been signed in to: it no longer awaits its first sign-in.
    void markClaimed(const std::string &uid);

    SqliteDatabase m_db;
    std::filesystem::path m_outbox;
    PasswordHashing m_hashing;
    Clock m_clock;
    std::string m_standInHash;
    size_t m_hashCount = 0;
};

} // namespace movara::backend
