#pragma once

#include "models/json.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The one answer map of a questionnaire run: the flow and each of its pages hold this same object, so
/// every write is seen by all of them. A path names nested keys from the top ("schedule.duration" in QML); a
/// write creates the missing sections on its way and leaves every other key, known or not, as it is.
/// Editors outside a flow work on a deepCopy() and hand it back on save.
class QuestionnaireAnswerMap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a questionnaire flow hands its answer map to its pages")
    /// Counts the writes, so that a binding that reads answers is evaluated again after each one.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    using Path = std::vector<std::string>;

    /// The questions whose "schedule.duration" options differ in length.
    enum class Kind { Program, Handstand, Mobility };
    Q_ENUM(Kind)

    explicit QuestionnaireAnswerMap(Json answers = Json::object(), QObject *parent = nullptr);

    const Json &answers() const { return m_answers; }
    /// Replaces every answer, as a stored map is loaded; anything but an object starts an empty map.
    void setAnswers(Json answers);
    /// Changes the map in place, for readers that rewrite an older form (getEquipment); one change signal.
    void edit(const std::function<void(Json &answers)> &change);

    /// The value at the path; none when a key on the way is missing or holds no map.
    const Json *get(const Path &path) const;
    void set(const Path &path, Json value);
    /// In the list at the path: removes the value when it is there, else appends it (a new list when none).
    void toggle(const Path &path, const Json &value);
    void remove(const Path &path);
    /// A new map with the same answers that shares nothing with this one; owned by the caller (by the engine
    /// when QML asks for it).
    Q_INVOKABLE movara::QuestionnaireAnswerMap *deepCopy() const;

    /// The answer at a dotted path as a QML value; null when not answered.
    Q_INVOKABLE QVariant value(const QString &path) const;
    /// Writes a QML value; a whole number comes as an integer, as typed numbers and option indices are stored.
    Q_INVOKABLE void setValue(const QString &path, const QVariant &value);
    Q_INVOKABLE void toggleValue(const QString &path, const QVariant &value);
    Q_INVOKABLE void removeValue(const QString &path);
    /// The minutes of the stored workout duration option for the questions that wrote it; null when not answered.
    Q_INVOKABLE QVariant durationMinutes(movara::QuestionnaireAnswerMap::Kind kind) const;

    /// The map as JSON text, the form stored in the preferences and sent on.
    std::string toJsonText() const { return m_answers.dump(); }

    int revision() const { return m_revision; }

    static Path path(const QString &dotted);
    static Json fromVariant(const QVariant &value);
    static QVariant toVariant(const Json &value);

signals:
    void changed();

private:
    void notify();

    Json m_answers;
    int m_revision = 0;
};

} // namespace movara
