#include "components/pages/exercise-set-note.page/mistakes-review.view-model.h"

#include "models/services/model-services.h"

#include <QVariantMap>

namespace movara {

namespace {

QString mistakesText(const char *key, const IRecordTexts::Arguments &arguments = {})
{
    const std::string dotted = std::string("app.exerciseSetNotePage.") + key;
    return QString::fromStdString(arguments.empty() ? services::text(dotted) : services::text(dotted, arguments));
}

} // namespace

MistakesReviewViewModel::MistakesReviewViewModel(ExerciseReviewState &state, QObject *parent)
    : QObject(parent), m_state(state)
{
    connect(&m_state, &ExerciseReviewState::changed, this, &MistakesReviewViewModel::changed);
}

MistakesReviewViewModel::~MistakesReviewViewModel() = default;

bool MistakesReviewViewModel::isClosed() const
{
    const std::optional<ExerciseSet> &set = m_state.exerciseSet();
    return set && set->submissionClosed.value_or(false);
}

MistakesReviewViewModel::Body MistakesReviewViewModel::body() const
{
    if (m_state.isLoadingMistakes())
        return Loading;
    if (!m_state.mistakesError().isEmpty() || !m_state.exercisePreset())
        return Message;
    if (!m_state.availableMistakes().empty() || isClosed())
        return isClosed() && m_state.selectedMistakes().empty() ? Message : Cards;
    return Empty;
}

QString MistakesReviewViewModel::message() const
{
    if (!m_state.mistakesError().isEmpty())
        return m_state.mistakesError();
    if (!m_state.exercisePreset())
        return mistakesText("exerciseNotInLibrary");
    return mistakesText("noMistakesIdentified");
}

QString MistakesReviewViewModel::title() const
{
    return mistakesText(isClosed() ? "identifiedMistakes" : "selectObservedMistakes");
}

QString MistakesReviewViewModel::subtitle() const
{
    const std::string name = m_state.exercise() ? m_state.exercise()->localizedName() : std::string();
    return mistakesText("exerciseMistakesSuffix", {{"exerciseName", name}});
}

QString MistakesReviewViewModel::previewTitle()
{
    return mistakesText("commonMistakes");
}

QString MistakesReviewViewModel::previewLine() const
{
    const size_t selected = m_state.selectedMistakes().size();
    return selected == 0 ? mistakesText("selectObservedMistakes")
                         : mistakesText("mistakesSelected", {{"n", std::to_string(selected)}});
}

QStringList MistakesReviewViewModel::selectedTitles() const
{
    QStringList titles;
    for (const CommonMistake &mistake : m_state.selectedMistakes())
        titles.append(mistake.title && !mistake.title->empty() ? QString::fromStdString(*mistake.title) : mistakesText("untitled"));
    return titles;
}

QString MistakesReviewViewModel::dialogTitle()
{
    return mistakesText("selectMistakesTitle");
}

QVariantList MistakesReviewViewModel::cards() const
{
    QVariantList cards;
    for (const CommonMistake &mistake : m_state.availableMistakes()) {
        const auto orFallback = [](const std::optional<std::string> &text, const char *fallback) {
            return text && !text->empty() ? QString::fromStdString(*text) : mistakesText(fallback);
        };
        cards.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(mistake.id)},
                                 {QStringLiteral("title"), orFallback(mistake.title, "mistakeNoTitle")},
                                 {QStringLiteral("description"), orFallback(mistake.description, "noDescription")},
                                 {QStringLiteral("solution"), orFallback(mistake.solution, "noSolution")},
                                 {QStringLiteral("selected"), mistake.isSelected.value_or(false)},
                                 {QStringLiteral("expanded"), m_state.isExpanded(mistake.id)}});
    }
    return cards;
}

void MistakesReviewViewModel::toggle(const QString &id)
{
    if (!isClosed())
        m_state.toggleMistake(id.toStdString());
}

CommonMistakeEditDialogViewModel *MistakesReviewViewModel::dialog() const
{
    return m_dialog.data();
}

void MistakesReviewViewModel::closeDialog()
{
    if (!m_dialog)
        return;
    m_dialog->deleteLater();
    m_dialog.clear();
    emit dialogChanged();
}

void MistakesReviewViewModel::openAddDialog()
{
    closeDialog();
    const QString name = m_state.exercise() ? QString::fromStdString(m_state.exercise()->localizedName()) : QString();
    m_dialog = new CommonMistakeEditDialogViewModel(nullptr, name,
        [this](std::optional<CommonMistakeEditResult> result) {
            closeDialog();
            if (!result)
                return;
            m_state.addMistake(result->mistake);
            if (result->saveToPreset)
                (void)m_state.saveMistakeToPreset(result->mistake);
        },
        this);
    emit dialogChanged();
}

} // namespace movara
