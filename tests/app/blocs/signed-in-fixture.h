#pragma once

#include "api/backend-connection.h"
#include "api/firestore/_base.h"
#include "blocs/auth.state.h"
#include "blocs/config.state.h"
#include "blocs/organization.state.h"
#include "blocs/state-reset.registry.h"
#include "blocs/user-event.state.h"
#include "blocs/users.state.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/auth/auth.service.h"
#include "host/services/documents/documents.service.h"
#include "models/services/model-services.h"
#include "sdk/document-database.h"
#include "support/fake-preferences.h"
#include "support/future-results.h"
#include "utils/app-settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace movara::test_support {

/// The per-account holders and the signed-in user over the embedded back end on a temporary folder, wired
/// as the composition root wires them, with a record of the resets and start-up loads they ask for.
class SignedInTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    host::BackendHost backend{dir.path(), dir.filePath("config"), backend::PasswordHashing::minimum()};
    std::shared_ptr<host::DocumentsService> documentsService = host::DocumentsService::create(hub.hostMessenger(), backend);
    std::shared_ptr<host::AuthService> authService = host::AuthService::create(hub.hostMessenger(), backend);

    DocumentDatabase documents{appMessenger};
    BackendConnection connection{appMessenger};
    FakePreferences preferences;
    AppSettings settings{preferences};
    StateResetRegistry resets;
    std::vector<std::string> resetLog;
    int startUpLoads = 0;

    ConfigState::Instance::Scope config{std::make_unique<ConfigState>(ConfigState::Services{
        .settings = &settings, .texts = nullptr, .edition = MovaraAppId::MOVARA,
        .deviceLocaleName = [] { return std::string("en_GB"); }, .attach = {}})};
    OrganizationState::Instance::Scope organization{std::make_unique<OrganizationState>(&preferences)};
    UsersState::Instance::Scope users{std::make_unique<UsersState>()};
    UsersEventState::Instance::Scope userEvents{std::make_unique<UsersEventState>()};
    std::unique_ptr<AuthState::Instance::Scope> auth;
    std::unique_ptr<ModelServicesScope> services;

    void SetUp() override
    {
        firestore::setDefaultDatabase(&documents);
        resets.join(ResetStep::organization, [this] {
            resetLog.push_back("organization");
            OrganizationState::reset();
        });
        resets.join(ResetStep::userEvents, [this] {
            resetLog.push_back("userEvents");
            UsersEventState::reset();
        });
        resets.join(ResetStep::users, [this] {
            resetLog.push_back("users");
            UsersState::reset();
        });
        auth = std::make_unique<AuthState::Instance::Scope>(std::make_unique<AuthState>(AuthState::Services{
            .settings = &settings, .resets = &resets, .isCoachingPlatform = true,
            .fetchNeededData = [this] {
                ++startUpLoads;
                // The load reads whom to load for from the state, as the start-up loader does.
                resetLog.push_back(AuthState::instance().isSignedIn() ? "load signed in" : "load signed out");
            },
            .forgetFetchedUid = {}}));
        ModelServices installed;
        installed.user = &AuthState::instance();
        installed.organization = &OrganizationState::scope();
        installed.isCoachingPlatform = true;
        services = std::make_unique<ModelServicesScope>(installed);
        // The first report of the accounts service: nobody is signed in yet.
        ASSERT_TRUE(waitUntil([] { return !AuthState::instance().isSignedIn(); }));
        drainEvents();
    }

    void TearDown() override
    {
        auth.reset();
        services.reset();
        firestore::setDefaultDatabase(nullptr);
    }

    AuthState &authState() { return AuthState::instance(); }

    /// Writes a document with the server's rights, as the hosted functions do.
    void serverSet(const std::string &path, const Json &data)
    {
        bool done = false;
        backend.run<int>(
            [this, path, data] {
                backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, path, data, true}});
                return 0;
            },
            [&done](int) { done = true; }, [&done](const backend::BackendError &) { done = true; });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }

    /// The stored document as the signed-in user reads it; null when missing.
    Json stored(const std::string &path)
    {
        const DocumentSnapshot snapshot = settled(documents.doc(path).get());
        return snapshot.exists ? snapshot.data : Json();
    }

    /// Signs up a member of the organisation "org1" whose user document holds the given fields as well, and
    /// waits until the user record and the organisation are loaded.
    std::string signInMember(const std::string &email, const Json &user = Json::object())
    {
        serverSet("Organizations/org1", {{"name", "One"}});
        const std::string uid = signUpAccount(email);
        Json document = {{"email", email}, {"organizationId", "org1"}};
        document.update(user);
        serverSet("Users/" + uid, document);
        EXPECT_TRUE(waitUntil([&] { return authState().hasUser() && OrganizationState::instance().organizationId(); }));
        return uid;
    }

    /// Creates an account and signs it in; waits until its user document has arrived when it has one.
    std::string signUpAccount(const std::string &email)
    {
        const AuthUser account = settled(connection.auth().signUp(email, "secret-password-1"));
        EXPECT_TRUE(waitUntil([&] { return authState().uid() == account.uid; }));
        return account.uid;
    }
};

} // namespace movara::test_support
