#pragma once

#include "backend-error-code.h"
#include "backend/dataconnect/relational-store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace movara::backend::test_support {

/// A relational store in a temporary folder with a fixed clock, and its callers: "alice" and "bob" are
/// members of organisation "org1", "coach" coaches it, "carol" is a member of "org2", which "coach2" coaches,
/// "dave" belongs to none,
/// "admin" is an administrator; "" is signed out.
class RelationalStoreTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'714'550'400'123; // 2024-05-01T08:00:00.123Z
    /// Takes a database of the current schema back to one that predates the lectures, prescriptions and
    /// assessment forms, for the tests of older schemas.
    static constexpr const char *kDropVersion6Tables = R"sql(
        DROP TABLE "tutorAssignments";
        DROP TABLE "tutors";
        DROP TABLE "prescriptions";
        DROP TABLE "assessmentFormTemplates";
        DROP TABLE "assessmentFormSubmissions";
    )sql";

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        store = std::make_unique<dataconnect::RelationalStore>(fileName(), [this]() { return now; });
    }

    std::string fileName() const { return m_dir.filePath("relational.sqlite").toStdString(); }

    static std::optional<std::string> organizationOf(const std::string &uid)
    {
        if (uid == "alice" || uid == "bob" || uid == "coach")
            return "org1";
        if (uid == "carol" || uid == "coach2")
            return "org2";
        return std::nullopt;
    }

    static dataconnect::RelationalCaller caller(const std::string &uid)
    {
        return {.uid = uid,
                .organizationId = organizationOf(uid),
                .isCoach = uid == "coach" || uid == "coach2",
                .isAdmin = uid == "admin",
                .organizationOf = organizationOf};
    }

    Json run(const std::string &uid, const std::string &operation, const Json &variables)
    {
        return store->execute(caller(uid), operation, variables);
    }

    /// The error code of a request, "" when it succeeds.
    std::string refusal(const std::string &uid, const std::string &operation, const Json &variables)
    {
        return errorCode([&]() { run(uid, operation, variables); });
    }

    /// Writes a preset as its creator.
    void upsertPreset(const std::string &uid, const std::string &id, const std::string &name, Json extra = Json::object())
    {
        Json variables{{"id", id}, {"name", name}, {"embeddingText", name}, {"createdBy", uid}};
        variables.update(extra);
        run(uid, "UpsertPreset", variables);
    }

    /// The same members with the same values, in whatever order.
    static void expectSameMembers(const Json &actual, const Json &expected)
    {
        EXPECT_EQ(actual.size(), expected.size()) << actual.dump();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(actual.value(it.key(), Json()), it.value()) << it.key();
    }

    int64_t now = kNow;
    std::unique_ptr<dataconnect::RelationalStore> store;

private:
    QTemporaryDir m_dir;
};

} // namespace movara::backend::test_support
