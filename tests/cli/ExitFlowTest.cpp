// Leaving a conversation on the console: the save question asked as a
// marked line and answered by the next input lines.

#include "ConsoleDialogs.h"

#include "TestSupport.h"

#include "session/Session.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

namespace rixam::cli {
namespace {

// Hands out one answer per read. Once they are used up it returns nullopt, which stands for the
// end of input.
class ScriptedLines final : public LineSource {
public:
    explicit ScriptedLines(std::deque<std::string> lines) : m_lines(std::move(lines)) {}

    std::optional<std::string> readLine(std::string_view) override
    {
        if (m_lines.empty()) {
            return std::nullopt;
        }
        // Copied before pop_front destroys the element; a reference would dangle.
        auto line = m_lines.front();
        m_lines.pop_front();
        return line;
    }

private:
    std::deque<std::string> m_lines;
};

// Each case gets its own directory and session, so a file saved in one cannot show up in the next.
TEST(ExitFlow, TheQuestionSavesRecitesOrStays)
{
    using Outcome = Leaving::Outcome;
    struct Case {
        std::deque<std::string> answers;
        Outcome outcome;
        bool saved;
        std::string_view shown;  // a part of standard output; empty: nothing after the question
    };
    // " Y " counts as yes. "perhaps" is no answer, so another line is read and "No" decides. With
    // no line at all the session is left without saving.
    const Case cases[] = {
        {{"yes"}, Outcome::Left, true, "[message] Thank you for saying yes."},
        {{" Y "}, Outcome::Left, true, "[message] Thank you for saying yes."},
        {{"perhaps", "No"}, Outcome::Left, false, "[message] SOB, Since you're erasing my memory"},
        {{"cancel"}, Outcome::Stay, false, "[message] I'm so glad you aren't leaving yet!"},
        {{}, Outcome::Left, false, ""},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        ScriptedLines lines(c.answers);
        std::ostringstream out;
        ConsoleDialogs dialogs(lines, out, false);
        Session session({dir.path(), {}, std::make_unique<test::ScriptedRandom>(), std::make_unique<test::FixedClock>()},
                        dialogs);
        // The name decides which file is looked for below.
        session.conversation().profile.name = "ANNE";

        const auto label = c.answers.empty() ? std::string("(end)") : c.answers.back();
        EXPECT_EQ(session.leave(LeaveChoice::Ask).outcome, c.outcome) << label;
        EXPECT_EQ(std::filesystem::exists(dir / "ANNE.PSN"), c.saved) << label;
        const auto shown = out.str();
        const auto asked = shown.find("[YOU CLICKED EXIT] Would you like me to save you in my memory?");
        // Position 0 means that the question is the first thing printed, also when nobody answers
        // it.
        EXPECT_EQ(asked, 0u) << label;
        // Searching for an empty text would match anywhere, so this case checks that no message
        // was printed.
        if (c.shown.empty()) {
            EXPECT_EQ(shown.find("[message]"), std::string::npos) << label;
        } else {
            EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
        }
    }
}

}  // namespace
}  // namespace rixam::cli
