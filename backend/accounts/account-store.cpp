#include "backend/accounts/account-store.h"

#include "backend/backend-error.h"
#include "backend/private-files.h"

#include <sodium.h>

#include <algorithm>
#include <chrono>

namespace movara::backend {

namespace {

constexpr const char *kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    uid TEXT PRIMARY KEY,
    email TEXT NOT NULL UNIQUE,
    password_hash TEXT,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS action_codes (
    code_hash TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    subject TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS failed_sign_ins (email TEXT NOT NULL, time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS failed_sign_ins_by_email ON failed_sign_ins(email, time);
CREATE TABLE IF NOT EXISTS session (id INTEGER PRIMARY KEY CHECK (id = 1), uid TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS unclaimed_invitations (uid TEXT PRIMARY KEY);
)sql";

int64_t systemMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void initSodium()
{
    if (sodium_init() < 0)
        throw BackendError("internal", "the crypto library could not start");
}

std::string toHex(const unsigned char *bytes, size_t size)
{
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

std::string sha256Hex(const std::string &text)
{
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char *>(text.data()), text.size());
    return toHex(digest, sizeof digest);
}

std::string randomToken()
{
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return toHex(bytes, sizeof bytes);
}

std::string randomUid()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string uid(28, ' ');
    for (char &c : uid)
        c = kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
    return uid;
}

/// The address as accounts are keyed: trimmed and lower-case; fails with "invalid-email" when malformed.
std::string normalizedEmail(const std::string &email)
{
    const auto first = email.find_first_not_of(" \t");
    const auto last = email.find_last_not_of(" \t");
    std::string normalized = first == std::string::npos ? std::string() : email.substr(first, last - first + 1);
    std::transform(normalized.begin(), normalized.end(), normalized.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto at = normalized.find('@');
    const bool valid = normalized.size() <= 254 && at != std::string::npos && at > 0 &&
                       normalized.find('@', at + 1) == std::string::npos &&
                       normalized.find('.', at + 2) != std::string::npos && normalized.back() != '.' &&
                       std::none_of(normalized.begin(), normalized.end(),
                                    [](unsigned char c) { return c <= ' ' || c == '<' || c == '>' || c == '"'; });
    if (!valid)
        throw BackendError("invalid-email", "The email address is badly formatted.");
    return normalized;
}

[[noreturn]] void invalidCredential()
{
    throw BackendError("invalid-credential", "The supplied auth credential is incorrect, malformed or has expired.");
}

[[noreturn]] void invalidActionCode()
{
    throw BackendError("invalid-action-code", "The action code is invalid. This can happen if the code is "
                                              "malformed, expired, or has already been used.");
}

} // namespace

PasswordHashing PasswordHashing::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashing PasswordHashing::minimum()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

AccountStore::AccountStore(const std::string &fileName, std::filesystem::path outbox, PasswordHashing hashing, Clock clock)
    : m_db(fileName), m_outbox(std::move(outbox)), m_hashing(hashing),
      m_clock(clock ? std::move(clock) : Clock(systemMilliseconds))
{
    initSodium();
    m_db.createSchema(kSchema);
}

std::string AccountStore::hashPassword(const std::string &password)
{
    char hash[crypto_pwhash_STRBYTES];
    ++m_hashCount;
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), m_hashing.opsLimit, m_hashing.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw BackendError("internal", "password hashing ran out of memory");
    return hash;
}

std::optional<Account> AccountStore::accountByEmail(const std::string &email)
{
    SqliteStatement statement(m_db, "SELECT uid, email FROM accounts WHERE email = ?");
    statement.bind(email);
    if (!statement.step())
        return std::nullopt;
    return Account{statement.text(0), statement.text(1)};
}

std::optional<Account> AccountStore::account(const std::string &uid)
{
    SqliteStatement statement(m_db, "SELECT uid, email FROM accounts WHERE uid = ?");
    statement.bind(uid);
    if (!statement.step())
        return std::nullopt;
    return Account{statement.text(0), statement.text(1)};
}

Account AccountStore::signUp(const std::string &email, const std::string &password)
{
    const std::string normalized = normalizedEmail(email);
    if (password.size() < kMinPasswordLength)
        throw BackendError("weak-password", "Password should be at least 6 characters");
    if (accountByEmail(normalized))
        throw BackendError("email-already-in-use", "The email address is already in use by another account.");
    Account account{randomUid(), normalized};
    SqliteStatement insert(m_db, "INSERT INTO accounts (uid, email, password_hash, created) VALUES (?, ?, ?, ?)");
    insert.bindAll({account.uid, account.email, hashPassword(password), m_clock()}).run();
    return account;
}

void AccountStore::requireAttemptsLeft(const std::string &email)
{
    SqliteStatement failures(m_db, "SELECT COUNT(*) FROM failed_sign_ins WHERE email = ? AND time > ?");
    failures.bindAll({email, m_clock() - kAttemptWindowMs}).step();
    if (failures.integer(0) >= kMaxFailedAttempts)
        throw BackendError("too-many-requests",
                           "Access to this account has been temporarily disabled due to many failed login attempts.");
}

void AccountStore::recordAttempt(const std::string &email, bool succeeded)
{
    if (succeeded) {
        SqliteStatement clear(m_db, "DELETE FROM failed_sign_ins WHERE email = ?");
        clear.bind(email).run();
        return;
    }
    SqliteStatement record(m_db, "INSERT INTO failed_sign_ins (email, time) VALUES (?, ?)");
    record.bindAll({email, m_clock()}).run();
}

bool AccountStore::verifyPassword(const std::string &hash, const std::string &password)
{
    ++m_hashCount;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

const std::string &AccountStore::standInHash()
{
    if (m_standInHash.empty())
        m_standInHash = hashPassword(randomToken());
    return m_standInHash;
}

Account AccountStore::signIn(const std::string &email, const std::string &password)
{
    const std::string normalized = normalizedEmail(email);
    requireAttemptsLeft(normalized);
    // An unknown address is checked against a stand-in hash made once, so that it costs the one hash a wrong
    // password costs and timing tells nothing. It is made before the lookup, whichever way that goes.
    const std::string &standIn = standInHash();
    SqliteStatement find(m_db, "SELECT uid, email, password_hash FROM accounts WHERE email = ?");
    find.bind(normalized);
    const bool found = find.step() && !find.isNull(2);
    const bool matches = verifyPassword(found ? find.text(2) : standIn, password);
    recordAttempt(normalized, found && matches);
    if (!found || !matches)
        invalidCredential();
    Account account{find.text(0), find.text(1)};
    find.reset();
    markClaimed(account.uid);
    return account;
}

void AccountStore::markClaimed(const std::string &uid)
{
    SqliteStatement claim(m_db, "DELETE FROM unclaimed_invitations WHERE uid = ?");
    claim.bind(uid).run();
}

bool AccountStore::awaitsFirstSignIn(const std::string &uid)
{
    SqliteStatement find(m_db, "SELECT 1 FROM unclaimed_invitations WHERE uid = ?");
    find.bind(uid);
    return find.step();
}

bool AccountStore::checkPassword(const std::string &uid, const std::string &password)
{
    const auto known = account(uid);
    if (!known)
        return false;
    // Another way to guess the account's password: held back together with sign-in.
    requireAttemptsLeft(known->email);
    SqliteStatement find(m_db, "SELECT password_hash FROM accounts WHERE uid = ?");
    find.bind(uid);
    const bool matches = find.step() && !find.isNull(0) && verifyPassword(find.text(0), password);
    recordAttempt(known->email, matches);
    return matches;
}

std::string AccountStore::issueCode(const std::string &kind, const std::string &subject, int64_t lifetimeMs)
{
    const std::string code = randomToken();
    SqliteStatement insert(m_db, "INSERT INTO action_codes (code_hash, kind, subject, expires) VALUES (?, ?, ?, ?)");
    insert.bindAll({sha256Hex(code), kind, subject, m_clock() + lifetimeMs}).run();
    return code;
}

std::string AccountStore::redeemCode(const std::string &kind, const std::string &code)
{
    const std::string hash = sha256Hex(code);
    SqliteStatement find(m_db, "SELECT subject, expires FROM action_codes WHERE code_hash = ? AND kind = ?");
    find.bindAll({hash, kind});
    if (!find.step())
        invalidActionCode();
    const std::string subject = find.text(0);
    const int64_t expires = find.integer(1);
    find.reset();
    SqliteStatement erase(m_db, "DELETE FROM action_codes WHERE code_hash = ?");
    erase.bind(hash).run();
    if (m_clock() > expires)
        throw BackendError("expired-action-code", "The action code has expired.");
    return subject;
}

std::string AccountStore::peekCode(const std::string &kind, const std::string &code)
{
    SqliteStatement find(m_db, "SELECT subject, expires FROM action_codes WHERE code_hash = ? AND kind = ?");
    find.bindAll({sha256Hex(code), kind});
    if (!find.step())
        invalidActionCode();
    if (m_clock() > find.integer(1))
        throw BackendError("expired-action-code", "The action code has expired.");
    return find.text(0);
}

void AccountStore::writeMail(const std::string &to, const std::string &subject, const std::string &body)
{
    // A mail holds a code that signs in or resets a password: only the user may read it.
    privateFiles::makeDirectory(m_outbox);
    const std::filesystem::path file = m_outbox / (std::to_string(m_clock()) + "-" + randomToken().substr(0, 8) + ".eml");
    privateFiles::append(file, "To: " + to + "\r\nSubject: " + subject +
                                   "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body + "\r\n");
}

void AccountStore::sendPasswordReset(const std::string &email)
{
    const std::string normalized = normalizedEmail(email);
    const auto account = accountByEmail(normalized);
    if (!account)
        return;
    const std::string code = issueCode("resetPassword", account->uid);
    writeMail(normalized, "Reset your password",
              "Follow this link to reset your password:\r\nmovara://auth/action?mode=resetPassword&oobCode=" + code);
}

std::string AccountStore::verifyPasswordResetCode(const std::string &code)
{
    const auto found = account(peekCode("resetPassword", code));
    if (!found)
        invalidActionCode();
    return found->email;
}

void AccountStore::confirmPasswordReset(const std::string &code, const std::string &newPassword)
{
    if (newPassword.size() < kMinPasswordLength)
        throw BackendError("weak-password", "Password should be at least 6 characters");
    const std::string uid = redeemCode("resetPassword", code);
    const std::string hash = hashPassword(newPassword);
    SqliteTransaction transaction(m_db);
    SqliteStatement update(m_db, "UPDATE accounts SET password_hash = ? WHERE uid = ?");
    update.bindAll({hash, uid}).run();
    // Whoever read the reset mail holds the account now: a coach's invitation link is no longer theirs to hand on.
    markClaimed(uid);
    // Another reset mail, perhaps read by someone else, must not undo the new password.
    SqliteStatement cancel(m_db, "DELETE FROM action_codes WHERE kind = 'resetPassword' AND subject = ?");
    cancel.bind(uid).run();
    transaction.commit();
}

void AccountStore::sendSignInLink(const std::string &email)
{
    const std::string normalized = normalizedEmail(email);
    const std::string code = issueCode("signIn", normalized);
    writeMail(normalized, "Sign in to Movara",
              "Follow this link to sign in:\r\nmovara://auth/action?mode=signIn&oobCode=" + code);
}

Account AccountStore::signInWithEmailLink(const std::string &email, const std::string &code)
{
    const std::string normalized = normalizedEmail(email);
    if (redeemCode("signIn", code) != normalized)
        invalidCredential();
    if (auto existing = accountByEmail(normalized)) {
        markClaimed(existing->uid);
        return *existing;
    }
    return insertPasswordless(normalized);
}

std::optional<Account> AccountStore::accountForEmail(const std::string &email)
{
    return accountByEmail(normalizedEmail(email));
}

Account AccountStore::insertPasswordless(const std::string &normalizedEmail)
{
    if (accountByEmail(normalizedEmail))
        throw BackendError("email-already-in-use", "The email address is already in use by another account.");
    Account account{randomUid(), normalizedEmail};
    SqliteStatement insert(m_db, "INSERT INTO accounts (uid, email, password_hash, created) VALUES (?, ?, NULL, ?)");
    insert.bindAll({account.uid, account.email, m_clock()}).run();
    return account;
}

Account AccountStore::createInvitedAccount(const std::string &email)
{
    SqliteTransaction transaction(m_db);
    const Account account = insertPasswordless(normalizedEmail(email));
    SqliteStatement unclaimed(m_db, "INSERT INTO unclaimed_invitations (uid) VALUES (?)");
    unclaimed.bind(account.uid).run();
    transaction.commit();
    return account;
}

std::string AccountStore::issueInvitationCode(const std::string &email)
{
    // The same kind as the links people ask for themselves: the App signs in with either the same way.
    return issueCode("signIn", normalizedEmail(email), kInvitationLifetimeMs);
}

std::string AccountStore::createCustomToken(const std::string &uid)
{
    if (!account(uid))
        throw BackendError("user-not-found", "There is no user record corresponding to this identifier.");
    return issueCode("custom", uid);
}

Account AccountStore::signInWithCustomToken(const std::string &token)
{
    try {
        const std::string uid = redeemCode("custom", token);
        if (auto found = account(uid)) {
            markClaimed(uid);
            return *found;
        }
    } catch (const BackendError &) {
    }
    throw BackendError("invalid-custom-token", "The custom token format is incorrect or it has expired.");
}

void AccountStore::deleteAccount(const std::string &uid)
{
    prepareRemoval(uid)->commit();
}

std::unique_ptr<PendingRemoval> AccountStore::prepareRemoval(const std::string &uid)
{
    auto removal = std::make_unique<SqlitePendingRemoval>(m_db);
    SqliteStatement erase(m_db, "DELETE FROM accounts WHERE uid = ?");
    erase.bind(uid).run();
    SqliteStatement codes(m_db, "DELETE FROM action_codes WHERE subject = ?");
    codes.bind(uid).run();
    SqliteStatement session(m_db, "DELETE FROM session WHERE uid = ?");
    session.bind(uid).run();
    markClaimed(uid);
    return removal;
}

std::optional<Account> AccountStore::session()
{
    SqliteStatement find(m_db, "SELECT uid FROM session WHERE id = 1");
    if (!find.step())
        return std::nullopt;
    return account(find.text(0));
}

void AccountStore::setSession(const std::optional<std::string> &uid)
{
    if (!uid) {
        m_db.execute("DELETE FROM session");
        return;
    }
    SqliteStatement upsert(m_db, "INSERT INTO session (id, uid) VALUES (1, ?) ON CONFLICT(id) DO UPDATE SET uid = excluded.uid");
    upsert.bind(*uid).run();
}

} // namespace movara::backend
