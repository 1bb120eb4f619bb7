#include "models/content/program/program.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

Program Program::fromJson(const Json &j)
{
    Program p;
    p.createdAt = json::optInt(j, "createdAt");
    p.descriptionLocalized = json::optRecord<LocalizationMap>(j, "descriptionLocalized");
    p.descriptionMarkdownLocalized = json::optRecord<LocalizationMap>(j, "descriptionMarkdownLocalized");
    p.id = json::reqString(j, "id");
    p.minFeatureVersion = json::optInt(j, "minFeatureVersion");
    p.nameLocalized = json::optRecord<LocalizationMap>(j, "nameLocalized");
    p.subtitleLocalized = json::optRecord<LocalizationMap>(j, "subtitleLocalized");
    p.mediaType = json::optString(j, "mediaType");
    p.mediaUrl = json::optString(j, "mediaUrl");
    p.thumbnailType = json::optString(j, "thumbnailType");
    p.thumbnailUrl = json::optString(j, "thumbnailUrl");
    p.availability = json::optString(j, "availability");
    p.creatorUid = json::optString(j, "creatorUid");
    p.price = json::optString(j, "price");
    p.exerciseStatusGroupId = json::optString(j, "exerciseStatusGroupId");
    p.assignedUserIds = json::optStringSet(j, "assignedUserIds");
    p.organizationId = json::optString(j, "organizationId");
    p.isSinglePageProgram = json::optBool(j, "isSinglePageProgram");
    p.author = json::optRecord<AuthorInfo>(j, "author");
    p.tutor = json::optRecord<Tutor>(j, "tutor");
    p.goals = json::optRecord<ProgramGoals>(j, "goals");
    p.exercises = json::optRecord<ProgramExercises>(j, "exercises");
    p.requirements = json::optRecord<ProgramRequirements>(j, "requirements");
    p.equipment = json::optRecord<ProgramEquipment>(j, "equipment");
    p.content = json::optList<ProgramContent>(j, "content");
    p.faq = json::optList<ProgramFaqItem>(j, "faq");
    p.pages = programPagesFromJson(j, "pages");
    p.scheduleIds = json::optStringList(j, "scheduleIds");
    p.lectureIds = json::optStringList(j, "lectureIds");
    p.infoItems = json::optList<InfoItem>(j, "infoItems");
    p.lectures = json::optList<Tutor>(j, "lectures");
    p.attachment = json::optRecord<FileAttachment>(j, "attachment");
    p.name = json::reqString(j, "name");
    p.subtitle = json::optString(j, "subtitle");
    p.description = json::optString(j, "description");
    p.descriptionMarkdown = json::optString(j, "descriptionMarkdown");
    return p;
}

Json Program::toJson() const
{
    Json j = Json::object();
    json::put(j, "createdAt", createdAt);
    json::putRecord(j, "descriptionLocalized", descriptionLocalized);
    json::putRecord(j, "descriptionMarkdownLocalized", descriptionMarkdownLocalized);
    j["id"] = id;
    json::put(j, "minFeatureVersion", minFeatureVersion);
    json::putRecord(j, "nameLocalized", nameLocalized);
    json::putRecord(j, "subtitleLocalized", subtitleLocalized);
    json::put(j, "mediaType", mediaType);
    json::put(j, "mediaUrl", mediaUrl);
    json::put(j, "thumbnailType", thumbnailType);
    json::put(j, "thumbnailUrl", thumbnailUrl);
    json::put(j, "availability", availability);
    json::put(j, "creatorUid", creatorUid);
    json::put(j, "price", price);
    json::put(j, "exerciseStatusGroupId", exerciseStatusGroupId);
    json::put(j, "assignedUserIds", assignedUserIds);
    json::put(j, "organizationId", organizationId);
    json::put(j, "isSinglePageProgram", isSinglePageProgram);
    json::putRecord(j, "author", author);
    json::putRecord(j, "tutor", tutor);
    json::putRecord(j, "goals", goals);
    json::putRecord(j, "exercises", exercises);
    json::putRecord(j, "requirements", requirements);
    json::putRecord(j, "equipment", equipment);
    json::putList(j, "content", content);
    json::putList(j, "faq", faq);
    putProgramPages(j, "pages", pages);
    json::put(j, "scheduleIds", scheduleIds);
    json::put(j, "lectureIds", lectureIds);
    json::putList(j, "infoItems", infoItems);
    json::putList(j, "lectures", lectures);
    json::putRecord(j, "attachment", attachment);
    // The plain texts, not the localised getters: a save while the app runs in another language must not make
    // that language's text the base text of every language.
    j["name"] = name;
    json::put(j, "subtitle", subtitle);
    json::put(j, "description", description);
    json::put(j, "descriptionMarkdown", descriptionMarkdown);
    return j;
}

Program Program::create()
{
    Program p;
    p.id = generateUniqueId();
    p.organizationId = services::currentOrganizationId();
    p.availability = "public";
    p.exerciseStatusGroupId = generateUniqueId();
    p.createdAt = services::nowMs();
    p.creatorUid = services::signedInUserId();
    return p;
}

Program Program::skeleton()
{
    Program p;
    p.id = "skeleton" + generateUniqueId();
    p.availability = "public";
    p.exerciseStatusGroupId = generateUniqueId();
    p.name = "Skeleton Program Name";
    p.isSkeleton = true;
    return p;
}

std::string Program::localizedName() const
{
    return localizedText(nameLocalized, name).value_or(name);
}

std::optional<std::string> Program::localizedSubtitle() const
{
    return localizedText(subtitleLocalized, subtitle);
}

std::optional<std::string> Program::localizedDescription() const
{
    return localizedText(descriptionLocalized, description);
}

std::optional<std::string> Program::localizedDescriptionMarkdown() const
{
    return localizedText(descriptionMarkdownLocalized, descriptionMarkdown);
}

} // namespace movara
