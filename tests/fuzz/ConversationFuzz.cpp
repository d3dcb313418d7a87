// A whole conversation driven by the input: the knowledge files and a
// person file it holds, then typed lines and the answers to every input box
// and question, with learning on.
//
// Input: LEARN.DAT, "%%", MOREKNOW.RIX, "%%", a person file (empty for a new
// person), "%%", then one line per turn or answer. A line starting with
// \x01 teaches "trigger\treply" (a phrase when the trigger starts with "*"),
// \x02 starts the demo or runs one of its turns (any other line then ends
// the demo), \x03 leaves the conversation saving the person.

#include "FuzzSupport.h"

#include "engine/Random.h"
#include "session/Dialogs.h"
#include "session/Session.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using rixam::fuzz::ScratchDirectory;

// Questions and input boxes take the next line of the script.
class ScriptedDialogs final : public rixam::Dialogs {
public:
    explicit ScriptedDialogs(std::deque<std::string_view>& script) : m_script(script) {}

    rixam::Answer show(const rixam::Message& message) override
    {
        if (message.buttons == rixam::Buttons::Ok) {
            return rixam::Answer::Ok;
        }
        const auto line = next();
        if (line == "Y") {
            return rixam::Answer::Yes;
        }
        if (line == "N") {
            return rixam::Answer::No;
        }
        return line.empty() ? rixam::Answer::None : rixam::Answer::Cancel;
    }
    std::string askText(std::string_view, std::string_view) override { return std::string(next()); }
    std::optional<std::filesystem::path> askFile(const rixam::FileRequest&) override { return std::nullopt; }

private:
    std::string_view next()
    {
        if (m_script.empty()) {
            return {};
        }
        const auto line = m_script.front();
        m_script.pop_front();
        return line;
    }

    std::deque<std::string_view>& m_script;
};

void teach(rixam::Session& session, std::string_view line)
{
    const auto tab = line.find('\t');
    auto trigger = line.substr(0, tab);
    const auto reply = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    const bool phrase = !trigger.empty() && trigger.front() == '*';
    if (phrase) {
        trigger.remove_prefix(1);
    }
    try {
        session.knowledge().teach(trigger, reply, phrase);
    } catch (const std::invalid_argument&) {
        // A text with a line break is refused before anything is written.
    } catch (const std::system_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto& scratch = ScratchDirectory::instance();
    scratch.clear();

    const auto parts = rixam::fuzz::parts(input, 4);
    scratch.write("LEARN.DAT", parts[0]);
    scratch.write("MOREKNOW.RIX", parts[1]);
    std::deque<std::string_view> script;
    for (const auto line : rixam::fuzz::lines(parts[3])) {
        script.push_back(line);
    }

    ScriptedDialogs dialogs(script);
    rixam::SessionParts sessionParts;
    sessionParts.directory = scratch.path();
    sessionParts.random = std::make_unique<rixam::SeededRandom>(std::hash<std::string_view>{}(input));
    sessionParts.clock = std::make_unique<rixam::fuzz::FixedClock>();
    rixam::Session session(std::move(sessionParts), dialogs);

    bool started = false;
    if (!parts[2].empty()) {
        scratch.write("FUZZ.PSN", parts[2]);
        const auto outcome = session.loadPerson(scratch.path() / "FUZZ.PSN");
        if (outcome == rixam::LoadOutcome::ReadError) {
            return 0;  // the program ends here
        }
        started = outcome == rixam::LoadOutcome::Loaded;
    }
    if (!started && !session.askNewPerson(size % 2 == 0 ? "M" : "F")) {
        return 0;
    }
    session.setLearning(true);
    session.activate();

    bool demo = false;
    while (!script.empty()) {
        const auto line = script.front();
        script.pop_front();
        if (!line.empty() && line.front() == '\x01') {
            teach(session, line.substr(1));
            continue;
        }
        if (!line.empty() && line.front() == '\x02') {
            if (!demo) {
                session.startDemo();
                demo = true;
            } else if (session.demoTick().result.programEnded) {
                return 0;
            }
            continue;
        }
        if (!line.empty() && line.front() == '\x03') {
            const auto left = session.leave(rixam::LeaveChoice::Save);
            if (left.outcome == rixam::Leaving::Outcome::Stay) {
                continue;
            }
            return 0;
        }
        if (demo) {
            session.leave(rixam::LeaveChoice::None);
            session.setLearning(true);
            demo = false;
            continue;
        }
        if (session.submitLine(line).programEnded) {
            return 0;
        }
    }
    session.leave(rixam::LeaveChoice::Ask);
    return 0;
}
