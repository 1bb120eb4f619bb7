#include "catalogue-media-jobs.h"

#include "backend/catalogue/catalogue-install.h"

#include <map>
#include <set>
#include <stdexcept>

namespace movara::catalogue_media {

namespace {

using backend::Json;
using backend::catalogue::CatalogueMediaFile;
using backend::catalogue::catalogueMediaFile;

using PresetsById = std::map<std::string, Json, std::less<>>;

QStringList texts(const Json &record, const char *key)
{
    QStringList list;
    for (const Json &value : record.value(key, Json::array()))
        if (value.is_string())
            list << QString::fromStdString(value.get<std::string>());
    return list;
}

/// Appends the names the list lacks, keeping its order.
void join(QStringList &list, const QStringList &more)
{
    for (const QString &name : more)
        if (!list.contains(name))
            list << name;
}

/// A subject made of others: a muscle counts once, where it counts most (primary before secondary).
class SubjectUnion {
public:
    explicit SubjectUnion(QString title) { m_subject.title = std::move(title); }

    void add(const MediaSubject &part)
    {
        join(m_subject.muscles.primary, part.muscles.primary);
        join(m_subject.muscles.primaryStretched, part.muscles.primaryStretched);
        join(m_subject.muscles.secondary, part.muscles.secondary);
        join(m_subject.muscles.secondaryStretched, part.muscles.secondaryStretched);
        join(m_subject.equipment, part.equipment);
    }

    MediaSubject subject() const
    {
        MediaSubject made = m_subject;
        const auto dropListed = [](QStringList &list, const QStringList &stronger) {
            list.removeIf([&stronger](const QString &name) { return stronger.contains(name); });
        };
        dropListed(made.muscles.secondary, made.muscles.primary);
        dropListed(made.muscles.secondaryStretched, made.muscles.primaryStretched);
        return made;
    }

private:
    MediaSubject m_subject;
};

MediaSubject presetSubject(const Json &preset)
{
    MediaSubject subject;
    subject.title = QString::fromStdString(preset.value("name", ""));
    subject.muscles = {texts(preset, "muscleGroups"), texts(preset, "secondaryMuscleGroups"),
                       texts(preset, "primaryStretchedMuscleGroups"), texts(preset, "secondaryStretchedMuscleGroups")};
    subject.equipment = texts(preset, "equipment");
    return subject;
}

/// Every exercise of the list and of its groups, filled in from its preset as the catalogue installs it.
void addExercises(SubjectUnion &to, const Json &exercises, const PresetsById &presets)
{
    for (const Json &exercise : exercises) {
        if (exercise.contains("exercises")) {
            addExercises(to, exercise.at("exercises"), presets);
            continue;
        }
        to.add(presetSubject(backend::catalogue::catalogueExercise(exercise, presets)));
    }
}

/// Each chapter's length as its share of the routine's follow-along video.
std::vector<double> chapterShares(const Json &routine)
{
    const double whole = routine.value("workoutVideo", Json::object()).value("durationInSec", 0.0);
    std::vector<double> shares;
    if (whole <= 0)
        return shares;
    for (const Json &chapter : routine.value("chapters", Json::array()))
        shares.push_back(chapter.value("durationInSec", 0.0) / whole);
    return shares;
}

std::vector<std::string> scheduleRoutineIds(const Json &schedule)
{
    std::vector<std::string> ids;
    for (const Json &phase : schedule.value("templatePhases", Json::array()))
        for (const Json &day : phase.value("schedule", Json::array()))
            if (const auto id = day.find("routineId"); id != day.end() && id->is_string())
                ids.push_back(id->get<std::string>());
    return ids;
}

/// The jobs of the record's picture keys whose paths name shipped pictures or clips.
void addJobs(std::vector<MediaJob> &jobs, std::set<std::string> &made, const Json &record,
             std::initializer_list<const char *> keys, MediaLook look, const MediaSubject &subject)
{
    for (const char *key : keys) {
        const auto path = record.find(key);
        if (path == record.end() || !path->is_string())
            continue;
        const auto file = catalogueMediaFile(path->get_ref<const std::string &>());
        if (file && made.insert(file->fileName).second)
            jobs.push_back({*file, look, subject});
    }
}

} // namespace

std::vector<MediaJob> catalogueMediaJobs(const Json &catalogue)
{
    PresetsById presets;
    for (const Json &preset : catalogue.at("presets"))
        presets[preset.at("id").get<std::string>()] = preset;

    std::vector<MediaJob> jobs;
    std::set<std::string> made;
    for (const Json &preset : catalogue.at("presets"))
        addJobs(jobs, made, preset, {"previewUrl", "thumbnailUrl"}, MediaLook::exercise, presetSubject(preset));

    std::map<std::string, MediaSubject> routines;
    for (const Json &routine : catalogue.at("routines")) {
        SubjectUnion union_(QString::fromStdString(routine.value("name", "")));
        addExercises(union_, routine.at("exercises"), presets);
        MediaSubject subject = union_.subject();
        subject.chapters = chapterShares(routine);
        routines[routine.at("id").get<std::string>()] = subject;
        addJobs(jobs, made, routine, {"thumbnailUrl"}, MediaLook::routine, subject);
    }

    std::map<std::string, std::vector<std::string>> schedules;
    for (const Json &schedule : catalogue.value("schedules", Json::array()))
        schedules[schedule.at("id").get<std::string>()] = scheduleRoutineIds(schedule);
    for (const Json &program : catalogue.value("programs", Json::array())) {
        SubjectUnion subject(QString::fromStdString(program.value("name", "")));
        for (const Json &scheduleId : program.value("scheduleIds", Json::array()))
            for (const std::string &routineId : schedules[scheduleId.get<std::string>()])
                if (const auto routine = routines.find(routineId); routine != routines.end())
                    subject.add(routine->second);
        addJobs(jobs, made, program, {"thumbnailUrl"}, MediaLook::program, subject.subject());
    }
    return jobs;
}

} // namespace movara::catalogue_media
