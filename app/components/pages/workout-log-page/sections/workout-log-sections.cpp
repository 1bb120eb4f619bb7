#include "components/pages/workout-log-page/sections/workout-log-sections.h"

#include "models/services/model-services.h"

#include <QJsonDocument>
#include <QJSValue>
#include <QJsonObject>

namespace movara {

namespace {

template <typename Record> std::optional<Record> workoutLogRecordFromVariant(const QVariant &value, const char *what)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    try {
        return Record::fromJson(jsonFromVariant(value));
    } catch (const std::exception &e) {
        services::logWarning(std::string("The workout log got no ") + what + ": " + e.what());
        return std::nullopt;
    }
}

} // namespace

Json jsonFromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return Json();
    const QVariant unwrapped = value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    const QByteArray bytes = QJsonDocument::fromVariant(QVariantList{unwrapped}).toJson(QJsonDocument::Compact);
    return Json::parse(bytes.toStdString()).at(0);
}

std::optional<Workout> workoutFromVariant(const QVariant &workoutJson)
{
    return workoutLogRecordFromVariant<Workout>(workoutJson, "workout");
}

std::optional<WorkoutThread> workoutThreadFromVariant(const QVariant &threadJson)
{
    return workoutLogRecordFromVariant<WorkoutThread>(threadJson, "workout thread");
}

} // namespace movara
