#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AbilityConfigGroup;
class ConfigListCardsModel;
class DialogStack;
class ExercisePreset;
class PresetState;
class ProgramConfig;
class SequentialSchedule;
class SnackbarHost;
class Texts;

/// What a configuration list page reaches beyond the records it edits.
struct AbilityConfigListServices {
    PresetState *presets = nullptr;
    std::function<QFuture<std::optional<ExercisePreset>>()> openExerciseLibrary;
    std::function<QFuture<std::shared_ptr<SequentialSchedule>>()> getPersonalProgram;
};

/// The muscle lists a card's figure shows. Cards of the same lists share one, so that a view handed another
/// card of the same muscles keeps the figure it has drawn rather than making it again. Its properties, as the
/// card's, are final: the QML compiler of Qt 6.4 compiles a card's bindings to them only then, where it would
/// otherwise leave them to the interpreter in case a derived type shadowed them.
class ConfigCardFigure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its configuration list page")
    Q_PROPERTY(QStringList primaryMuscleGroups READ primaryMuscleGroups CONSTANT FINAL)
    Q_PROPERTY(QStringList secondaryMuscleGroups READ secondaryMuscleGroups CONSTANT FINAL)
    Q_PROPERTY(QStringList primaryStretchedMuscleGroups READ primaryStretchedMuscleGroups CONSTANT FINAL)
    Q_PROPERTY(QStringList secondaryStretchedMuscleGroups READ secondaryStretchedMuscleGroups CONSTANT FINAL)
public:
    ConfigCardFigure(const QStringList (&muscles)[4], QObject *parent);

    QStringList primaryMuscleGroups() const { return m_muscles[0]; }
    QStringList secondaryMuscleGroups() const { return m_muscles[1]; }
    QStringList primaryStretchedMuscleGroups() const { return m_muscles[2]; }
    QStringList secondaryStretchedMuscleGroups() const { return m_muscles[3]; }
    bool shows(const QStringList (&muscles)[4]) const;

private:
    QStringList m_muscles[4];
};

