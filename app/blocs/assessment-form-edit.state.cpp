#include "blocs/assessment-form-edit.state.h"

#include "models/unique-id.h"

namespace movara {

namespace {

template <typename List> bool formIndexIn(const List &list, int index)
{
    return index >= 0 && size_t(index) < list.size();
}

/// Takes the element at oldIndex out and puts it back at newIndex, one less when it came from before it.
template <typename List> bool moveFormElement(List &list, int oldIndex, int newIndex)
{
    if (!formIndexIn(list, oldIndex) || newIndex < 0 || size_t(newIndex) > list.size())
        return false;
    auto moved = list[size_t(oldIndex)];
    list.erase(list.begin() + oldIndex);
    const int at = oldIndex < newIndex ? newIndex - 1 : newIndex;
    list.insert(list.begin() + at, std::move(moved));
    return true;
}

Json &formOptionsOf(Json &item)
{
    Json &options = item["options"];
    if (!options.is_array())
        options = Json::array();
    return options;
}

} // namespace

AssessmentFormEditState::AssessmentFormEditState(AssessmentFormTemplate formTemplate, QObject *parent)
    : QObject(parent), m_template(std::move(formTemplate))
{
    if (!m_template.form)
        m_template.form.emplace();
    for (Json &entry : *m_template.form) {
        const auto id = entry.find("id");
        if (id == entry.end() || id->is_null())
            entry["id"] = generateUniqueId();
    }
}

Json *AssessmentFormEditState::item(int index)
{
    return formIndexIn(*m_template.form, index) ? &(*m_template.form)[size_t(index)] : nullptr;
}

void AssessmentFormEditState::updateTitle(const std::string &title)
{
    m_template.title = title;
    emit changed();
}

void AssessmentFormEditState::addFormItem(const std::string &type)
{
    Json entry{{"id", generateUniqueId()}, {"type", type}, {"title", ""}};
    if (type == "radio" || type == "checkbox") {
        entry["options"] = Json::array();
        entry["explanation"] = "";
    }
    m_template.form->push_back(std::move(entry));
    emit changed();
}

void AssessmentFormEditState::removeFormItem(int index)
{
    if (!item(index))
        return;
    m_template.form->erase(m_template.form->begin() + index);
    emit changed();
}

void AssessmentFormEditState::reorderFormItems(int oldIndex, int newIndex)
{
    if (moveFormElement(*m_template.form, oldIndex, newIndex))
        emit changed();
}

void AssessmentFormEditState::addOptionToItem(int itemIndex)
{
    Json *entry = item(itemIndex);
    if (!entry)
        return;
    formOptionsOf(*entry).push_back(Json{{"id", generateUniqueId()}, {"label", ""}});
    emit changed();
}

void AssessmentFormEditState::removeOptionFromItem(int itemIndex, int optionIndex)
{
    Json *entry = item(itemIndex);
    if (!entry || !entry->contains("options") || !formIndexIn((*entry)["options"], optionIndex))
        return;
    Json &options = (*entry)["options"];
    options.erase(options.begin() + optionIndex);
    emit changed();
}

void AssessmentFormEditState::reorderOptionsInItem(int itemIndex, int oldIndex, int newIndex)
{
    Json *entry = item(itemIndex);
    if (!entry || !entry->contains("options") || !(*entry)["options"].is_array()
        || !moveFormElement((*entry)["options"], oldIndex, newIndex))
        return;
    emit changed();
}

void AssessmentFormEditState::setItemField(int itemIndex, const std::string &key, Json value)
{
    Json *entry = item(itemIndex);
    if (!entry)
        return;
    (*entry)[key] = std::move(value);
    emit changed();
}

void AssessmentFormEditState::setOptionLabel(int itemIndex, int optionIndex, const std::string &label)
{
    Json *entry = item(itemIndex);
    if (!entry || !entry->contains("options") || !formIndexIn((*entry)["options"], optionIndex))
        return;
    Json &option = (*entry)["options"][size_t(optionIndex)];
    if (!option.is_object())
        option = Json::object();
    option["label"] = label;
    emit changed();
}

const Json *AssessmentFormEditState::formItem(int index) const
{
    return formIndexIn(*m_template.form, index) ? &(*m_template.form)[size_t(index)] : nullptr;
}

} // namespace movara
