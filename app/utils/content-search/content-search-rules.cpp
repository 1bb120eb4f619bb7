#include "utils/content-search/content-search-rules.h"

#include <QString>

#include <algorithm>
#include <array>

namespace movara::contentSearch {

namespace {

struct CreateSuggestion {
    const char *id;
    const char *title;
    const char *subtitle;
    /// The subtitle in the full list, where it differs.
    const char *listedSubtitle;
    ContentType type;
    std::vector<const char *> keywords;
    bool coachOnly;
};

const std::vector<CreateSuggestion> &createSuggestions()
{
    static const std::vector<CreateSuggestion> suggestions = {
        {"create-routine", "Create new routine", "Start building a new workout routine", nullptr,
         ContentType::createRoutine, {"routine", "workout", "exercise routine"}, false},
        {"create-program", "Create new program", "Design a new training program", nullptr, ContentType::createProgram,
         {"program", "training program"}, false},
        {"create-schedule", "Create new schedule", "Plan a new workout schedule", nullptr, ContentType::createSchedule,
         {"schedule", "plan", "calendar"}, false},
        {"create-preset", "Create new exercise", "Add a new exercise to your library", nullptr,
         ContentType::createPreset, {"preset", "exercise preset", "exercise", "movement"}, false},
        {"create-exercise", "Create new exercise preset", "Add a new exercise preset", "Create new exercise preset",
         ContentType::createExercise, {"exercise", "exercise preset", "preset"}, false},
        {"create-client", "Invite new client", "Send an invitation to a new client", nullptr, ContentType::createClient,
         {"client", "user", "member", "invite", "person"}, true},
        {"create-prescription", "Create new prescription", "Define a new exercise prescription", nullptr,
         ContentType::createPrescription, {"prescription", "behavior", "rep range", "sets"}, false},
        {"create-tutor", "Create new lecture", "Design a new training course", nullptr, ContentType::createTutor,
         {"lecture", "tutor", "training", "course"}, false},
        {"create-assessment-form", "Create new assessment form", "Create a client onboarding questionnaire", nullptr,
         ContentType::createAssessmentForm, {"assessment", "form", "questionnaire", "survey", "onboarding"}, true},
    };
    return suggestions;
}

bool containsAny(const std::string &text, const std::vector<const char *> &words)
{
    return std::any_of(words.begin(), words.end(), [&](const char *word) { return text.find(word) != std::string::npos; });
}

} // namespace

std::string normalize(const std::string &text)
{
    QString out;
    for (const QChar c : QString::fromStdString(text))
        if (!c.isSpace() && c != u'-')
            out += c;
    return out.toStdString();
}

std::string lowerCased(const std::string &text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

bool matches(const std::string &text, const std::string &normalizedQuery)
{
    return normalize(lowerCased(text)).find(normalizedQuery) != std::string::npos;
}

std::vector<TaggableContent> creationSuggestions(const std::string &lowerQuery, bool isCoach)
{
    static const std::vector<const char *> kActionWords = {"new", "create", "add", "make", "invite"};
    const bool everything = lowerQuery.empty() || containsAny(lowerQuery, kActionWords);
    std::vector<TaggableContent> out;
    for (const auto &suggestion : createSuggestions()) {
        if (suggestion.coachOnly && !isCoach)
            continue;
        if (!everything && !containsAny(lowerQuery, suggestion.keywords))
            continue;
        const char *subtitle = everything && suggestion.listedSubtitle ? suggestion.listedSubtitle : suggestion.subtitle;
        out.push_back({suggestion.id, suggestion.title, subtitle, suggestion.type, {}});
    }
    return out;
}

std::vector<TaggableContent> ranked(std::vector<TaggableContent> items, const std::string &normalizedQuery)
{
    const auto rank = [&](const TaggableContent &item) {
        if (item.isCreateAction())
            return 0;
        return normalize(lowerCased(item.title)) == normalizedQuery ? 1 : 2;
    };
    std::stable_sort(items.begin(), items.end(), [&](const TaggableContent &a, const TaggableContent &b) {
        const int rankA = rank(a);
        const int rankB = rank(b);
        if (rankA != rankB)
            return rankA < rankB;
        // Two create actions compare equal; other items by their lower-cased titles, code unit by code unit.
        return rankA != 0 && QString::fromStdString(a.title).toLower() < QString::fromStdString(b.title).toLower();
    });
    if (items.size() > static_cast<size_t>(kMaxResults))
        items.resize(kMaxResults);
    return items;
}

} // namespace movara::contentSearch
