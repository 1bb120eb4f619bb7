#include "sdk/answer-text.h"

#include "sdk/answer-reader.h"

namespace movara::dataconnect {

Json parseAnswerText(std::string_view text)
{
    try {
        return AnswerReader(text).document();
    } catch (const AnswerReader::Unusual &) {
        return Json::parse(text.begin(), text.end());
    }
}

} // namespace movara::dataconnect
