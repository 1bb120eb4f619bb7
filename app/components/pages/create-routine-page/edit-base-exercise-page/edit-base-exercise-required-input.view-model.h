#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class ExercisePreset;
class SingleFileInputViewModel;

/// The top block of the base exercise editor: the exercise's name (the only field whose validation gates
/// saving), its internal template name in template mode, the preset the exercise uses with the action to
/// choose or change it, and its media. Every field writes into the exercise at once; `rebuild` puts the
/// exercise's current values back into the fields, the localised name among them.
class EditBaseExerciseRequiredInputViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the base exercise editor.")
    Q_MOC_INCLUDE("components/shared/media/single-file-input.view-model.h")
    Q_PROPERTY(QString name READ name NOTIFY rebuilt)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(bool showInternalTemplateTitle READ showInternalTemplateTitle CONSTANT)
    Q_PROPERTY(QString internalTemplateTitle READ internalTemplateTitle NOTIFY rebuilt)
    Q_PROPERTY(bool showPresetRow READ showPresetRow NOTIFY rebuilt)
    Q_PROPERTY(bool presetLoading READ presetLoading NOTIFY presetChanged)
    Q_PROPERTY(bool hasPreset READ hasPreset NOTIFY presetChanged)
    /// "Selected exercise" above this, or "No exercise selected" alone.
    Q_PROPERTY(QString presetText READ presetText NOTIFY presetChanged)
    Q_PROPERTY(QString switchText READ switchText NOTIFY presetChanged)
    Q_PROPERTY(QString switchIcon READ switchIcon NOTIFY presetChanged)
    Q_PROPERTY(movara::SingleFileInputViewModel *media READ media CONSTANT)
public:
    struct Services {
        /// The cached preset by id, loaded when missing; null when there is none.
        std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
        /// Calls back on every change of the preset cache while the context lives.
        std::function<void(QObject *context, std::function<void()> changed)> followPresets;
        /// The page's preset switch.
        std::function<void()> switchPreset;
    };

    EditBaseExerciseRequiredInputViewModel(std::shared_ptr<ExercisePreset> exercise, bool showInternalTemplateTitle,
                                           Services services, QObject *parent = nullptr);
    ~EditBaseExerciseRequiredInputViewModel() override;

    QString name() const { return m_name; }
    QString nameError() const { return m_nameError; }
    bool showInternalTemplateTitle() const;
    QString internalTemplateTitle() const { return m_internalTemplateTitle; }
    bool showPresetRow() const;
    bool presetLoading() const { return m_presetLoading; }
    bool hasPreset() const { return m_presetName.has_value(); }
    QString presetText() const;
    QString switchText() const;
    QString switchIcon() const;
    SingleFileInputViewModel *media() const { return m_media; }

    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void setInternalTemplateTitle(const QString &title);
    Q_INVOKABLE void switchPreset();
    /// The page's Save: false (and the name's error shown) for an empty name; blanks count as a name.
    Q_INVOKABLE bool validate();
    /// The page rebuilt the block (after a preset switch or a flag change): the fields show the exercise anew.
    Q_INVOKABLE void rebuild();

signals:
    void rebuilt();
    void nameErrorChanged();
    void presetChanged();

private:
    void loadPreset();

    std::shared_ptr<ExercisePreset> m_exercise;
    bool m_showInternalTemplateTitle;
    Services m_services;
    QString m_name;
    QString m_internalTemplateTitle;
    QString m_nameError;
    bool m_presetLoading = false;
    /// The preset's shown name; an empty one while it has none.
    std::optional<QString> m_presetName;
    uint64_t m_request = 0;
    SingleFileInputViewModel *m_media;
};

} // namespace movara
