#include "components/pages/routine-page/routine-meta.h"

#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/utils.h"

namespace movara {

namespace {

QString routineMetaText(std::string_view key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

std::vector<RoutineChip> routineMetaChips(Routine &routine, RoutineMetaSwitches switches)
{
    std::vector<RoutineChip> chips;
    if (switches.offDay && routine.isOffDay == true)
        chips.push_back({{}, QStringLiteral("Off-Day"), true, QStringLiteral("Off Day"),
                         QStringLiteral("An Off-day, is a rest day that includes very light exercising for example for "
                                        "mobility or practicing non-strength involved skills like a handstand. It is "
                                        "important to keep the activity light to let you body recover from previous "
                                        "workouts.")});
    if (const auto minutes = routine.durationMinutes())
        chips.push_back({QStringLiteral("timer"), Texts::instance().routine()->durationMinutes(QString::number(*minutes)), false, {}, {}});
    if (routine.courseType) {
        const auto &course = *routine.courseType;
        const auto name = course.localizedName && !course.localizedName->empty() ? course.localizedName : course.name;
        if (name && !name->empty())
            chips.push_back({QStringLiteral("category"), QString::fromStdString(*name), false, {}, {}});
    }
    if (switches.origin && routine.routineOrigin) {
        switch (*routine.routineOrigin) {
        case RoutineOrigin::generated:
            chips.push_back({QStringLiteral("auto_awesome"), QStringLiteral("Generated"), false, {}, {}});
            break;
        case RoutineOrigin::manual:
            chips.push_back({QStringLiteral("note"), QStringLiteral("Manual"), false, {}, {}});
            break;
        case RoutineOrigin::onDemand:
            chips.push_back({QStringLiteral("public"), QStringLiteral("On Demand"), false, {}, {}});
            break;
        }
    }
    if (switches.creationDate && routine.createdAt && routine.routineOrigin) {
        const bool manual = *routine.routineOrigin == RoutineOrigin::manual;
        const bool generatorWorkout =
            *routine.routineOrigin == RoutineOrigin::generated && routine.isStandaloneWorkoutGenerator == true;
        if (manual || generatorWorkout)
            chips.push_back({QStringLiteral("calendar_today"),
                             dateToDateString(QDateTime::fromMSecsSinceEpoch(*routine.createdAt)), false, {}, {}});
    }
    if (switches.circuit && routine.workoutType == WorkoutType::CIRCUIT)
        chips.push_back({QStringLiteral("loop"), routineMetaText("routine.routineCardHorizontal.circuit"), false, {}, {}});
    return chips;
}

QVariantList routineMetaChipList(Routine &routine, RoutineMetaSwitches switches)
{
    QVariantList list;
    for (const auto &chip : routineMetaChips(routine, switches))
        list.append(QVariant::fromValue(chip));
    return list;
}

QString routineOverline(const Routine &routine)
{
    if (const auto subtitle = routine.localizedSubtitle(); subtitle && !subtitle->empty())
        return QString::fromStdString(*subtitle).toUpper();
    switch (routine.workoutType) {
    case WorkoutType::FOLLOW_ALONG:
        return routineMetaText("routine.followAlongWorkout").toUpper();
    case WorkoutType::CIRCUIT:
        return routineMetaText("routine.circuitWorkout").toUpper();
    default:
        return routineMetaText("routine.setsAndRepsWorkout").toUpper();
    }
}

QString routineDescriptionText(const Routine &routine)
{
    const auto description = routine.localizedDescription();
    if (!description || description->empty())
        return {};
    if (const auto markdown = routine.localizedDescriptionMarkdown(); markdown && !markdown->empty())
        return QString::fromStdString(*markdown);
    return QString::fromStdString(*description);
}

} // namespace movara
