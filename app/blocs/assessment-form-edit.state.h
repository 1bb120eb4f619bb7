#pragma once

#include "models/assessment-form-template.model.h"

#include <QObject>

#include <string>

namespace movara {

/// The template of one open form editor, changed in place: its title and its ordered question items with
/// their options. Every change is announced; the editor page saves the template through AssessmentFormState.
/// An index outside the list leaves everything as it is.
class AssessmentFormEditState : public QObject {
    Q_OBJECT
public:
    /// Gives the template an item list when it has none, and every item without an id a new one.
    explicit AssessmentFormEditState(AssessmentFormTemplate formTemplate, QObject *parent = nullptr);

    const AssessmentFormTemplate &formTemplate() const { return m_template; }

    void updateTitle(const std::string &title);
    /// Appends an item of the type with a new id and an empty title; a "radio" or "checkbox" item also gets
    /// an empty option list and an empty explanation.
    void addFormItem(const std::string &type);
    void removeFormItem(int index);
    /// Moves an item; newIndex counts the positions before the item is taken out, as a reorderable list
    /// reports them.
    void reorderFormItems(int oldIndex, int newIndex);
    /// Appends an option with a new id and an empty label, making the option list first when the item has none.
    void addOptionToItem(int itemIndex);
    void removeOptionFromItem(int itemIndex, int optionIndex);
    void reorderOptionsInItem(int itemIndex, int oldIndex, int newIndex);
    /// The question editors' writes: one key of an item ("title", "explanation", "hasOtherOption"), and the
    /// label of one option; both stored as given, untrimmed.
    void setItemField(int itemIndex, const std::string &key, Json value);
    void setOptionLabel(int itemIndex, int optionIndex, const std::string &label);
    /// The item, none outside the list.
    const Json *formItem(int index) const;

signals:
    void changed();

private:
    Json *item(int index);

    AssessmentFormTemplate m_template;
};

} // namespace movara
