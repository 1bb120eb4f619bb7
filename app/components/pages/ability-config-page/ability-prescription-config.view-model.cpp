#include "components/pages/ability-config-page/ability-prescription-config.view-model.h"

#include "components/pages/ability-config-page/ability-prescription.rules.h"
#include "components/pages/edit-prescription-page/programming-inputs.view-model.h"
#include "components/pages/program-config-page/rest-time-dialog.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "utils/when-done.h"

#include <QJSEngine>

namespace movara {

PrescriptionValueDialogViewModel::PrescriptionValueDialogViewModel(Kind kind, QString dynamicHeading,
                                                                   QString staticHeading,
                                                                   ProgrammingInputsViewModel *dynamicInputs,
                                                                   ProgrammingInputsViewModel *staticInputs,
                                                                   QObject *parent)
    : QObject(parent), m_kind(kind), m_dynamicHeading(std::move(dynamicHeading)),
      m_staticHeading(std::move(staticHeading)), m_dynamicInputs(dynamicInputs), m_staticInputs(staticInputs)
{
}

AbilityPrescriptionConfigViewModel::AbilityPrescriptionConfigViewModel(ExercisePrescription *prescription,
                                                                       std::optional<bool> *isManualBehavior,
                                                                       QString title, std::function<void()> onChanged,
                                                                       DialogStack *dialogs, Texts &texts,
                                                                       QObject *parent)
    : CollapsibleEditorViewModel(false, parent), m_prescription(prescription), m_isManualBehavior(isManualBehavior),
      m_title(std::move(title)),
      m_onChanged(std::move(onChanged)), m_dialogs(dialogs), m_texts(texts)
{
}

AbilityPrescriptionConfigViewModel::~AbilityPrescriptionConfigViewModel() = default;

namespace {

abilityPrescription::PillWords pillWords(Texts &texts)
{
    return {texts.program()->reps().toStdString(), texts.program()->sec().toStdString()};
}

} // namespace

QString AbilityPrescriptionConfigViewModel::restText() const
{
    return QString::fromStdString(abilityPrescription::restValue(*m_prescription));
}

bool AbilityPrescriptionConfigViewModel::canStepRest() const { return m_prescription->rest.has_value(); }

bool AbilityPrescriptionConfigViewModel::showRepRange() const { return abilityPrescription::showsRepRange(*m_prescription); }

QString AbilityPrescriptionConfigViewModel::repRangeText() const
{
    return QString::fromStdString(abilityPrescription::repRangeValue(*m_prescription, pillWords(m_texts)));
}

bool AbilityPrescriptionConfigViewModel::showGoal() const { return abilityPrescription::showsGoal(*m_prescription); }

QString AbilityPrescriptionConfigViewModel::goalText() const
{
    return QString::fromStdString(abilityPrescription::goalValue(*m_prescription, pillWords(m_texts)));
}

QString AbilityPrescriptionConfigViewModel::goalLabel() const
{
    return abilityPrescription::isRepGoal(*m_prescription) ? m_texts.program()->goal() : m_texts.program()->duration();
}

QString AbilityPrescriptionConfigViewModel::intensityText() const
{
    return QString::fromStdString(abilityPrescription::intensityValue(*m_prescription));
}

void AbilityPrescriptionConfigViewModel::markManual()
{
    if (m_isManualBehavior)
        *m_isManualBehavior = true;
}

void AbilityPrescriptionConfigViewModel::rebuild()
{
    emit changed();
    if (m_onChanged)
        m_onChanged();
}

void AbilityPrescriptionConfigViewModel::stepRestDown()
{
    if (!abilityPrescription::stepRestDown(*m_prescription))
        return;
    markManual();
    rebuild();
}

void AbilityPrescriptionConfigViewModel::stepRestUp()
{
    if (!abilityPrescription::stepRestUp(*m_prescription))
        return;
    markManual();
    rebuild();
}

void AbilityPrescriptionConfigViewModel::openRestDialog()
{
    if (!m_dialogs)
        return;
    const RestTimeDialogArgs args{m_prescription->rest.value_or(0), false, QString()};
    whenDone(
        this, showRestTimeDialog(*m_dialogs, m_texts, args),
        [this](const std::optional<RestTimeResult> &result) {
            if (!result)
                return;
            m_prescription->rest = result->rest;
            markManual();
            rebuild();
        },
        [](const std::exception &) {});
}

void AbilityPrescriptionConfigViewModel::openRepRangeDialog() { openValueDialog(PrescriptionValueDialogViewModel::RepRange); }
void AbilityPrescriptionConfigViewModel::openGoalDialog() { openValueDialog(PrescriptionValueDialogViewModel::Goal); }
void AbilityPrescriptionConfigViewModel::openIntensityDialog() { openValueDialog(PrescriptionValueDialogViewModel::Intensity); }

void AbilityPrescriptionConfigViewModel::openValueDialog(PrescriptionValueDialogViewModel::Kind kind)
{
    if (!m_dialogs)
        return;
    // Cancel and a dismiss give back what the dialog found, the hand-set mark included: the fields write
    // while the user types.
    const auto before = abilityPrescription::snapshot(*m_prescription, m_isManualBehavior ? *m_isManualBehavior
                                                                                          : std::optional<bool>());
    const auto onInput = [this] { markManual(); };
    auto *dynamic = abilityPrescription::dynamicBehavior(*m_prescription);
    auto *dynamicInputs = dynamic ? new ProgrammingInputsViewModel(dynamic, onInput) : nullptr;
    const bool withStatic = kind != PrescriptionValueDialogViewModel::Goal;
    auto *staticBehavior = withStatic && m_prescription->staticBehavior ? &*m_prescription->staticBehavior : nullptr;
    auto *staticInputs = staticBehavior ? new ProgrammingInputsViewModel(staticBehavior, onInput) : nullptr;

    auto *component = m_texts.program()->programAbilityComponent();
    auto *model = new PrescriptionValueDialogViewModel(kind, withStatic ? component->forDynamicExercises() : QString(),
                                                       withStatic ? component->forStaticExercises() : QString(),
                                                       dynamicInputs, staticInputs);
    if (dynamicInputs)
        dynamicInputs->setParent(model);
    if (staticInputs)
        staticInputs->setParent(model);
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);

    auto *general = m_texts.app()->general();
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = kind == PrescriptionValueDialogViewModel::RepRange ? component->enterRepRange()
                    : kind == PrescriptionValueDialogViewModel::Goal   ? component->enterDuration()
                                                                       : component->enterIntensity();
    request.buttons = {DialogButton{general->cancel(), DialogButtonStyle::Plain, false},
                       DialogButton{general->confirm(), DialogButtonStyle::Plain, true}};
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/AbilityConfigPage/PrescriptionValueDialog.qml"));
    request.bodyModel = model;
    whenDone(
        this, m_dialogs->show(std::move(request)).outcome,
        [this, model, before](const DialogOutcome &outcome) {
            if (!outcome.value.toBool()) {
                const auto mark = abilityPrescription::restore(*m_prescription, before);
                if (m_isManualBehavior)
                    *m_isManualBehavior = mark;
            }
            // The dialog's view may still hold the model until the next event turn.
            model->deleteLater();
            rebuild();
        },
        [model](const std::exception &) { model->deleteLater(); });
}

} // namespace movara
