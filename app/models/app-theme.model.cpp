#include "models/app-theme.model.h"

namespace movara {

namespace {

AdaptiveColor reqColor(const Json &j, std::string_view key)
{
    const Json *object = json::optObject(j, key);
    if (!object)
        throw JsonTypeError(std::string(key), "required key is missing");
    return AdaptiveColor::fromJson(*object);
}

template <typename T> void replace(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

template <typename T> void replace(std::optional<T> &field, const std::optional<T> &value)
{
    if (value)
        field = value;
}

} // namespace

AppTheme AppTheme::fromJson(const Json &j)
{
    const std::string brightnessWire = json::reqString(j, "brightness");
    const auto brightness = enumFromWire(kBrightnessWire, brightnessWire);
    if (!brightness)
        throw JsonTypeError("brightness", "expected \"dark\" or \"light\", found \"" + brightnessWire + "\"");

    AppTheme theme{
        .brightness = *brightness,
        .allowThemeSelection = json::optBool(j, "allowThemeSelection").value_or(false),
        .background00 = reqColor(j, "background00"),
        .background05 = reqColor(j, "background05"),
        .background10 = reqColor(j, "background10"),
        .foreground = reqColor(j, "foreground"),
        .primaryAccent = reqColor(j, "primaryAccent"),
        .primaryAccentDark = reqColor(j, "primaryAccentDark"),
        .primaryAccentLight = reqColor(j, "primaryAccentLight"),
        .primaryText = json::optRecord<AdaptiveColor>(j, "primaryText"),
        .secondaryAccent = reqColor(j, "secondaryAccent"),
        .secondaryAccentLight = reqColor(j, "secondaryAccentLight"),
        .text = reqColor(j, "text"),
        .textAlpha = reqColor(j, "textAlpha"),
        .success = reqColor(j, "success"),
        .error = reqColor(j, "error"),
        .fontFamily = json::optString(j, "fontFamily"),
        .useFlatColors = json::optBool(j, "useFlatColors").value_or(false),
        .displayName = json::reqString(j, "displayName"),
        .appDescription = json::optString(j, "appDescription"),
        .icon = json::optString(j, "icon").value_or(kDefaultIcon),
        .logo = json::optString(j, "logo"),
        .iconDark = json::optString(j, "iconDark"),
        .logoDark = json::optString(j, "logoDark"),
        .homePageBanner = json::optString(j, "homePageBanner").value_or(kDefaultHomePageBanner),
        .contentPlaceholder = json::optString(j, "contentPlaceholder").value_or(kDefaultContentPlaceholder),
        .exerciseBanner = json::optString(j, "exerciseBanner").value_or(kDefaultExerciseBanner),
    };
    return theme;
}

Json AppTheme::toJson() const
{
    Json j = Json::object();
    j["brightness"] = enumToWire(kBrightnessWire, brightness);
    j["allowThemeSelection"] = allowThemeSelection;
    j["background00"] = background00.toJson();
    j["background05"] = background05.toJson();
    j["background10"] = background10.toJson();
    j["foreground"] = foreground.toJson();
    j["primaryAccent"] = primaryAccent.toJson();
    j["primaryAccentDark"] = primaryAccentDark.toJson();
    j["primaryAccentLight"] = primaryAccentLight.toJson();
    json::putRecord(j, "primaryText", primaryText);
    j["secondaryAccent"] = secondaryAccent.toJson();
    j["secondaryAccentLight"] = secondaryAccentLight.toJson();
    j["text"] = text.toJson();
    j["textAlpha"] = textAlpha.toJson();
    j["success"] = success.toJson();
    j["error"] = error.toJson();
    json::put(j, "fontFamily", fontFamily);
    j["useFlatColors"] = useFlatColors;
    j["displayName"] = displayName;
    json::put(j, "appDescription", appDescription);
    j["icon"] = icon;
    json::put(j, "logo", logo);
    json::put(j, "iconDark", iconDark);
    json::put(j, "logoDark", logoDark);
    j["homePageBanner"] = homePageBanner;
    j["contentPlaceholder"] = contentPlaceholder;
    j["exerciseBanner"] = exerciseBanner;
    return j;
}

AppTheme AppTheme::copyWith(std::string newDisplayName, const Changes &changes) const
{
    AppTheme copy = *this;
    copy.displayName = std::move(newDisplayName);
    replace(copy.brightness, changes.brightness);
    replace(copy.background00, changes.background00);
    replace(copy.background05, changes.background05);
    replace(copy.background10, changes.background10);
    replace(copy.foreground, changes.foreground);
    replace(copy.primaryAccent, changes.primaryAccent);
    replace(copy.primaryAccentDark, changes.primaryAccentDark);
    replace(copy.primaryAccentLight, changes.primaryAccentLight);
    replace(copy.primaryText, changes.primaryText);
    replace(copy.secondaryAccent, changes.secondaryAccent);
    replace(copy.secondaryAccentLight, changes.secondaryAccentLight);
    replace(copy.icon, changes.icon);
    replace(copy.logo, changes.logo);
    replace(copy.iconDark, changes.iconDark);
    replace(copy.logoDark, changes.logoDark);
    replace(copy.homePageBanner, changes.homePageBanner);
    replace(copy.contentPlaceholder, changes.contentPlaceholder);
    replace(copy.exerciseBanner, changes.exerciseBanner);
    replace(copy.useFlatColors, changes.useFlatColors);
    return copy;
}

} // namespace movara
