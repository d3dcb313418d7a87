/*
 * Tests the conversation history from three sides: what a session, its dialogs and the
 * conversation window add to it, how it numbers, searches and prints its lines, and how it is kept
 * as a file. In the session tests a box passes through HistoryDialogs, so both the recording
 * dialogs and the history see it. Those tests build the expected entries from each turn's own
 * result and compare the whole list. The other tests drive a history directly over a fixed clock,
 * so the times in the expected text are known beforehand.
 */
#include "ConversationArchive.h"
#include "ConversationHistory.h"
#include "ConversationWindow.h"
#include "HistoryDialogs.h"
#include "SessionHistory.h"

#include "TestSupport.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace rixam::presentation {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// HistoryEntry and not in the unnamed one below. With it a failed comparison prints the kind as a
// number, then the time, the speaker and the lines, each after a bar.
void PrintTo(const HistoryEntry& entry, std::ostream* out)
{
    *out << static_cast<int>(entry.kind) << " " << formatTime(entry.time) << " " << entry.who;
    for (const auto& line : entry.lines) {
        *out << " |" << line;
    }
}

namespace {

using Kind = HistoryEntry::Kind;

// A session whose boxes go through the history, over a fixed clock.
struct Recorded {
    // The order of these members is the order they are built in. The history needs the clock, the
    // dialogs need the boxes and the history, and the session needs the dialogs and, through
    // parts(), the directory. Moving session up would have it built from members that do not exist
    // yet.
    test::TempDir dir;
    test::FixedClock clock;
    ConversationHistory history{clock};
    test::RecordingDialogs boxes;
    HistoryDialogs dialogs{boxes, history};
    Session session;

    explicit Recorded(std::uint64_t seed)
        : session(parts(seed), dialogs)
    {
    }