/// One card of a configuration list page: a category with its volume part, or an ability with the editors of
/// its settings card.
class ConfigListCardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its configuration list page")
    Q_PROPERTY(bool isCategory READ isCategory CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(bool hasMuscles READ hasMuscles CONSTANT FINAL)
    /// The card's muscle lists, as the figure that cards of the same muscles share.
    Q_PROPERTY(movara::ConfigCardFigure *figure READ figure CONSTANT FINAL)
    Q_PROPERTY(int figureSize READ figureSize CONSTANT FINAL)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(bool noConfig READ noConfig CONSTANT FINAL)
    Q_PROPERTY(bool excluded READ excluded NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSlider READ hasSlider CONSTANT FINAL)
    Q_PROPERTY(double sliderMaximum READ sliderMaximum NOTIFY changed FINAL)
    Q_PROPERTY(double sliderStep READ sliderStep NOTIFY changed FINAL)
    Q_PROPERTY(double sliderValue READ sliderValue NOTIFY changed FINAL)
    Q_PROPERTY(QString sliderLabel READ sliderLabel NOTIFY changed FINAL)
    Q_PROPERTY(QObject *volume READ volume CONSTANT FINAL)
    Q_PROPERTY(QObject *prescription READ prescription CONSTANT FINAL)
    Q_PROPERTY(QObject *selection READ selection CONSTANT FINAL)
    Q_PROPERTY(QObject *inclusion READ inclusion CONSTANT FINAL)
    Q_PROPERTY(QList<QObject *> volumes READ volumes CONSTANT FINAL)
    Q_PROPERTY(QList<QObject *> prescriptions READ prescriptions CONSTANT FINAL)
    Q_PROPERTY(QList<QObject *> exerciseSelections READ exerciseSelections CONSTANT FINAL)
public:
    explicit ConfigListCardViewModel(bool isCategory, QObject *parent = nullptr);

    bool isCategory() const { return m_isCategory; }
    QString title() const;
    QString description() const;
    bool hasMuscles() const;
    ConfigCardFigure *figure() const { return m_figure; }
    int figureSize() const { return m_figureSize; }
    QStringList lines() const { return m_lines; }
    QString countText() const { return m_countText; }
    bool noConfig() const { return m_noConfig; }
    bool excluded() const;
    bool hasSlider() const { return bool(m_slider); }
    double sliderMaximum() const;
    double sliderStep() const;
    double sliderValue() const;
    QString sliderLabel() const;
    // The editors, made on the first read.
    QObject *volume() const { return made(m_volume); }
    QObject *prescription() const { return made(m_prescription); }
    QObject *selection() const { return made(m_selection); }
    QObject *inclusion() const { return made(m_inclusion); }
    QList<QObject *> volumes() const { return made(m_volumes); }
    QList<QObject *> prescriptions() const { return made(m_prescriptions); }
    QList<QObject *> exerciseSelections() const { return made(m_exerciseSelections); }

    /// Starting a drag takes the category's total; the dragged value stays on this card only.
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void drag(double value);
    Q_INVOKABLE void endDrag();
    Q_INVOKABLE void toggleExpanded();
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed FINAL)
    bool expanded() const { return m_expanded; }

    /// Reads the records again.
    void refresh();
    /// Whether a view made for this card shows the other one with the same parts: the same kind of card
    /// with as many sections of each editor.
    bool hasSectionsOf(const ConfigListCardViewModel &other) const;

    /// The editors a card has and, for each list of them, which are open.
    struct Sections {
        bool volume = false;
        bool prescription = false;
        bool selection = false;
        bool inclusion = false;
        std::vector<bool> volumes;
        std::vector<bool> prescriptions;
        std::vector<bool> exerciseSelections;
        bool operator==(const Sections &) const = default;
    };
    /// The card's sections: those of its editors, or those planned for editors not made yet.
    Sections sections() const;

    // Filled by the page that makes the card.
    std::string key;
    QString m_title;
    QString m_description;
    /// The primary, secondary, primary stretched and secondary stretched muscle groups.
    QStringList m_muscles[4];
    /// Set by the page once every card's muscles are known.
    ConfigCardFigure *m_figure = nullptr;
    int m_figureSize = 100;
    QStringList m_lines;
    QString m_countText;
    bool m_noConfig = false;
    QObject *m_volume = nullptr;
    QObject *m_prescription = nullptr;
    QObject *m_selection = nullptr;
    QObject *m_inclusion = nullptr;
    QList<QObject *> m_volumes;
    QList<QObject *> m_prescriptions;
    QList<QObject *> m_exerciseSelections;
    /// The category total and maximum that the phase page's slider shows.
    struct Slider {
        std::function<int64_t()> total;
        std::function<int64_t()> maximum;
    };
    std::optional<Slider> m_slider;
    std::function<void(ConfigListCardViewModel &)> texts;
    /// Fills the title and the description the first time either is read: the rest of a page's cards never
    /// show them unless a query or a scroll shows the cards.
    std::function<void(ConfigListCardViewModel &)> makeTexts;
    /// Fills the editor members the first time one is read: a page shows a few of its cards, and the rest
    /// never need editors unless a query or a scroll shows them.
    std::function<void(ConfigListCardViewModel &)> makeEditors;
    /// The sections that `makeEditors` makes, known before it runs, so that a query can match a card with a
    /// view without making the card's editors.
    std::optional<Sections> plannedSections;
    std::function<void()> onRebuild;

signals:
    void changed();

private:
    using Maker = std::function<void(ConfigListCardViewModel &)> ConfigListCardViewModel::*;
    /// Runs the maker once; the members it fills read as constant from then on.
    void runOnce(Maker maker) const;
    void ensureEditors() const { runOnce(&ConfigListCardViewModel::makeEditors); }
    template <typename Editors> const Editors &made(const Editors &editors) const
    {
        ensureEditors();
        return editors;
    }
    /// The planned sections, or those of the editors written to `scratch`.
    const Sections &sectionsIn(Sections &scratch) const;

    bool m_isCategory;
    bool m_expanded = false;
    std::optional<double> m_dragged;
};

