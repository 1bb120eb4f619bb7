#include "backend/dataconnect/operation-answers.h"

#include "backend/backend-error.h"
#include "backend/dataconnect/row-json.h"
#include "backend/json.h"

namespace movara::backend::dataconnect {

namespace {

const FieldSpec &resultField(const OperationRun &run)
{
    return run.spec.data.at(0);
}

Json listRows(OperationRun &run)
{
    const FieldSpec &field = resultField(run);
    Json rows = Json::array();
    while (run.statement.step())
        rows.push_back(rowToJson(run.statement, *field.shape));
    return Json{{field.name, std::move(rows)}};
}

std::string listRowsText(OperationRun &run)
{
    const FieldSpec &field = resultField(run);
    std::string text = "{";
    appendJsonString(text, field.name);
    text += ":[";
    RowTextWriter rows(*field.shape);
    bool first = true;
    while (run.statement.step()) {
        if (!first)
            text += ',';
        first = false;
        rows.append(text, run.statement);
    }
    text += "]}";
    return text;
}

} // namespace

const OperationAnswer listAnswer{listRows, listRowsText};

Json countAnswer(OperationRun &run)
{
    run.statement.step();
    return Json{{resultField(run).name, Json::array({Json{{"_count", run.statement.integer(0)}}})}};
}

Json singleRowAnswer(OperationRun &run)
{
    const FieldSpec &field = resultField(run);
    return Json{{field.name, run.statement.step() ? rowToJson(run.statement, *field.shape) : Json()}};
}

Json keyOrNullAnswer(OperationRun &run)
{
    const FieldSpec &field = resultField(run);
    Json key;
    if (run.statement.step()) {
        key = Json{{"id", run.statement.text(0)}};
        // Stepping past DONE would run the write again: only finish a statement that gave a row.
        run.statement.run();
    }
    return Json{{field.name, std::move(key)}};
}

Json changedCountAnswer(OperationRun &run)
{
    int64_t count = 0;
    while (run.statement.step())
        ++count;
    return Json{{resultField(run).name, count}};
}

Json writtenKeyAnswer(OperationRun &run)
{
    Json answer = keyOrNullAnswer(run);
    if (answer.front().is_null())
        throw BackendError("permission-denied", run.spec.name + ": the caller may not change this row");
    return answer;
}

} // namespace movara::backend::dataconnect