    SessionParts parts(std::uint64_t seed)
    {
        SessionParts made;
        made.directory = dir.path();
        made.random = std::make_unique<SeededRandom>(seed);
        // The session takes ownership of its clock, so it gets one of its own. The history reads
        // the member clock above, and the expected times are taken from that one.
        made.clock = std::make_unique<test::FixedClock>();
        return made;
    }
};

// Drops the blank lines of a display, since the history holds only lines with text: {"", "HI
// ANNE"} becomes {"HI ANNE"}. A display of blank lines alone gives an empty list, which the
// callers take as no entry at all.
std::vector<std::string> shownLines(const std::vector<std::string>& display)
{
    std::vector<std::string> lines;
    for (const auto& line : display) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Every turn adds the line sent, the boxes it showed and the lines it
// printed, in that order, up to the turn that ends the program.
TEST(ConversationHistory, HoldsEachTurnInOrderUpToTheOneThatEndsTheProgram)
{
    Recorded r(7);
    r.session.startNewPerson("ANNE", "F");
    // With true the new person's greeting becomes the first entry; activate() then adds the
    // two-line greeting as a single second entry.
    startConversation(r.history, true);
    activate(r.session, r.history);

    std::vector<HistoryEntry> expected{
        {Kind::Shown, {}, "RIXAM", {"HI!  TYPE TO ME."}},
        {Kind::Shown, {}, "RIXAM", {"I AM NOT A COMPUTER.  I AM A HUMAN.", "I WILL BE INSULTED IF YOU CALL ME A COMPUTER"}},
    };
    bool ended = false;
    for (const std::string line : {"HELLO", "X", "I HATE YOU", "I HATE YOU", "I HATE YOU", "I HATE YOU"}) {
        // The boxes are recorded in one growing list, so the count before the turn marks where
        // this turn's boxes begin. If it was 2 and is 3 afterwards, only the box at index 2
        // belongs to the turn.
        const auto boxesBefore = r.boxes.messages.size();
        const auto result = submitLine(r.session, r.history, line);
        expected.push_back({Kind::Said, {}, "ANNE", {line}});
        for (auto i = boxesBefore; i < r.boxes.messages.size(); ++i) {
            expected.push_back({Kind::Box, {}, "RIXAM III", {r.boxes.messages[i]}});
        }
        if (const auto lines = shownLines(result.display); !lines.empty()) {
            expected.push_back({Kind::Shown, {}, "RIXAM", lines});
        }
        if (result.programEnded) {
            ended = true;
            break;
        }
    }
    // Without this check the test could pass on lines that never reach the end of the program.
    ASSERT_TRUE(ended);
    // The clock stands still throughout, so one time fits all the entries and the list above can
    // leave it out.
    for (auto& entry : expected) {
        entry.time = r.clock.now();
    }
    EXPECT_EQ(r.history.entries(), expected);
    EXPECT_EQ(expected[expected.size() - 1].kind, Kind::Box);  // the goodbye, and no display after it
}

TEST(ConversationHistory, HoldsBothSidesOfTheDemo)
{
    Recorded r(3);
    startConversation(r.history, false);
    const auto opening = startDemo(r.session, r.history);
    // The opening is one entry by RIXAM, however many lines it has. After it the speaker comes
    // from each exchange, because the two personas take turns.
    std::vector<HistoryEntry> expected{{Kind::Shown, r.clock.now(), "RIXAM", shownLines(opening)}};
    for (int tick = 0; tick < 5; ++tick) {
        const auto exchange = demoTick(r.session, r.history);
        if (const auto lines = shownLines(exchange.result.display); !lines.empty()) {
            expected.push_back({Kind::Shown, r.clock.now(), exchange.speaker, lines});
        }
    }
    EXPECT_EQ(r.history.entries(), expected);
}

// The demo started before the window first shows begins the conversation
// the history holds, with the persona's opening.
TEST(ConversationHistory, TheWindowsDemoStartsItsConversation)
{
    Recorded r(3);
    Pokes pokes;
    ConversationWindow window(r.session, pokes, &r.history);
    window.startDemo();
    ASSERT_TRUE(r.history.open());
    // Nothing here calls startConversation(), so the window itself has to open the history. One
    // entry also shows that the opening was not added twice.
    ASSERT_EQ(r.history.entries().size(), 1u);
    EXPECT_EQ(r.history.entries()[0].who, "RIXAM");
    EXPECT_EQ(r.history.entries()[0].lines, shownLines(window.state().display));
}

// The window shown for a loaded person begins the conversation the history
// holds; the one a new person's greeting began is not begun again.
TEST(ConversationHistory, TheWindowShownBeginsAConversationWhereNoneIsOpen)
{
    Recorded r(3);
    Pokes pokes;
    ConversationWindow window(r.session, pokes, &r.history);
    window.showPerson();
    ASSERT_TRUE(r.history.open());
    EXPECT_TRUE(r.history.entries().empty());

    // Closing the conversation lets greetNewPerson() begin a new one. The showPerson() after it
    // finds that one open and has to leave it alone; exactly one entry shows that the greeting was
    // neither lost nor repeated.
    r.history.finish();
    window.greetNewPerson();
    window.showPerson();
    ASSERT_EQ(r.history.entries().size(), 1u);
    EXPECT_EQ(r.history.entries()[0].lines, std::vector<std::string>{"HI!  TYPE TO ME."});
}

// A question's answer follows it; a plain message's OK and a file dialog
// leave nothing.
TEST(ConversationHistory, BoxesAndTheirAnswers)
{
    Recorded r(1);
    r.history.start();
    r.boxes.choices = {Answer::No};
    r.boxes.answers = {"BOB"};
    r.dialogs.showMessage("HI");
    r.dialogs.show({.text = "SURE?", .title = "ASKING", .buttons = Buttons::YesNo});
    r.dialogs.askText("NAME", "WHO?");
    r.dialogs.askFile({"T", "F", "*.PSN"});
    // The first line is the heading with the date, so the comparison starts at the second. A
    // message shown without a title appears under RIXAM III, and an answer gets a line of its own
    // marked with >.
    EXPECT_EQ(std::vector<std::string>(r.history.lines().begin() + 1, r.history.lines().end()),
              (std::vector<std::string>{"09:15:30  [RIXAM III] HI", "09:15:30  [ASKING] SURE?", "09:15:30  > No",
                                        "09:15:30  [NAME] WHO?", "09:15:30  > BOB"}));
}

// A conversation lives from start() to finish(). Lines that come before or after are dropped, and
// the finished handler is called only for a conversation that holds something.
TEST(ConversationHistory, LivesFromStartToFinish)
{
    test::FixedClock clock;
    ConversationHistory history(clock);
    std::vector<ConversationHistory::Change> changes;
    history.listen([&](const ConversationHistory::Change& change) { changes.push_back(change); });
    int finished = 0;
    history.setFinishedHandler([&](const ConversationHistory&) { ++finished; });

    history.said("ANNE", "BEFORE");  // no conversation yet
    history.start();
    history.finish();  // nothing said: nothing to keep
    EXPECT_EQ(finished, 0);
    history.start();
    history.said("ANNE", "HELLO");
    // Moving the clock between the two lines shows that each entry keeps the time it was added,
    // while the heading stays at the start, 09:15:30.
    clock.set({2027, 1, 2, 3, 4, 5});
    history.shown("RIXAM", std::vector<std::string>{"", "HI ANNE", ""});
    history.finish();
    // A second finish() finds no open conversation, so the handler is not called again and the
    // count stays at 1.
    history.finish();
    history.said("ANNE", "AFTER");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(history.text(), "Conversation with RIXAM of 12-22-2026, from 09:15:30\n"
                              "09:15:30  ANNE: HELLO\n"
                              "03:04:05  RIXAM: HI ANNE\n");
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_TRUE(changes[0].reset && changes[1].reset);
    EXPECT_EQ(changes[2].firstLine, 1u);
    EXPECT_EQ(changes[3].firstLine, 2u);
    history.start();
    EXPECT_EQ(history.lines().size(), 1u);
}

TEST(ConversationHistory, HtmlEscapesEveryText)
{
    test::FixedClock clock;
    ConversationHistory history(clock);
    history.start();
    history.said("<B>&\"'", "<script>alert('x') & \"y\"</script>");
    history.box("A<B", "1 < 2\n3 > 2");
    const std::string html = history.html();
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<B>"), std::string::npos);
    EXPECT_NE(html.find("&lt;B&gt;&amp;&quot;&#39;:"), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;) &amp; &quot;y&quot;&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("[A&lt;B]</span> 1 &lt; 2<br>\n3 &gt; 2</li>"), std::string::npos) << html;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the page begins with its doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST(ConversationHistory, FindsNextAndPreviousRoundTheEnds)
{
    test::FixedClock clock;
    ConversationHistory history(clock);
    history.start();
    history.said("ANNE", "cat CAT");  // line 1: "09:15:30  ANNE: cat CAT", the matches at 16 and 20
    history.said("ANNE", "dog");
    // Columns count UTF-16 units, not bytes. The text starts at 16; the three letters take 3, the
    // space 1, the emoji 2 and the next space 1, so Cat stands at 23.
    history.said("ANNE", "\xC3\x89t\xC3\xA9 \xF0\x9F\x98\x80 Cat");  // "Été 😀 Cat": the match after 3 + 1 + 2 + 1

    struct Case {
        std::optional<HistoryMatch> from;
        bool forward;
        std::optional<HistoryMatch> found;
    };
    const HistoryMatch first{1, 16, 3};
    const HistoryMatch second{1, 20, 3};
    const HistoryMatch third{3, 23, 3};
    // Each row steps from one match to the next and wraps at either end. With no match to start
    // from, a forward search gives the first and a backward one the last.
    const Case cases[] = {
        {std::nullopt, true, first},  {first, true, second},         {second, true, third},
        {third, true, first},         {std::nullopt, false, third}, {third, false, second},
        {second, false, first},       {first, false, third},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(history.find("cAt", c.from, c.forward), c.found)
            << (c.from ? c.from->line : 99) << ":" << (c.from ? c.from->column : 99) << " " << c.forward;
    }
    // A single match is found again from itself; nothing is found for nothing.
    EXPECT_EQ(history.find("DOG", HistoryMatch{2, 16, 3}, true), (HistoryMatch{2, 16, 3}));
    EXPECT_EQ(history.find("DOG", HistoryMatch{2, 16, 3}, false), (HistoryMatch{2, 16, 3}));
    EXPECT_EQ(history.find("été", std::nullopt, true), std::nullopt);  // only ASCII letters fold
    // The match is 3 long although the word takes 5 bytes, so a front end can select it by
    // columns.
    EXPECT_EQ(history.find("\xC3\x89t\xC3\xA9", std::nullopt, true), (HistoryMatch{3, 16, 3}));
    EXPECT_EQ(history.find("", std::nullopt, true), std::nullopt);
    EXPECT_EQ(history.find("bird", std::nullopt, false), std::nullopt);
}

// Each conversation a file of its own, named by its start and never by
// what was said; a name that is taken, even by a link, is left alone.
TEST(ConversationArchive, KeepsEachConversationInANewFile)
{
    test::TempDir dir;
    test::FixedClock clock({2027, 1, 2, 3, 4, 5});
    ConversationHistory history(clock);
    history.start();
    history.said("../../ETC", "HELLO");
    std::filesystem::create_directories(dir / "conversations");
    // The link points at a file that does not exist, so a check that follows links would call the
    // name free. It has to count as taken: the first file gets -2, the second -3, and target is
    // never created.
    std::filesystem::create_symlink(dir / "target", dir / "conversations" / "conversation-20270102-030405.txt");

    const auto first = keepConversation(history, dir.path());
    const auto second = keepConversation(history, dir.path());
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(first.file, dir / "conversations" / "conversation-20270102-030405-2.txt");
    EXPECT_EQ(second.file, dir / "conversations" / "conversation-20270102-030405-3.txt");
    EXPECT_EQ(test::readFile(first.file), history.text());
    EXPECT_FALSE(std::filesystem::exists(dir / "target"));
    EXPECT_EQ(std::filesystem::status(first.file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A plain file cannot hold the conversations directory, so keeping fails, and the failure
    // comes back as text in error.
    test::writeFile(dir / "file", "");
    EXPECT_NE(keepConversation(history, dir / "file").error, "");
}

}  // namespace
}  // namespace rixam::presentation
