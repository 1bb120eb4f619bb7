#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>

namespace movara {

class EditExercisePresetPageViewModel;
class ExercisePreset;

/// The preset editor over a store of its own, for looking at the page without walking the App to it: a new
/// preset, or with `sample` a weighted preset with progressions, common mistakes and equipment, its cards
/// open.
class EditExercisePresetGalleryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/edit-exercise-preset-page/edit-exercise-preset-page.view-model.h")
    Q_PROPERTY(bool sample READ sample WRITE setSample NOTIFY pageChanged)
    Q_PROPERTY(movara::EditExercisePresetPageViewModel *page READ page NOTIFY pageChanged)
public:
    explicit EditExercisePresetGalleryViewModel(QObject *parent = nullptr);
    ~EditExercisePresetGalleryViewModel() override;

    bool sample() const { return m_sample; }
    void setSample(bool sample);
    EditExercisePresetPageViewModel *page() const;

signals:
    void pageChanged();

private:
    void rebuild();

    bool m_sample = false;
    std::map<std::string, ExercisePreset> *m_store;
    QPointer<EditExercisePresetPageViewModel> m_page;
};

} // namespace movara
