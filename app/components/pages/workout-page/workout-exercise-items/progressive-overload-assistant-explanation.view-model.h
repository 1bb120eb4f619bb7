#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
struct User;

/// Opens the profile editor of the workout's user; settles when the editor was closed.
using ProfileEditorOpener = std::function<QFuture<void>()>;

/// The sheet behind a hint's "Learn more...": the recommendation and the prescription, the profile a first
/// lift is estimated from, the common questions for this kind of exercise, and the assistant's two switches.
/// Read from the player each time it announces a change, so a recalculation shows at once.
class ProgressiveOverloadAssistantExplanationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a set row")
    Q_PROPERTY(QString recommendation READ recommendation NOTIFY changed)
    /// "Prescription: ..."; empty without one.
    Q_PROPERTY(QString prescription READ prescription NOTIFY changed)
    Q_PROPERTY(bool showsFirstLift READ showsFirstLift NOTIFY changed)
    Q_PROPERTY(QString profileLine READ profileLine NOTIFY changed)
    Q_PROPERTY(bool showsWarning READ showsWarning NOTIFY changed)
    /// Maps of question and answer.
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)
    Q_PROPERTY(bool autoFill READ autoFill NOTIFY changed)
    Q_PROPERTY(bool showAssistant READ showAssistant NOTIFY changed)
    /// The first-lift card offers "Edit Profile" only when an editor can be opened and the workout is the
    /// signed-in user's own: the editor edits the signed-in user.
    Q_PROPERTY(bool canEditProfile READ canEditProfile NOTIFY changed)
public:
    ProgressiveOverloadAssistantExplanationViewModel(BaseExercisePlayer &player, AppSettings &settings, int64_t setIndex,
                                                     ProfileEditorOpener openProfileEditor = {},
                                                     QObject *parent = nullptr);

    QString recommendation() const;
    QString prescription() const;
    bool showsFirstLift() const;
    QString profileLine() const;
    bool showsWarning() const;
    QVariantList questions() const;
    bool autoFill() const;
    bool showAssistant() const;
    bool canEditProfile() const;

    Q_INVOKABLE void setAutoFill(bool on);
    Q_INVOKABLE void setShowAssistant(bool on);
    /// After the profile was edited: the assistant takes the profile's values and recomputes.
    Q_INVOKABLE void syncFromProfile();
    /// "Edit Profile": the profile editor; once it closes, the assistant takes the edited values and recomputes.
    Q_INVOKABLE void editProfile();

    /// "beginner", "intermediate", "advanced" or "elite" by the profile's level; "beginner" when unknown.
    static const char *experienceLevelOf(const std::optional<User> &user);

signals:
    void changed();

private:
    std::optional<User> workoutUser() const;
    bool isOwnWorkout() const;
    void afterSettingChanged();

    QPointer<BaseExercisePlayer> m_player;
    AppSettings &m_settings;
    int64_t m_setIndex;
    ProfileEditorOpener m_openProfileEditor;
};

} // namespace movara
