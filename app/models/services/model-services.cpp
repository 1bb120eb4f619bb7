#include "models/services/model-services.h"

#include "logging/logging.h"

#include <chrono>

namespace movara {

ModelServices &modelServices()
{
    static ModelServices instance;
    return instance;
}

ModelServicesScope::ModelServicesScope(const ModelServices &services) : m_previous(modelServices())
{
    modelServices() = services;
}

ModelServicesScope::~ModelServicesScope()
{
    modelServices() = m_previous;
}

namespace services {

namespace {

/// The shared logger, for records logged while the app has installed no log of its own: their records go
/// to the root's listeners like every other, and nowhere before one is attached.
const Logger &sharedLogger()
{
    static const Logger &logger = Logger::named("ExampleLogger");
    return logger;
}

} // namespace

std::optional<std::string> currentLanguageCode()
{
    const auto *language = modelServices().language;
    return language ? language->languageCode() : std::nullopt;
}

std::optional<std::string> signedInUserId()
{
    const auto *user = modelServices().user;
    return user ? user->userId() : std::nullopt;
}

bool signedInUserIsAdmin()
{
    const auto *user = modelServices().user;
    return user && user->isAdmin();
}

bool signedInUserIsCoach()
{
    const auto *user = modelServices().user;
    return user && user->isCoach();
}

bool signedInUserHasCoach()
{
    const auto *user = modelServices().user;
    return user && user->hasCoach();
}

std::optional<std::string> currentOrganizationId()
{
    const auto *organization = modelServices().organization;
    return organization ? organization->organizationId() : std::nullopt;
}

std::optional<std::string> loadedOrganizationId()
{
    const auto *organization = modelServices().organization;
    return organization ? organization->loadedOrganizationId() : std::nullopt;
}

bool useLbs()
{
    const auto *settings = modelServices().settings;
    return settings ? settings->useLbs() : false;
}

bool useYards()
{
    const auto *settings = modelServices().settings;
    return settings ? settings->useYards() : false;
}

bool playGetReady()
{
    const auto *settings = modelServices().settings;
    return settings ? settings->playGetReady() : true;
}

bool storeVideoRecording()
{
    const auto *settings = modelServices().settings;
    return settings ? settings->storeVideoRecording() : true;
}

bool agreedToTerms()
{
    const auto *settings = modelServices().settings;
    return settings ? settings->agreedToTerms() : false;
}

bool autoFillRecommendations()
{
    const auto *settings = modelServices().settings;
    return settings ? settings->autoFillRecommendations() : true;
}

bool showProgressionRecommendation()
{
    const auto *settings = modelServices().settings;
    return settings ? settings->showProgressionRecommendation() : true;
}

bool requireAgreeTerms()
{
    const auto *edition = modelServices().edition;
    return edition && edition->requireAgreeTerms();
}

std::string defaultAvatarUrl()
{
    return modelServices().defaultAvatarUrl;
}

std::string text(std::string_view dottedKey)
{
    const auto *texts = modelServices().texts;
    return texts ? texts->text(dottedKey) : std::string(dottedKey);
}

std::string text(std::string_view dottedKey, const IRecordTexts::Arguments &arguments)
{
    const auto *texts = modelServices().texts;
    return texts ? texts->text(dottedKey, arguments) : std::string(dottedKey);
}

int64_t nowMs()
{
    if (const auto *clock = modelServices().clock)
        return clock->nowMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void logInfo(std::string_view message)
{
    if (auto *log = modelServices().log)
        return log->info(message);
    sharedLogger().info(message);
}

void logWarning(std::string_view message)
{
    if (auto *log = modelServices().log)
        return log->warning(message);
    sharedLogger().warning(message);
}

void logSevere(std::string_view message, std::string_view error)
{
    if (auto *log = modelServices().log)
        return log->severe(message, error);
    sharedLogger().severe(message);
}

bool isCoachingPlatform()
{
    return modelServices().isCoachingPlatform;
}

std::string editionId()
{
    return modelServices().editionId;
}

IScheduleEnvironment *scheduleEnvironment()
{
    return modelServices().schedules;
}

std::optional<std::filesystem::path> appDataFolder()
{
    return modelServices().appDataFolder;
}

} // namespace services

} // namespace movara
