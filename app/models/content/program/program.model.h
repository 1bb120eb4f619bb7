#pragma once

#include "models/content/program/author-info.model.h"
#include "models/content/program/program-content.model.h"
#include "models/content/program/program-equipment.model.h"
#include "models/content/program/program-exercises.model.h"
#include "models/content/program/program-faq-item.model.h"
#include "models/content/program/program-goals.model.h"
#include "models/content/program/program-page.model.h"
#include "models/content/program/program-requirements.model.h"
#include "models/content/routine-workout/content.h"
#include "models/file-attachment.model.h"
#include "models/info-item.model.h"
#include "models/json.h"
#include "models/localization-map.model.h"
#include "models/tutor.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What a coach or organisation publishes about a training program: its sales and information page, with
/// the schedules and lectures that belong to it.
class Program : public Content {
public:
    std::optional<int64_t> createdAt;
    /// The plain texts as stored; the localised getters pick the current language's text for display.
    std::optional<std::string> description;
    std::optional<LocalizationMap> descriptionLocalized;
    std::optional<std::string> descriptionMarkdown;
    std::optional<LocalizationMap> descriptionMarkdownLocalized;
    std::string id;
    std::optional<int64_t> minFeatureVersion;
    std::string name;
    std::optional<LocalizationMap> nameLocalized;
    std::optional<std::string> subtitle;
    std::optional<LocalizationMap> subtitleLocalized;
    std::optional<std::string> mediaType;
    std::optional<std::string> mediaUrl;
    std::optional<std::string> thumbnailType;
    std::optional<std::string> thumbnailUrl;
    /// "public" for new programs.
    std::optional<std::string> availability;
    std::optional<std::string> creatorUid;
    std::optional<std::string> price;
    /// The exercise-status group that the program's users share.
    std::optional<std::string> exerciseStatusGroupId;
    /// A set: no duplicates, first-seen order.
    std::optional<std::vector<std::string>> assignedUserIds;
    std::optional<std::string> organizationId;
    std::optional<bool> isSinglePageProgram;
    std::optional<AuthorInfo> author;
    std::optional<Tutor> tutor;
    std::optional<ProgramGoals> goals;
    std::optional<ProgramExercises> exercises;
    std::optional<ProgramRequirements> requirements;
    std::optional<ProgramEquipment> equipment;
    std::optional<std::vector<ProgramContent>> content;
    std::optional<std::vector<ProgramFaqItem>> faq;
    std::optional<ProgramPages> pages;
    std::optional<std::vector<std::string>> scheduleIds;
    std::optional<std::vector<std::string>> lectureIds;
    std::optional<std::vector<InfoItem>> infoItems;
    std::optional<std::vector<Tutor>> lectures;
    std::optional<FileAttachment> attachment;
    /// Not stored: a placeholder whose cards show their loading effect.
    bool isSkeleton = false;

    /// The keys, in written order.
    static const json::FieldTable<Program> kFields;

    /// "id" and "name" are required.
    static Program fromJson(const Json &j);
    /// Writes the stored plain texts back as they were read, whatever the app language.
    Json toJson() const override;

    /// A new blank public program of the current organisation for the editor.
    static Program create();
    /// A placeholder shown while programs load.
    static Program skeleton();

    std::string localizedName() const;
    std::optional<std::string> localizedSubtitle() const;
    std::optional<std::string> localizedDescription() const;
    std::optional<std::string> localizedDescriptionMarkdown() const;

    const std::string &getId() const override { return id; }
    std::string getName() const override { return localizedName(); }
    std::optional<std::string> getDescription() const override { return localizedDescription(); }
};

} // namespace movara
