#include "components/shared/anatomy-drawings/anatomy-documents.singleton.h"

#include "blocs/auth.state.h"
#include "components/shared/anatomy-drawings/anatomy-svgs.h"
#include "components/shared/anatomy-drawings/exercise-preset-tags.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "i18n/translations.generated.h"

#include <QDebug>

namespace movara::anatomy {

QString AnatomyDocuments::fullBody(bool back, const QStringList &primary, const QStringList &secondary,
                                   const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                   bool female, bool dark) const
{
    const MuscleGroupColors colors({primary, secondary, primaryStretched, secondaryStretched},
                                   dark ? Brightness::dark : Brightness::light);
    return back ? getSvgStringBack(colors, female) : getSvgStringFront(colors, female);
}

QString AnatomyDocuments::closeUp(const QString &view, const QStringList &primary, const QStringList &secondary,
                                  const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                  bool female, bool dark) const
{
    const MuscleGroupColors colors({primary, secondary, primaryStretched, secondaryStretched},
                                   dark ? Brightness::dark : Brightness::light);
    return getSvgForView(view, colors, female);
}

QVariantList AnatomyDocuments::detailCards(const QStringList &primary, const QStringList &secondary,
                                           const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                           bool female, bool dark) const
{
    return anatomyDetailCards({primary, secondary, primaryStretched, secondaryStretched}, female, dark);
}

QVariantList anatomyDetailCards(const MuscleGroupLists &lists, bool female, bool dark)
{
    const MuscleGroupColors colors(lists, dark ? Brightness::dark : Brightness::light);
    QVariantList cards;
    const QStringList views = getRelevantView(lists, [](const QString &line) { qInfo().noquote() << line; });
    for (const QString &view : views) {
        QVariantList muscles;
        for (const QString &name : regionMuscleList(view, lists))
            muscles.append(QVariantMap{{QStringLiteral("text"), anatomyMuscleChips({name}, {}, true).front().text},
                                       {QStringLiteral("color"), colors.getMuscleColor({name})}});
        cards.append(QVariantMap{{QStringLiteral("view"), view},
                                 {QStringLiteral("document"), getSvgForView(view, colors, female)},
                                 {QStringLiteral("muscles"), muscles}});
    }
    return cards;
}

QStringList AnatomyDocuments::detailDocuments(const QStringList &primary, const QStringList &secondary,
                                             const QStringList &primaryStretched, const QStringList &secondaryStretched,
                                             bool female, bool dark) const
{
    const MuscleGroupLists lists{primary, secondary, primaryStretched, secondaryStretched};
    const MuscleGroupColors colors(lists, dark ? Brightness::dark : Brightness::light);
    QStringList documents;
    for (const QString &view : getRelevantView(lists, [](const QString &line) { qInfo().noquote() << line; }))
        documents << getSvgForView(view, colors, female);
    return documents;
}

double AnatomyDocuments::drawingHeight(bool back, bool female, double width) const
{
    // The pages of the drawings, in millimetres.
    const double ratio = back ? (female ? 533.0 / 244 : 285.0 / 150) : (female ? 537.0 / 257 : 240.0 / 125);
    return width * ratio;
}

QVariantList AnatomyDocuments::legendColors(bool dark) const
{
    // Each colour is the figure's own for a muscle listed alone at that level.
    const auto colorOf = [dark](MuscleGroupLists lists) {
        return QVariant::fromValue(MuscleGroupColors(std::move(lists), dark ? Brightness::dark : Brightness::light)
                                       .getMuscleColor({QStringLiteral("Lat")}));
    };
    const QStringList lat{QStringLiteral("Lat")};
    return {colorOf({lat, {}, {}, {}}), colorOf({{}, lat, {}, {}}), colorOf({{}, {}, lat, {}}), colorOf({{}, {}, {}, lat})};
}

std::vector<AnatomyMuscleChip> anatomyMuscleChips(const QStringList &primary, const QStringList &secondary,
                                                  bool translated)
{
    const auto displayed = [translated](const QString &name) {
        if (translated)
            for (const auto &[stored, display] : currentTree().constants()->muscleGroups())
                if (stored == name)
                    return display;
        return name;
    };
    std::vector<AnatomyMuscleChip> chips;
    QStringList seen;
    for (const QStringList *list : {&primary, &secondary})
        for (const QString &name : *list) {
            if (seen.contains(name))
                continue;
            seen.append(name);
            chips.push_back({displayed(name), primary.contains(name)});
        }
    return chips;
}

QVariantList AnatomyDocuments::muscleChips(const QStringList &primary, const QStringList &secondary, bool translated) const
{
    QVariantList chips;
    for (const AnatomyMuscleChip &chip : anatomyMuscleChips(primary, secondary, translated))
        chips.append(QVariantMap{{QStringLiteral("text"), chip.text}, {QStringLiteral("primary"), chip.primary}});
    return chips;
}

QVariantMap AnatomyDocuments::presetTags(const QString &presetJson) const
{
    ExercisePreset record;
    try {
        Json json = Json::parse(presetJson.toStdString());
        if (!json.is_object())
            return {};
        // The tags read only the lists and flags: a preset put together in a view, without the id and name
        // that stored ones always carry, still shows them.
        for (const char *key : {"id", "name"})
            if (!json.contains(key))
                json[key] = "";
        record = ExercisePreset::fromJson(json);
    } catch (const std::exception &) {
        return {};
    }
    const ExercisePresetTagItems items = exercisePresetTagItems(record);
    const auto listOf = [](const std::optional<std::vector<std::string>> &list) {
        QStringList names;
        for (const std::string &name : list.value_or(std::vector<std::string>{}))
            names << QString::fromStdString(name);
        return names;
    };
    return {{QStringLiteral("showMuscleFigure"), items.showMuscleFigure},
            {QStringLiteral("primary"), listOf(record.muscleGroups)},
            {QStringLiteral("secondary"), listOf(record.secondaryMuscleGroups)},
            {QStringLiteral("primaryStretched"), listOf(record.primaryStretchedMuscleGroups)},
            {QStringLiteral("secondaryStretched"), listOf(record.secondaryStretchedMuscleGroups)},
            {QStringLiteral("chips"), items.equipment + items.abilities + items.fallback}};
}

bool AnatomyDocuments::useFemaleAssets(const QVariant &femaleOverride) const
{
    const std::optional<bool> given =
        femaleOverride.isValid() && !femaleOverride.isNull() ? std::optional(femaleOverride.toBool()) : std::nullopt;
    const AuthState *auth = AuthState::Instance::find();
    const bool signedIn = auth && auth->user();
    return anatomy::useFemaleAssets(given, signedIn, signedIn ? auth->user()->gender : std::nullopt);
}

} // namespace movara::anatomy