/// One of the three configuration list pages: a phase's group, every phase's group at once, or a program
/// configuration with its schedule. The page edits a deep copy and hands it to the opener's save callback.
class AbilityConfigListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its opener")
    Q_MOC_INCLUDE("components/shared/dialogs/dialog-stack.h")
    Q_MOC_INCLUDE("components/shared/feedback/snackbar-host.h")
    Q_MOC_INCLUDE("components/pages/ability-config-page/config-list-cards.list-model.h")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY searchChanged)
    /// Told apart from the search mode: each typed key changes the query, and what the mode places stays.
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(QString foundText READ foundText NOTIFY itemsChanged)
    Q_PROPERTY(int currentCategory READ currentCategory NOTIFY currentCategoryChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QList<QObject *> items READ items NOTIFY itemsChanged)
    /// The shown cards as the list's model: a query keeps the cards of the rows that stay.
    Q_PROPERTY(movara::ConfigListCardsModel *cards READ cards CONSTANT)
    Q_PROPERTY(QStringList menuEntries READ menuEntries CONSTANT)
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
public:
    enum class Kind { Phase, Combined, Program };
    Q_ENUM(Kind)
    using GroupSave = std::function<QFuture<void>(const AbilityConfigGroup &, const std::vector<std::string> &)>;
    using GroupsSave =
        std::function<QFuture<void>(const std::vector<AbilityConfigGroup> &, const std::vector<std::string> &)>;
    using ProgramSave = std::function<QFuture<void>(const ProgramConfig &, const std::vector<std::string> &)>;

    /// The caller's records are sorted in place on opening; the page edits copies of them. The program page
    /// reads the schedule while it is open, as it makes the editors of the cards it shows.
    AbilityConfigListViewModel(AbilityConfigGroup &group, GroupSave save, std::vector<std::string> equipment,
                               std::optional<std::string> focusKey, AbilityConfigListServices services,
                               Texts &texts, QObject *parent = nullptr);
    AbilityConfigListViewModel(std::vector<AbilityConfigGroup> &groups, GroupsSave save,
                               std::vector<std::string> equipment, std::optional<std::string> focusKey,
                               AbilityConfigListServices services, Texts &texts, QObject *parent = nullptr);
    AbilityConfigListViewModel(ProgramConfig &config, const SequentialSchedule &schedule, ProgramSave save,
                               std::vector<std::string> equipment, std::optional<std::string> focusKey,
                               AbilityConfigListServices services, Texts &texts, QObject *parent = nullptr);
    ~AbilityConfigListViewModel() override;

    Kind kind() const { return m_kind; }
    QString title() const;
    QString subtitle() const;
    bool searchMode() const { return m_searchMode; }
    QString query() const { return m_query; }
    QString foundText() const;
    int currentCategory() const { return m_currentCategory; }
    QVariantList categories() const;
    QList<QObject *> items() const { return m_shown; }
    ConfigListCardsModel *cards() const { return m_cardsModel; }
    QStringList menuEntries() const;
    DialogStack *dialogs() const { return m_dialogs; }
    SnackbarHost *snackbars() const { return m_snackbars; }

    /// Whether the working copy still equals the caller's records.
    bool isUnchanged() const;
    const std::vector<std::string> &selectedEquipment() const { return m_equipment; }

    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void setQuery(const QString &query);
    /// The first visible item of the list moved.
    Q_INVOKABLE void setFirstVisibleItem(int index);
    Q_INVOKABLE void showCategory(int index);
    /// Scrolls to the ability the page was opened for, once its first frame is laid out.
    Q_INVOKABLE void scrollToFocus();
    Q_INVOKABLE void done();
    Q_INVOKABLE void showHelp();
    /// The reset dialog, or on the program page the reset to the default settings.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void menu(int entry);
    /// The leave guard: closes at once when nothing changed, else asks to discard.
    Q_INVOKABLE void leave();

signals:
    /// The records changed: the titles and the strip's tiles. A query or a scroll leaves them, so that the
    /// strip is not made again on every key or category passed.
    void changed();
    void itemsChanged();
    void searchChanged();
    void queryChanged();
    void currentCategoryChanged();
    void scrollToItem(int index);
    /// A query changed what the list shows: it stands at its top again.
    void filtered();
    void scrollStripTo(int index);
    /// The page is over; the host closes it.
    void closed();

private:
    struct Records;
    void buildCards();
    void rebuild();
    void applyFilter();
    void scrollToKey(const std::string &key);
    void resetFlags(int choice);
    void save();
    void whenSaved(QFuture<void> saved);

    Kind m_kind;
    Texts &m_texts;
    std::unique_ptr<Records> m_records;
    std::vector<std::string> m_equipment;
    std::vector<std::string> m_givenEquipment;
    std::optional<std::string> m_focusKey;
    AbilityConfigListServices m_services;
    DialogStack *m_dialogs;
    SnackbarHost *m_snackbars;
    QList<ConfigListCardViewModel *> m_cards;
    QList<QObject *> m_shown;
    ConfigListCardsModel *m_cardsModel;
    bool m_searchMode = false;
    QString m_query;
    int m_currentCategory = 0;
    bool m_saving = false;
};

} // namespace movara
