#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

namespace movara {

class ExercisePreset;

/// The equipment a preset requires, as chips, and the dialog of the fixed equipment list in five
/// categories. The working list is the preset's taken when the input is made; every tap in the dialog
/// changes it and writes it to the preset at once, so closing the dialog undoes nothing.
class EquipmentSelectionInputViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise information card.")
    Q_PROPERTY(bool isProgression READ isProgression CONSTANT)
    /// [{name, label}] in list order.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogOpenChanged)
    /// [{title, tiles: [{name, label, selected}]}].
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QString selectedCountText READ selectedCountText NOTIFY changed)
public:
    struct Category {
        const char *titleKey;
        std::vector<std::string> names;
    };
    /// The dialog's categories in display order; the same for every edition.
    static const std::vector<Category> &fixedCategories();

    EquipmentSelectionInputViewModel(std::shared_ptr<ExercisePreset> preset, bool isProgression, QObject *parent = nullptr);

    bool isProgression() const { return m_isProgression; }
    QVariantList chips() const;
    bool isEmpty() const { return m_working.empty(); }
    bool dialogOpen() const { return m_dialogOpen; }
    QVariantList categories() const;
    QString selectedCountText() const;
    const std::vector<std::string> &working() const { return m_working; }

    Q_INVOKABLE void openDialog();
    /// The close button; the taps made stay.
    Q_INVOKABLE void closeDialog();
    /// "Done": the working list becomes the preset's.
    Q_INVOKABLE void done();
    Q_INVOKABLE void toggle(const QString &name);

signals:
    void changed();
    void dialogOpenChanged();

private:
    void setDialogOpen(bool open);

    std::shared_ptr<ExercisePreset> m_preset;
    bool m_isProgression;
    std::vector<std::string> m_working;
    bool m_dialogOpen = false;
};

} // namespace movara
