#include "utils/app-settings.h"

#include "utils/logging.h"
#include "utils/when-done.h"

#include <QCoreApplication>
#include <QPointer>

#include <limits>

namespace movara {

namespace {

constexpr const char *kTestHarnessMarker = "MOVARA_TEST_HARNESS";

template <typename T> std::optional<T> typed(const PreferenceValue &value)
{
    if constexpr (std::is_same_v<T, int>) {
        const int64_t *number = std::get_if<int64_t>(&value);
        if (number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max())
            return int(*number);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, double>) {
        // An integer stored for a real key is still a number the reader can use.
        if (const int64_t *number = std::get_if<int64_t>(&value))
            return double(*number);
        const double *real = std::get_if<double>(&value);
        return real ? std::optional(*real) : std::nullopt;
    } else {
        const T *exact = std::get_if<T>(&value);
        return exact ? std::optional(*exact) : std::nullopt;
    }
}

void warnWrongType(const char *key)
{
    log().warning(std::string("Device preference ") + key +
                  " is not of its type and was skipped; it keeps its current value");
}

/// The stored value of a key, checked for its type. Absent: nothing, quietly. Of the wrong type:
/// nothing, with a warning, so that one bad value cannot keep every later key from loading.
template <typename T> std::optional<T> storedValue(const PreferenceMap &stored, const char *key)
{
    const auto it = stored.find(key);
    if (it == stored.end())
        return std::nullopt;
    auto value = typed<T>(it->second);
    if (!value)
        warnWrongType(key);
    return value;
}

template <typename T> void readInto(const PreferenceMap &stored, const char *key, T &field)
{
    if (auto value = storedValue<T>(stored, key))
        field = std::move(*value);
}

/// A text that absence clears: the stored text, none when absent, unchanged when of the wrong type.
void readTextOrNone(const PreferenceMap &stored, const char *key, std::optional<std::string> &field)
{
    if (!stored.contains(key))
        field.reset();
    else if (auto text = storedValue<std::string>(stored, key))
        field = std::move(text);
}

} // namespace

AppSettings::AppSettings(IPreferences &preferences, QObject *parent) : QObject(parent), m_preferences(preferences) {}

QFuture<void> AppSettings::loadPreferences()
{
    if (qEnvironmentVariableIsSet(kTestHarnessMarker))
        return QtFuture::makeReadyFuture();
    return m_preferences.getAll().then(QCoreApplication::instance(),
                                       [guard = QPointer<AppSettings>(this)](const PreferenceMap &stored) {
                                           if (guard)
                                               guard->load(stored);
                                       });
}

void AppSettings::load(const PreferenceMap &stored)
{
#define MOVARA_READ_WRITABLE(Type, getter, setter, key, initial) readInto(stored, key, m_##getter);
    MOVARA_WRITABLE_SETTINGS(MOVARA_READ_WRITABLE)
#undef MOVARA_READ_WRITABLE
#define MOVARA_READ_READ_ONLY(Type, getter, key, initial) readInto(stored, key, m_##getter);
    MOVARA_READ_ONLY_SETTINGS(MOVARA_READ_READ_ONLY)
#undef MOVARA_READ_READ_ONLY

    // These two fall back to their defaults, not to what is in memory, when nothing is stored.
    if (!stored.contains("AGREED_TO_TERMS"))
        m_agreedToTerms = false;
    if (!stored.contains("SYNC_HEALTH_DATA"))
        m_syncHealthData = true;

    if (!stored.contains("RECORDING_PREVIEW_BROKEN"))
        m_recordingPreviewBroken.reset();
    else if (auto broken = storedValue<bool>(stored, "RECORDING_PREVIEW_BROKEN"))
        m_recordingPreviewBroken = broken;

    if (auto time = storedValue<std::string>(stored, "WORKOUT_REMINDER_TIME"))
        m_workoutReminderTime = std::move(time);
    readTextOrNone(stored, "SELECTED_LOCALE", m_selectedLocale);
    readTextOrNone(stored, "LOGIN_LINK_EMAIL", m_loginLinkEmail);

    if (auto text = storedValue<std::string>(stored, "LOCAL_QUESTIONNAIRE")) {
        try {
            Json questionnaire = json::parse(*text, "LOCAL_QUESTIONNAIRE");
            if (questionnaire.is_null())
                m_localQuestionnaire.reset();
            else if (questionnaire.is_object())
                m_localQuestionnaire = std::move(questionnaire);
            else
                throw std::runtime_error("the stored answers are no map");
        } catch (const std::exception &e) {
            log().severe(std::string("Error loading local questionnaire: ") + e.what());
        }
    }

    BrightnessSelection selection = BrightnessSelection::system;
    if (stored.contains("SELECTED_THEME")) {
        const auto index = storedValue<int>(stored, "SELECTED_THEME");
        const bool inRange = index && *index >= 0 && *index <= 2;
        if (index && !inRange)
            warnWrongType("SELECTED_THEME");
        selection = inRange ? BrightnessSelection(*index) : m_selectedTheme;
    }
    m_storedSelectedTheme = selection;
    setSelectedThemeInMemory(selection);
}

QFuture<void> AppSettings::write(const std::string &key, const PreferenceValue &value)
{
    return m_preferences.set(key, value);
}

void AppSettings::writeInBackground(const std::string &key, const PreferenceValue &value)
{
    whenDone(this, write(key, value), [] {}, [key](const std::exception &e) {
        log().severe("Device preference " + key + " was not saved: " + e.what());
    });
}

QFuture<void> AppSettings::writeText(const std::string &key, const std::optional<std::string> &text)
{
    return text ? write(key, *text) : m_preferences.remove(key);
}

namespace {

/// The stored form of a plain setting's value: integers travel as 64 bits.
PreferenceValue stored(bool value) { return value; }
PreferenceValue stored(int value) { return int64_t(value); }
PreferenceValue stored(double value) { return value; }

} // namespace

#define MOVARA_DEFINE_SETTER(Type, getter, setter, key, initial)                                             \
    void AppSettings::setter(Type value)                                                                     \
    {                                                                                                        \
        m_##getter = value;                                                                                  \
        writeInBackground(key, stored(value));                                                               \
    }
MOVARA_WRITABLE_SETTINGS(MOVARA_DEFINE_SETTER)
#undef MOVARA_DEFINE_SETTER

void AppSettings::setShowAllSets(bool value)
{
    m_showAllSets = value;
    writeInBackground("SHOW_ALL_SETS", value);
    emit showAllSetsChanged();
}

void AppSettings::setShowNextExercisePreview(bool value)
{
    m_showNextExercisePreview = value;
    writeInBackground("SHOW_NEXT_EXERCISE_PREVIEW", value);
    emit playerSettingsChanged();
}

QFuture<void> AppSettings::setRecordForm(bool value)
{
    m_recordForm = value;
    return write("RECORD_FORM", value).then(QCoreApplication::instance(), [guard = QPointer<AppSettings>(this), value] {
        if (guard)
            emit guard->recordFormChanged(value);
    });
}

void AppSettings::setUseDistanceSensor(bool value)
{
    m_useDistanceSensor = value;
    writeInBackground("USE_DISTANCE_SENSOR", value);
    emit distanceSensorChanged(value);
}

void AppSettings::setExcludingEachOther(bool value, const char *key, bool &field, const char *otherKey, bool &other)
{
    field = value;
    writeInBackground(key, value);
    if (value && m_recordingPreviewBroken == true && other) {
        other = false;
        writeInBackground(otherKey, false);
    }
}

void AppSettings::setRecordVideoOfSet(bool value)
{
    setExcludingEachOther(value, "RECORD_VIDEO_OF_SET", m_recordVideoOfSet, "POSE_ESTIMATION_ENABLED",
                          m_poseEstimationEnabled);
}

void AppSettings::setPoseEstimationEnabled(bool value)
{
    setExcludingEachOther(value, "POSE_ESTIMATION_ENABLED", m_poseEstimationEnabled, "RECORD_VIDEO_OF_SET",
                          m_recordVideoOfSet);
}

QFuture<void> AppSettings::clearRecordingPreviewBroken()
{
    m_recordingPreviewBroken.reset();
    return m_preferences.remove("RECORDING_PREVIEW_BROKEN");
}

QFuture<void> AppSettings::setAppStarts(int count)
{
    m_appStarts = count;
    return write("APP_START", stored(count));
}

void AppSettings::increaseWorkoutsCompleted()
{
    writeInBackground("WORKOUTS_COMPLETED", stored(++m_workoutsCompleted));
}

void AppSettings::increaseProgramsSaved()
{
    writeInBackground("PROGRAMS_SAVED", stored(++m_programsSaved));
}

void AppSettings::setDontShowFeedbackPrompt()
{
    m_dontShowFeedbackPrompt = true;
    writeInBackground("DONT_SHOW_FEEDBACK_PROMPT", true);
}

QFuture<void> AppSettings::setWorkoutReminderTime(const std::optional<std::string> &time)
{
    m_workoutReminderTime = time;
    return writeText("WORKOUT_REMINDER_TIME", time);
}

QFuture<void> AppSettings::setSelectLocale(const std::optional<std::string> &locale)
{
    m_selectedLocale = locale;
    return writeText("SELECTED_LOCALE", locale);
}

QFuture<void> AppSettings::setLoginLinkEmail(const std::optional<std::string> &email)
{
    m_loginLinkEmail = email;
    return writeText("LOGIN_LINK_EMAIL", email);
}

QFuture<void> AppSettings::setLocalQuestionnaire(const std::optional<Json> &questionnaire)
{
    m_localQuestionnaire = questionnaire;
    return writeText("LOCAL_QUESTIONNAIRE",
                     questionnaire ? std::optional(questionnaire->dump(-1, ' ', false, Json::error_handler_t::replace))
                                   : std::nullopt);
}

void AppSettings::setSelectTheme(BrightnessSelection selection)
{
    m_storedSelectedTheme = selection;
    setSelectedThemeInMemory(selection);
    writeInBackground("SELECTED_THEME", stored(int(selection)));
}

void AppSettings::setSelectedThemeInMemory(BrightnessSelection selection)
{
    if (selection == m_selectedTheme)
        return;
    m_selectedTheme = selection;
    emit selectedThemeChanged();
}

} // namespace movara
