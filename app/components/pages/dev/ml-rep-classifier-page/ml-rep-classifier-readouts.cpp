#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-readouts.h"

#include <cmath>
#include <cstdio>

namespace movara {

namespace {

std::string textArgument(const FeatureRecipe &recipe, const char *name)
{
    const auto found = recipe.args.find(name);
    return found != recipe.args.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool isRatioFeature(const std::string &id)
{
    return id == "distance_ratio" || id == "signed_projection";
}

} // namespace

std::string shortRecipeLabel(const FeatureRecipe &recipe)
{
    if (recipe.id == "angle_at") {
        const std::string vertex = textArgument(recipe, "b");
        return vertex.empty() ? recipe.id : vertex;
    }
    if (isRatioFeature(recipe.id)) {
        const std::string numerator = textArgument(recipe, "num_to");
        const std::string denominator = textArgument(recipe, "den_to");
        return numerator.empty() || denominator.empty() ? recipe.id : numerator + "/" + denominator;
    }
    return recipe.id;
}

std::string ticksText(int64_t ticks, int64_t windowFrames)
{
    if (ticks < windowFrames)
        return std::to_string(ticks) + "/" + std::to_string(windowFrames);
    return std::to_string(ticks);
}

bool isSlowFrameRate(double fps)
{
    return fps > 0 && fps < 25;
}

std::string featureValueText(const FeatureRecipe &recipe, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, isRatioFeature(recipe.id) ? "%.2f" : "%.0f", value);
    return text;
}

std::vector<ExerciseMenuEntry> exerciseMenu(const std::vector<MlRepModelSpec> &entries, const MlRepModelSpec *inUse)
{
    const std::string inUseKey = inUse ? inUse->cacheKey() : std::string();
    std::vector<ExerciseMenuEntry> menu;
    menu.reserve(entries.size());
    for (const MlRepModelSpec &spec : entries) {
        menu.push_back({spec.label + (spec.modelSource == ModelSource::network ? " ⟂" : ""),
                        inUse && spec.cacheKey() == inUseKey});
    }
    return menu;
}

} // namespace movara
