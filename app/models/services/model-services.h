#pragma once

// The process-wide services that records read. The owning state holders install their instances once at
// start; tests install their own with ModelServicesScope. A service that is not installed answers as the
// app does before it is ready: no language, nobody signed in, no organisation, the preference defaults,
// the system clock and a log on standard error.

#include "models/services/clock.h"
#include "models/services/current-language.h"
#include "models/services/current-organization.h"
#include "models/services/record-edition.h"
#include "models/services/record-log.h"
#include "models/services/record-settings.h"
#include "models/services/record-texts.h"
#include "models/services/signed-in-user.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace movara {

class IExerciseStatusSource;
class IScheduleEnvironment;

/// The profile picture address that accounts are stored with until they choose one of their own; the App ships the
/// picture and shows it from the machine.
inline constexpr const char *kDefaultAvatarUrl = "https://images.unsplash.com/photo-1535713875002-d1d0cf377fde?w=400";

/// The instances behind the services; none of them is owned here.
struct ModelServices {
    const ICurrentLanguage *language = nullptr;
    const ISignedInUser *user = nullptr;
    const ICurrentOrganization *organization = nullptr;
    const IRecordSettings *settings = nullptr;
    const IRecordTexts *texts = nullptr;
    const IClock *clock = nullptr;
    /// The status holder of the state layer; without it no exercise status is found.
    const IExerciseStatusSource *exerciseStatuses = nullptr;
    IRecordLog *log = nullptr;
    /// What the schedule logic starts beyond the record itself; without it, nothing is started.
    IScheduleEnvironment *schedules = nullptr;
    /// Read when a record needs it, since the edition configuration is written after the services are built.
    const IRecordEdition *edition = nullptr;
    /// The coaching platform switch of the edition; the entry routine turns it on.
    bool isCoachingPlatform = false;
    /// The edition's id ("MOVARA", "TOLVERN", ...); the entry routine sets it.
    std::string editionId = "MOVARA";
    /// Everyone's profile picture until they choose one.
    std::string defaultAvatarUrl = kDefaultAvatarUrl;
    /// The app's own data folder; local files named by stored records are honoured only inside it.
    std::optional<std::filesystem::path> appDataFolder;
};

/// The installed services; the composition root fills them in once.
ModelServices &modelServices();

/// Installs services for its lifetime and puts the previous ones back afterwards.
class ModelServicesScope {
public:
    explicit ModelServicesScope(const ModelServices &services);
    ~ModelServicesScope();
    ModelServicesScope(const ModelServicesScope &) = delete;
    ModelServicesScope &operator=(const ModelServicesScope &) = delete;

private:
    ModelServices m_previous;
};

namespace services {

std::optional<std::string> currentLanguageCode();
std::optional<std::string> signedInUserId();
bool signedInUserIsAdmin();
bool signedInUserIsCoach();
bool signedInUserHasCoach();
std::optional<std::string> currentOrganizationId();
/// The id of the loaded organisation record; none while none has loaded.
std::optional<std::string> loadedOrganizationId();
bool useLbs();
bool useYards();
bool playGetReady();
bool storeVideoRecording();
bool agreedToTerms();
bool autoFillRecommendations();
bool showProgressionRecommendation();
bool requireAgreeTerms();
std::string defaultAvatarUrl();
/// The text of the current language under a dotted key; the key itself when no texts are installed.
std::string text(std::string_view dottedKey);
/// The same for a text that takes named arguments.
std::string text(std::string_view dottedKey, const IRecordTexts::Arguments &arguments);
int64_t nowMs();
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logSevere(std::string_view message, std::string_view error);
bool isCoachingPlatform();
std::string editionId();
IScheduleEnvironment *scheduleEnvironment();
std::optional<std::filesystem::path> appDataFolder();

} // namespace services

} // namespace movara
