#pragma once

// Services for record tests: plain values that a test sets, installed for the test's lifetime.

#include "models/services/model-services.h"

#include <map>
#include <string>
#include <vector>

namespace movara::test {

class FakeModelServices : public ICurrentLanguage,
                          public ISignedInUser,
                          public ICurrentOrganization,
                          public IRecordSettings,
                          public IRecordTexts,
                          public IClock,
                          public IRecordLog,
                          public IRecordEdition {
public:
    std::optional<std::string> language;
    std::optional<std::string> user;
    bool admin = false;
    bool coach = false;
    bool coached = false;
    std::optional<std::string> organization;
    bool lbs = false;
    bool yards = false;
    bool getReady = true;
    bool storeVideo = true;
    bool agreedTerms = false;
    bool autoFill = true;
    bool showRecommendation = true;
    bool requireTerms = false;
    std::map<std::string, std::string, std::less<>> texts;
    int64_t now = 1704067200000; // 2024-01-01T00:00:00Z
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> severes;

    FakeModelServices() : m_scope(services()) {}

    std::optional<std::string> languageCode() const override { return language; }
    std::optional<std::string> userId() const override { return user; }
    bool isAdmin() const override { return admin; }
    bool isCoach() const override { return coach; }
    bool hasCoach() const override { return coached; }
    std::optional<std::string> organizationId() const override { return organization; }
    bool useLbs() const override { return lbs; }
    bool useYards() const override { return yards; }
    bool playGetReady() const override { return getReady; }
    bool storeVideoRecording() const override { return storeVideo; }
    bool agreedToTerms() const override { return agreedTerms; }
    bool autoFillRecommendations() const override { return autoFill; }
    bool showProgressionRecommendation() const override { return showRecommendation; }
    bool requireAgreeTerms() const override { return requireTerms; }
    std::string text(std::string_view key) const override
    {
        const auto it = texts.find(key);
        return it == texts.end() ? "<" + std::string(key) + ">" : it->second;
    }
    /// The text with every "{name}" replaced by its argument.
    std::string text(std::string_view key, const Arguments &arguments) const override
    {
        std::string out = text(key);
        for (const auto &[name, value] : arguments)
            for (size_t at = out.find("{" + name + "}"); at != std::string::npos; at = out.find("{" + name + "}"))
                out.replace(at, name.size() + 2, value);
        return out;
    }
    int64_t nowMs() const override { return now; }
    void info(std::string_view message) override { infos.emplace_back(message); }
    void warning(std::string_view message) override { warnings.emplace_back(message); }
    void severe(std::string_view message, std::string_view) override { severes.emplace_back(message); }

    /// Changes installed values that are not interfaces.
    static void setCoachingPlatform(bool on) { modelServices().isCoachingPlatform = on; }
    static void setAppDataFolder(std::optional<std::filesystem::path> folder) { modelServices().appDataFolder = std::move(folder); }

private:
    ModelServices services()
    {
        ModelServices s;
        s.language = this;
        s.user = this;
        s.organization = this;
        s.settings = this;
        s.texts = this;
        s.clock = this;
        s.log = this;
        s.edition = this;
        return s;
    }

    ModelServicesScope m_scope;
};

} // namespace movara::test
