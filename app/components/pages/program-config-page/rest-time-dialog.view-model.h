#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

class Texts;

/// What the opener of the rest time dialog gives it.
struct RestTimeDialogArgs {
    /// Seconds to start from; a negative rest (rest as needed) is kept until a step changes it.
    qint64 initialRest = 0;
    /// Whether the box asking to keep the rest for later workouts is offered.
    bool showSaveOption = false;
    /// The program ability of the exercise, which words the box; absent or empty for none.
    std::optional<QString> abilityName;
};

/// The rest time dialog's working state: the rest, the field's text and the keep-for-later box. Every
/// step and every edit of the field is decided here; the view only binds and forwards.
class RestTimeDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the opener of the rest time dialog")
    Q_PROPERTY(qint64 rest READ rest NOTIFY restChanged)
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY fieldTextChanged)
    Q_PROPERTY(bool saveForFutureWorkouts READ saveForFutureWorkouts NOTIFY saveForFutureWorkoutsChanged)
    Q_PROPERTY(bool showSaveOption READ showSaveOption CONSTANT)
    Q_PROPERTY(QString optionTitle READ optionTitle CONSTANT)
    Q_PROPERTY(QString optionSubtitle READ optionSubtitle CONSTANT)
public:
    /// The rest that an empty or unreadable field stands for.
    static constexpr qint64 kFallbackRest = 60;
    static constexpr qint64 kStep = 10;

    RestTimeDialogViewModel(const RestTimeDialogArgs &args, Texts &texts, QObject *parent = nullptr);

    qint64 rest() const { return m_rest; }
    QString fieldText() const { return m_fieldText; }
    bool saveForFutureWorkouts() const { return m_saveForFutureWorkouts; }
    bool showSaveOption() const { return m_showSaveOption; }
    /// The box's wording: with an ability, one title naming it in lower case; without, a title and subtitle.
    QString optionTitle() const { return m_optionTitle; }
    QString optionSubtitle() const { return m_optionSubtitle; }

    /// The field's text as the user left it: only its digits are kept, and the rest follows.
    Q_INVOKABLE void editText(const QString &text);
    /// Ten seconds less, only from 10 up, so that a step never goes below zero.
    Q_INVOKABLE void stepDown();
    /// Ten seconds more, without an upper limit.
    Q_INVOKABLE void stepUp();
    Q_INVOKABLE void setSaveForFutureWorkouts(bool save);

signals:
    void restChanged();
    void fieldTextChanged();
    void saveForFutureWorkoutsChanged();

private:
    void setRest(qint64 rest);
    void showRest();

    qint64 m_rest;
    QString m_fieldText;
    bool m_saveForFutureWorkouts = true;
    bool m_showSaveOption;
    QString m_optionTitle;
    QString m_optionSubtitle;
};

} // namespace movara
