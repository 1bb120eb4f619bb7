#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"

#include "i18n/translations.generated.h"
#include "models/assessment-form-template.model.h"
#include "utils/when-done.h"

#include <QVariantMap>

namespace movara::landing {

namespace {

std::optional<std::string> heldFormId(LandingEditorFrame &frame)
{
    const std::optional<OrganizationLandingPage> &page = frame.page();
    return page ? page->assessmentFormId : std::nullopt;
}

QString titleOf(const AssessmentFormTemplate &form)
{
    return form.title ? QString::fromStdString(*form.title) : Texts::instance().organization()->landingEditor()->cta()->untitled();
}

} // namespace

AssessmentFormChoice::AssessmentFormChoice(AssessmentFormChoiceServices services, std::optional<std::string> selected,
                                           QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_selected(std::move(selected))
{
}

std::optional<AssessmentFormTemplate> AssessmentFormChoice::shownForm() const
{
    if (!m_selected)
        return std::nullopt;
    for (const AssessmentFormTemplate &form : m_services.assessmentForms())
        if (form.id == m_selected)
            return form;
    return std::nullopt;
}

bool AssessmentFormChoice::hasShownForm() const
{
    return shownForm().has_value();
}

QString AssessmentFormChoice::cardTitle() const
{
    const std::optional<AssessmentFormTemplate> form = shownForm();
    return form ? titleOf(*form) : Texts::instance().organization()->landingEditor()->cta()->noFormSelected();
}

QString AssessmentFormChoice::cardSubtitle() const
{
    const std::optional<AssessmentFormTemplate> form = shownForm();
    if (!form)
        return {};
    const auto count = form->form ? form->form->size() : 0;
    return QString::number(count) + Texts::instance().organization()->landingEditor()->cta()->questions();
}

void AssessmentFormChoice::pick()
{
    QVariantList options;
    for (const AssessmentFormTemplate &form : m_services.assessmentForms())
        options.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(form.id.value_or(""))},
                                   {QStringLiteral("label"), titleOf(form)},
                                   {QStringLiteral("icon"), QStringLiteral("assignment")},
                                   {QStringLiteral("selected"), form.id.has_value() && form.id == m_selected}});
    whenDone(
        this, failedOnThrow([&] { return m_services.choose(options); }),
        [this](const std::optional<std::string> &chosen) {
            if (!chosen)
                return;
            m_selected = *chosen;
            emit changed();
        },
        [](const std::exception &) {});
}

void AssessmentFormChoice::remove()
{
    m_selected.reset();
    emit changed();
}

LandingCtaEditPageViewModel::LandingCtaEditPageViewModel(LandingEditorServices services,
                                                         AssessmentFormChoiceServices forms, QObject *parent)
    : QObject(parent), m_services(services), m_frame(new LandingEditorFrame(std::move(services), this)),
      m_choice(new AssessmentFormChoice(std::move(forms), heldFormId(*m_frame), this))
{
}

void LandingCtaEditPageViewModel::save()
{
    m_frame->ensurePage().assessmentFormId = m_choice->selectedId();
    whenDone(
        this, failedOnThrow([this] { return m_services.saveLandingPage(); }),
        [this] { m_services.showSuccess(Texts::instance().organization()->landingEditor()->cta()->saved()); },
        [this](const std::exception &) {
            m_services.showError(Texts::instance().organization()->landingEditor()->frame()->saveFailed());
        });
}

} // namespace movara::landing
