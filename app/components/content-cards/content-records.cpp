#include "components/content-cards/content-records.h"

#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "utils/utils.h"

#include <QDateTime>
#include <QVariantMap>

namespace movara {

namespace {

QString recordText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

namespace contentcards {

QString countBadgeText(size_t count, std::string_view key)
{
    if (count == 0)
        return {};
    return QString::fromStdString(services::text(key, {{"n", std::to_string(count)}}));
}

} // namespace contentcards

RoutineRecord::RoutineRecord(std::shared_ptr<const Routine> routine) : m_routine(std::move(routine))
{
    if (!m_routine)
        return;
    const Routine &r = *m_routine;
    id = QString::fromStdString(r.id);
    name = QString::fromStdString(r.localizedName());
    subtitle = recordText(r.localizedSubtitle());
    description = recordText(r.localizedDescription());
    // The thumbnail getter looks through the plan and may remember what it found: ask a copy.
    thumbnailUrl = recordText(Routine(r).thumbnail());
    if (const auto changed = r.editedAt ? r.editedAt : r.createdAt)
        lastChangeText = dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(*changed));
    for (const std::string &uid : r.assignedUserIds.value_or(std::vector<std::string>{}))
        assignedUserIds.append(QString::fromStdString(uid));
    isSkeleton = r.isSkeleton;
}

ProgramRecord::ProgramRecord(std::shared_ptr<const Program> program) : m_program(std::move(program))
{
    if (!m_program)
        return;
    const Program &p = *m_program;
    id = QString::fromStdString(p.id);
    name = QString::fromStdString(p.localizedName());
    subtitle = recordText(p.localizedSubtitle());
    description = recordText(p.localizedDescription());
    const QString markdown = recordText(p.localizedDescriptionMarkdown());
    markdownText = markdown.isEmpty() ? description : markdown;
    mediaUrl = recordText(p.thumbnailUrl);
    mediaType = p.thumbnailType ? QString::fromStdString(*p.thumbnailType) : QStringLiteral("image");
    isPublic = p.availability == "public";
    schedulesText = contentcards::countBadgeText(p.scheduleIds ? p.scheduleIds->size() : 0, "app.contentPage.scheduleCount");
    lecturesText = contentcards::countBadgeText(p.lectureIds ? p.lectureIds->size() : 0, "app.contentPage.lectureCount");
    hasAuthor = p.author.has_value();
    if (p.author) {
        authorImageUrl = recordText(p.author->imageUrl);
        if (p.author->title && !p.author->title->empty())
            byText = QString::fromStdString(services::text("app.contentPage.byAuthor", {{"author", *p.author->title}}));
    }
    isSkeleton = p.isSkeleton;
}

PresetRecord::PresetRecord(std::shared_ptr<const ExercisePreset> preset) : m_preset(std::move(preset))
{
    if (!m_preset)
        return;
    const ExercisePreset &p = *m_preset;
    id = QString::fromStdString(p.id);
    name = QString::fromStdString(p.localizedName());
    const auto animation = p.thumbnailAnimation();
    if (animation)
        imageUrl = QString::fromStdString(*animation);
    else if (p.thumbnailUrl)
        imageUrl = QString::fromStdString(*p.thumbnailUrl);
    else if (p.previewType == "image" && p.previewUrl)
        imageUrl = QString::fromStdString(*p.previewUrl);
    imageType = animation ? QStringLiteral("image") : p.previewType ? QString::fromStdString(*p.previewType) : QStringLiteral("image");
    if (p.progressions && !p.progressions->empty())
        progressionCount = static_cast<int>(p.progressions->size());
    else if (p.progressionCount.value_or(0) >= 1)
        progressionCount = static_cast<int>(*p.progressionCount);
    if (const auto cues = p.firstFormCuesProgressions(); cues && !cues->empty())
        formCuesText = removeMarkdown(QString::fromStdString(*cues));
    for (const std::string &item : p.equipment.value_or(std::vector<std::string>{}))
        equipment.append(QString::fromStdString(item));
    for (const std::string &item : p.optionalEquipment.value_or(std::vector<std::string>{}))
        optionalEquipment.append(QString::fromStdString(item));
    json = QString::fromStdString(p.toJson().dump());
    isSkeleton = p.isSkeleton;
}

namespace {

QVariantList equipmentTilesOf(const QStringList &names)
{
    QVariantList tiles;
    tiles.reserve(names.size());
    for (const QString &name : names)
        tiles.append(QVariantMap{{"name", name}, {"picture", questionnaire::equipmentPicture(name.toStdString())}});
    return tiles;
}

} // namespace

QVariantList PresetRecord::equipmentTiles() const
{
    return equipmentTilesOf(equipment);
}

QVariantList PresetRecord::optionalEquipmentTiles() const
{
    return equipmentTilesOf(optionalEquipment);
}

} // namespace movara
