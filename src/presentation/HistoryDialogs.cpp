/*
 * Wraps the front end's dialogs so that boxes and answers also land in the conversation history.
 * The box is written before the wrapped dialog is called and the answer after it returns, which
 * keeps the history in the order the user saw.
 */
#include "HistoryDialogs.h"

namespace rixam::presentation {

namespace {

std::string_view answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return "OK";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    case Answer::Cancel:
        return "Cancel";
    case Answer::None:
        break;
    }
    // No answer gives an empty name; show() leaves it out of the history before asking for one.
    return {};
}

}  // namespace

HistoryDialogs::HistoryDialogs(Dialogs& dialogs, ConversationHistory& history)
    : m_dialogs(dialogs)
    , m_history(history)
{
}

Answer HistoryDialogs::show(const Message& message)
{
    m_history.box(message.title, message.text);
    const Answer answer = m_dialogs.show(message);
    // A plain message's OK says nothing; the choice of a question does.
    if (message.buttons != Buttons::Ok && answer != Answer::None) {
        m_history.answered(answerName(answer));
    }
    return answer;
}

std::string HistoryDialogs::askText(std::string_view title, std::string_view prompt)
{
    m_history.box(title, prompt);
    std::string answer = m_dialogs.askText(title, prompt);
    // The text is recorded as it came, even when it is empty.
    m_history.answered(answer);
    return answer;
}

std::optional<std::filesystem::path> HistoryDialogs::askFile(const FileRequest& request)
{
    // File requests pass straight through and leave no trace in the history.
    return m_dialogs.askFile(request);
}

}  // namespace rixam::presentation
