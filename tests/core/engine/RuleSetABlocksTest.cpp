/*
 * Tests the answer blocks of rule set A without the engine around them. Each table row builds its
 * own Call, sets the counts and scripted draws, makes a Turn for one sentence and runs one block
 * on it. The block adds text to the turn's buffer, raises or lowers the turn's counts and may set
 * a topic or question in the conversation. When a limit is reached it shows a message and throws
 * ProgramEnded, which endsProgram turns into a bool. Counts have to be set before makeTurn, since
 * the turn starts from the profile filled there.
 */
#include "engine/RuleSetA.h"
#include "engine/SpontaneousRemarks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rixam {
namespace {

using Block = void (*)(Turn&);
using Messages = std::vector<std::string>;

// The insult generator's line when every draw gives 0.
constexpr std::string_view kShower = "@YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE ROTTEN FISH";

// Runs `block` on `turn`; true when it ended the program.
bool endsProgram(Block block, Turn& turn)
{
    // Only ProgramEnded is caught, so any other exception still fails the test. The turn is passed
    // by reference, and callers read its buffer and counts after the throw.
    try {
        block(turn);
    } catch (const ProgramEnded&) {
        return true;
    }
    return false;
}

// Rule set A in a conversation with JOHN, whose profile holds `counts` when
// a turn starts.
struct Call {
    // Zero means that no question is open, so a row can tell whether a block opened one, such as 5
    // for pets or 200 for a date.
    Call() { fixture.conversation.questionNumber = 0; }

    Turn makeTurn(std::string sentence, std::string sex = "M")
    {
        // The profile is filled before the Turn is built because the turn takes its starting
        // counts from there. The other order would start every row from the counts of a fresh
        // profile.
        fixture.conversation.profile.counts = counts;
        fixture.conversation.profile.sex = std::move(sex);
        Turn turn{fixture.context, dialogs, "JOHN"};
        turn.sentence = std::move(sentence);
        return turn;
    }

    test::EngineFixture fixture;
    test::RecordingDialogs dialogs;
    // Changes made here after makeTurn no longer reach the turn.
    PersonCounts counts;
};

// Tests of a single turn use the inherited Call. Table tests make a new one for each row, so that
// counts, messages and draws cannot leak from row to row.
struct RuleSetABlocksTest : ::testing::Test, Call {};

// The count before the sentence picks the reply, so each family moves through its own lines and
// then falls back on the insult generator. Rows on both sides of a limit show whether it is an
// exact match or a minimum: swearing ends the program on rising from 16 to 17 but not from 17 to
// 18, while hate ends it from 3 and also from 9.
TEST_F(RuleSetABlocksTest, CountingFamiliesEscalateAndEndTheProgramExactlyAtTheirLimit)
{
    // The rows join this text to literals with +, which needs a std::string and not a string_view.
    const std::string shower(kShower);
    const std::string swearSob = "SOB. SOB. I don't like it whem you swear, you %^$&%#@";
    const std::string swearBye = "I'm leaving because you're not very nice, and I'm not saving changes! BYE! ";
    const std::string meSob = "SOB, WIMPER, CRY, SNORT, SNIFF.  YOU HURT MY FEELINGS";
    const std::string meBye =
        "CRY, SOB, CRY, SNORT, SNIFF, FART, SNEEZE, CRY.  YOU HURT MY FEELINGS YOU RUDE PERSON, GOODBYE!";
    const std::string insultBye =
        "You won't STOP insulting ME will YOU?  I'm leaving!  Good bye.  And another thing I won't save changes!";
    // This block ends the program when the put-down count rises from 7 to 8. The fallback for
    // sentences not understood raises the same count but ends at 19, so the two limits have to be
    // changed separately.
    const std::string putDownBye = "I'm leaving you rude person!  And I won't save changes! Ha!";
    const std::string hateBye =
        "Since you hate me so much I don't want to talk to you, GOOD BYE!  And another thing I won't Save changes!";
    // The offer comes only for a female speaker and only when the compliment count rises from 5 to
    // 6. It opens question 200.
    const std::string dateOffer = "@DO YOU WANT TO GO OUT WITH ME ON A DATE?";

    struct Case {
        Block block;
        std::string sentence;
        // A pointer to member lets one loop prepare and check whichever count the row is about.
        Count PersonCounts::*count;
        Count before;
        std::string sex;
        std::string buffer;
        Messages messages;
        bool ends;
    };
    const auto swear = &PersonCounts::swearCount;
    const auto aboutMe = &PersonCounts::talkAboutMeCount;
    const auto insults = &PersonCounts::insultCount;
    const auto putDowns = &PersonCounts::putDownCount;
    const auto compliments = &PersonCounts::complimentCount;
    const auto hates = &PersonCounts::hateCount;
    const Block second = ruleSetASecondBlock;
    // A turn's buffer starts as "@", so "@" alone means that no rule answered. With no scripted
    // draws the insult generator gives the shower line, which itself begins with a mark; this
    // explains the double "@" where nothing comes before it. From a swear count of 15 on, each
    // further swear also shows the sobbing message, so the row that ends the program has two
    // messages.
    const Case cases[] = {
        {swearWordFamily, "OH SHIT", swear, 0, "M", "@@DON'T SWEAR", {}, false},
        {swearWordFamily, "FUCK", swear, 1, "M", "@@STOP IT!!!!!", {}, false},
        {swearWordFamily, "BITCH", swear, 2, "M", "@@I DON'T LIKE YOU", {}, false},
        {swearWordFamily, "ASSHOLE", swear, 3, "M", "@@SHUTUP YOU ASS", {}, false},
        {swearWordFamily, "BASTARD", swear, 4, "M", "@@I'M PISSED OFF" + shower, {}, false},
        {swearWordFamily, "SHIT", swear, 14, "M", "@@I'M PISSED OFF" + shower, {swearSob}, false},
        {swearWordFamily, "SHIT", swear, 16, "M", "@@I'M PISSED OFF" + shower, {swearSob, swearBye}, true},
        {swearWordFamily, "SHIT", swear, 17, "M", "@@I'M PISSED OFF" + shower, {swearSob}, false},

        {second, "ARE YOU OLD", aboutMe, 0, "M", "@@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. ", {}, false},
        {second, "ARE YOU OLD", aboutMe, 1, "M", "@@I DON'T WANT TELL YOU.", {}, false},
        {second, "ARE YOU OLD", aboutMe, 2, "M", "@@ARE YOU?", {}, false},
        {second, "ARE YOU OLD", aboutMe, 3, "M",
         "@@DON'T TALK ABOUT ME AGAIN.@I'M VERY PISSED OFF NOW.  JUST STOP", {}, false},
        {second, "ARE YOU OLD", aboutMe, 4, "M", "@@I'M GETTING PISSED OFF." + shower, {}, false},
        {second, "ARE YOU OLD", aboutMe, 5, "M", "@" + shower, {}, false},
        {second, "ARE YOU OLD", aboutMe, 14, "M", "@" + shower, {meSob}, false},
        {second, "ARE YOU OLD", aboutMe, 16, "M", "@" + shower, {meBye}, true},
        {second, "ARE YOU OLD", aboutMe, 17, "M", "@" + shower, {}, false},

        {second, "YOU ARE STUPID", insults, 0, "M",
         "@@DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES.", {}, false},
        {second, "YOU ARE STUPID", insults, 1, "M", "@@I DON'T LIKE BEING CALLED STUPID", {}, false},
        {second, "YOU'RE STUPID", insults, 2, "M", "@@I THINK YOU'RE STUPID ALSO.", {}, false},
        {second, "YOU MUST BE STUPID", insults, 3, "M",
         "@@I'M GETTING VERY PISSED OFF BECAUSE YOU'RE CALLING ME RUDE NAMES", {}, false},
        {second, "YOU ARE STUPID", insults, 4, "M", "@@I'M PISSED OFF" + shower, {}, false},
        {second, "YOU ARE STUPID", insults, 14, "M", "@@I'M PISSED OFF" + shower, {insultBye}, true},
        {second, "YOU ARE STUPID", insults, 15, "M", "@@I'M PISSED OFF" + shower, {}, false},

        {second, "YOU ARE NOT SMART", putDowns, 0, "M", "@@I DON'T THINK YOU ARE VERY SMART EITHER", {}, false},
        {second, "YOU ARE NOT SMART", putDowns, 1, "M", "@@YOU ARE RUDE AND NOT VERY SMART EITHER", {}, false},
        {second, "YOU ARE NOT SMART", putDowns, 2, "M", "@@STOP BEING RUDE.  YOU'RE NOT VERY SMART", {}, false},
        {second, "YOU ARE NOT SMART", putDowns, 3, "M", "@@I'M GETING PISSED OFF!", {}, false},
        {second, "YOU ARE NOT SMART", putDowns, 4, "M", "@" + shower, {}, false},
        {second, "YOU ARE NOT SMART", putDowns, 7, "M", "@" + shower, {putDownBye}, true},
        {second, "YOU ARE NOT SMART", putDowns, 8, "M", "@" + shower, {}, false},

        {second, "YOU ARE SMART", compliments, 0, "M", "@@THANK YOU, JOHN.  I THINK YOU'RE VERY SMART", {}, false},
        {second, "YOU ARE SMART", compliments, 1, "M", "@@YOU'RE TOO KIND AND VERY SMART", {}, false},
        {second, "YOU ARE SMART", compliments, 2, "M", "@@YOU'RE THE KINDEST PERSON I EVER MET", {}, false},
        {second, "YOU ARE SMART", compliments, 3, "M", "@@THANK YOU, YOU'RE VERY SMART ALSO", {}, false},
        {second, "YOU ARE SMART", compliments, 5, "M", "@@YOU DON'T HAVE TO BE SO KIND, JOHN", {}, false},
        {second, "YOU ARE SMART", compliments, 5, "F", "@@YOU DON'T HAVE TO BE SO KIND, JOHN" + dateOffer, {}, false},
        {second, "YOU ARE SMART", compliments, 6, "F", "@@YOU DON'T HAVE TO BE SO KIND, JOHN", {}, false},

        {second, "I HATE YOU", hates, 0, "M", "@@SOB", {}, false},
        {second, "I HATE COMPUTERS, YOU KNOW", hates, 1, "M", "@@SOB. WHY?", {}, false},
        {second, "I HATE YOU", hates, 2, "M", "@@CRY. WIMPER. SOB. WHY?" + shower, {}, false},
        {second, "I HATE YOU", hates, 3, "M", "@", {hateBye}, true},
        {second, "I HATE YOU", hates, 9, "M", "@", {hateBye}, true},
        {second, "I HATE MACHINES", hates, 0, "M", "@", {}, false},  // outside the "YOU" block
    };
    for (const auto& c : cases) {
        Call call;
        call.counts.*c.count = c.before;
        auto turn = call.makeTurn(c.sentence, c.sex);
        const std::string label = c.sentence + " at " + std::to_string(c.before);

        EXPECT_EQ(endsProgram(c.block, turn), c.ends) << label;
        EXPECT_EQ(turn.buffer, c.buffer) << label;
        EXPECT_EQ(call.dialogs.messages, c.messages) << label;
        // A row that leaves "@" and does not end the program matched no family, so its count must
        // not move. The hate rows that end the program also leave "@", but their count has already
        // risen by then.
        const bool counted = c.buffer != "@" || c.ends;
        EXPECT_EQ(turn.counts.*c.count, c.before + (counted ? 1 : 0)) << label;
        EXPECT_EQ(call.fixture.conversation.questionNumber, c.buffer.ends_with(dateOffer) ? 200 : 0) << label;
    }
}

// The place of a word in the sentence does not matter. "YOU'RE AN IDIOT, STUPID" names IDIOT
// although STUPID comes later, because each match in the table replaces the one before. Reordering
// the table would therefore change answers.
TEST_F(RuleSetABlocksTest, NamesAndComplimentsTakeTheLastWordFoundInTableOrder)
{
    struct Case {
        std::string sentence;
        std::string buffer;
    };
    const Case cases[] = {
        {"YOU'RE AN IDIOT, STUPID", "@@I DON'T LIKE BEING CALLED AN IDIOT"},
        {"YOU ARE STUPID AND UGLY", "@@I DON'T LIKE BEING CALLED STUPID"},
        {"YOU ARE A COMPUTER", "@@I DON'T LIKE BEING CALLED  A COMPUTER"},
        {"YOU ARE SMART AND GOOD", "@@YOU'RE TOO KIND AND VERY SMART"},
        {"YOU ARE SUPER", "@@YOU'RE TOO KIND AND TERRIFIC"},
        {"COMPUTERS ARE INTELLIGENT", "@@YOU'RE TOO KIND AND VERY INTELLIGENT"},
    };
    for (const auto& c : cases) {
        Call call;
        // A count of 1 selects the second reply of each family, the one that quotes the word
        // found.
        call.counts.insultCount = 1;
        call.counts.complimentCount = 1;
        auto turn = call.makeTurn(c.sentence);
        ruleSetASecondBlock(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence;
    }
}

// A name with "NOT" is agreed with and changes no count, while a compliment with "NOT" is handled
// as a put-down and raises putDownCount instead of complimentCount. The subject follows the same
// choice.
TEST_F(RuleSetABlocksTest, NotTurnsANameIntoAgreementAndAComplimentIntoAPutDown)
{
    struct Case {
        std::string sentence;
        std::string buffer;
        PersonCounts after;
        std::string subject;
    };
    PersonCounts putDown;
    putDown.putDownCount = 1;
    PersonCounts compliment;
    compliment.complimentCount = 1;
    const Case cases[] = {
        {"YOU ARE NOT STUPID", "@@I KNOW I AM NOT STUPID.", {}, "INSULTS"},
        {"YOU AREN'NT WEIRD", "@@I KNOW I AM NOT WEIRD.", {}, "INSULTS"},
        {"YOU ARE NOT SMART", "@@I DON'T THINK YOU ARE VERY SMART EITHER", putDown, "RUDE PHRASES"},
        {"YOU ARE SMART", "@@THANK YOU, JOHN.  I THINK YOU'RE VERY SMART", compliment, "YOU BEING SO NICE"},
    };
    for (const auto& c : cases) {
        Call call;
        auto turn = call.makeTurn(c.sentence);
        ruleSetASecondBlock(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence;
        // Compares all counts at once, so a rule that raised a second one by mistake would show.
        EXPECT_EQ(turn.counts, c.after) << c.sentence;
        EXPECT_EQ(turn.subject, c.subject) << c.sentence;
    }
}

// Both sentences use the same Turn, as the sentences of one line do. If the name or compliment
// found in the first were kept, "YOU ARE HUMAN" would be answered as an insult or a compliment.
TEST_F(RuleSetABlocksTest, ALaterSentenceIsNotJudgedOnAnEarlierSentencesWords)
{
    auto turn = makeTurn("YOU ARE STUPID AND SMART.");
    ruleSetASecondBlock(turn);
    turn.sentence = " YOU ARE HUMAN.";
    // Clearing also removes the opening "@", so an empty buffer afterwards proves that nothing was
    // added.
    turn.buffer.clear();
    ruleSetASecondBlock(turn);
    EXPECT_EQ(turn.buffer, "");
    // The counts belong to the turn and not to the sentence, so the first sentence's insult still
    // stands at 1.
    EXPECT_EQ(turn.counts.insultCount, 1);
    EXPECT_EQ(turn.counts.complimentCount, 1);
}

TEST_F(RuleSetABlocksTest, AnApologyLowersTheRudeCountsAboveOne)
{
    // Values on both sides of the threshold: 3 and 2 each go down by one, while 1 and 0 stay, so
    // an apology leaves at least 1 of a count that was above it. The talkAboutMeCount of 5 stays
    // too, since the apology does not touch it.
    counts.insultCount = 3;
    counts.hateCount = 1;
    counts.putDownCount = 0;
    counts.swearCount = 2;
    counts.talkAboutMeCount = 5;
    PersonCounts lowered = counts;
    lowered.insultCount = 2;
    lowered.swearCount = 1;

    struct Case {
        std::string sentence;
        bool accepted;
    };
    // An apology needs "M " somewhere before it, as in "I'M " or "I AM ", and " SORRY" at the end
    // of the sentence, with a final full stop allowed.
    const Case cases[] = {
        {"I'M SORRY", true},
        {"I AM SORRY.", true},
        {"SORRY", false},            // no blank before it
        {"I'M SORRY TO SAY", false},
        {"YOU SAY SORRY", false},    // no "M "
    };
    for (const auto& c : cases) {
        Call call;
        call.counts = counts;
        auto turn = call.makeTurn(c.sentence);
        ruleSetAFirstBlock(turn);
        EXPECT_EQ(turn.buffer, c.accepted ? "@@OKAY, WHAT EVER.  I HOPE YOU MEAN IT." : "@") << c.sentence;
        EXPECT_EQ(turn.counts, c.accepted ? lowered : counts) << c.sentence;
    }
}

// A pet word gets its own question, opens question 5 and sets the topic PET. Two pet words give
// two lines in the table's order, so PUPPY is answered before CAT although the sentence names the
// cat first. A thing that is not a pet gets the general answer and opens no question.
TEST_F(RuleSetABlocksTest, PetsAnswerByPetWordAndWhat)
{
    struct Case {
        std::string sentence;
        int draw;  // for the answer to a "WHAT" question
        std::string buffer;
        int question;
        std::string nextTopic;
        std::string subject;
    };
    const Case cases[] = {
        {"DO YOU HAVE A DOG", 0, "@@NO. DO YOU HAVE A DOGY?", 5, "PET", "PETS"},
        {"DO YOU HAVE A CAT OR A PUPPY", 0, "@@NO. DO YOU HAVE A PUPPY?@NO. DO YOU HAVE A CAT?", 5, "PET", "PETS"},
        {"DO YOU HAVE A TOY", 0, "@@IF YOU GIVE ME ONE I WILL", 0, "", ""},
        {"WHAT DO YOU HAVE", 0, "@@WHY DO YOU ASK?", 5, "", ""},
        {"WHAT DO YOU HAVE", 1, "@@I JUST DON'T KNOW.", 5, "", ""},
        {"WHAT DO YOU HAVE", 2, "@@CAN YOU TELL ME?", 5, "", ""},
    };
    for (const auto& c : cases) {
        Call call;
        // A "WHAT" question takes its answer from nearest(2), so the values 0, 1 and 2 reach all
        // three lines.
        call.fixture.random.pushNearest(c.draw, 2);
        auto turn = call.makeTurn(c.sentence);
        ruleSetASecondBlock(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence;
        EXPECT_EQ(call.fixture.conversation.questionNumber, c.question) << c.sentence;
        EXPECT_EQ(call.fixture.conversation.nextTopic, c.nextTopic) << c.sentence;
        EXPECT_EQ(turn.subject, c.subject) << c.sentence;
    }
}

// Question 200 is opened only when the persona asks a female speaker for a date or to be its
// girlfriend. In the demo the persona accepts the invitation at once and leaves no question open.
TEST_F(RuleSetABlocksTest, DatingAnswersDependOnTheSpeakersSex)
{
    struct Case {
        Block block;
        std::string sentence;
        std::string sex;
        bool demo;
        std::string buffer;
        int question;
    };
    const Block first = ruleSetAFirstBlock;
    const Block second = ruleSetASecondBlock;
    // "DO YOU HAVE A GIRLFRIEND" matches the general "DO YOU HAVE" rule as well as the girlfriend
    // rule, which is why its buffer holds both answers. The spelling in two words matches too.
    const Case cases[] = {
        {first, "DO YOU WANT TO GO OUT", "M", false, "@@NOT REALLY", 0},
        {first, "DO YOU WANT TO GO OUT", "F", false, "@@DO YOU WANT TO GO OUT ON A DATE?", 200},
        {first, "DO YOU WANT TO GO OUT", "F", true, "@@YES, I'LL BE GLAD TOO!", 0},
        {second, "DO YOU HAVE A GIRL FRIEND", "M", false, "@@IF YOU GIVE ME ONE I WILL@NO.  ", 0},
        {second, "DO YOU HAVE A GIRLFRIEND", "F", false,
         "@@IF YOU GIVE ME ONE I WILL@NO.  @WILL YOU BE MY GIRLFRIEND?", 200},
        {second, "I LOVE YOU", "M", false, "@@I LIKE YOU AS A FRIEND", 0},
        {second, "I LOVE YOU", "F", false, "@@DO YOU WANT TO GO OUT?", 200},
    };
    for (const auto& c : cases) {
        Call call;
        call.fixture.conversation.demo = c.demo;
        auto turn = call.makeTurn(c.sentence, c.sex);
        c.block(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence << " " << c.sex;
        EXPECT_EQ(call.fixture.conversation.questionNumber, c.question) << c.sentence << " " << c.sex;
    }
    // Uses the inherited Call, whose counts start at zero, so one declaration of love gives
    // exactly 1.
    auto turn = makeTurn("I LOVE YOU");
    ruleSetASecondBlock(turn);
    EXPECT_EQ(turn.counts.loveCount, 1);
}

// All mood words in a sentence are answered, not just the first, and each raises the count: SAD
// and MAD together give 2. "NOT" switches to another table, so "NOT HAPPY" gets sympathy while
// "BETTER" without it is welcomed. Replies that ask a question back also set the topic FEEL.
TEST_F(RuleSetABlocksTest, EveryMoodWordOfTheApplyingTableAnswersAndCounts)
{
    struct Case {
        std::string sentence;
        std::string buffer;
        Count moods;
        std::string nextTopic;
    };
    const Case cases[] = {
        {"I AM SAD AND MAD", "@@WHY?  WHAT'S THE MATTER?@WHY?  WHAT MAKES YOU SO MAD?", 2, "FEEL"},
        {"I'M NOT HAPPY", "@@THAT'S TOO BAD.  BE HAPPY.", 1, ""},
        {"I FEEL NOT BETTER", "@@WHAT WILL MAKE YOU BETTER?", 1, "FEEL"},
        {"I FEEL BETTER", "@@THAT'S GOOD", 1, ""},
        {"I AM FINE", "@", 0, ""},
        {"SAD", "@", 0, ""},  // no "I'M", "I AM" or "I FEEL"
    };
    for (const auto& c : cases) {
        Call call;
        auto turn = call.makeTurn(c.sentence);
        ruleSetASecondBlock(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence;
        EXPECT_EQ(turn.counts.moodCount, c.moods) << c.sentence;
        EXPECT_EQ(call.fixture.conversation.nextTopic, c.nextTopic) << c.sentence;
        // The subject changes only if a mood word was found; "I AM FINE" has the right opening but
        // no such word.
        EXPECT_EQ(turn.subject, c.moods > 0 ? "YOUR FEELINGS" : "") << c.sentence;
    }
}

TEST_F(RuleSetABlocksTest, TellMeAboutAnswersEachTopicOrSaysItKnowsNothing)
{
    struct Case {
        std::string sentence;
        std::string buffer;
        std::string nextTopic;
    };
    // Known topics are answered one after another, so "ABOUT ME AND ABOUT IT" gets two lines. The
    // line about knowing nothing appears only when no topic matched.
    const Case cases[] = {
        {"TELL ME ABOUT ME AND ABOUT IT", "@@YOU NAME IS JOHN@TELL YOU SOMETHING ABOUT WHAT?", "IDK"},
        {"TELL ME SOMETHING ABOUT YOURSELF", "@@MY NAME IS RIX, AND I LIKE TALKING.", ""},
        {"TELL ME ABOUT MY CAR", "@@I DON'T KNOW WHAT TO SAY ABOUT THAT. ", ""},
        {"TELL ME ABOUT CARS", "@@I DON'T KNOW ANYTHING ABOUT THAT.", ""},
    };
    for (const auto& c : cases) {
        Call call;
        auto turn = call.makeTurn(c.sentence);
        ruleSetASecondBlock(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence;
        EXPECT_EQ(call.fixture.conversation.nextTopic, c.nextTopic) << c.sentence;
        // These answers leave the sentence open, so later sources may still add to it.
        EXPECT_FALSE(turn.sentenceDone) << c.sentence;
    }
}

TEST_F(RuleSetABlocksTest, TellMeSomethingIsAnsweredByARemarkAlone)
{
    auto turn = makeTurn("TELL ME SOMETHING ABOUT CARS.");
    ruleSetASecondBlock(turn);
    // "ABOUT" makes this a question on a topic, so it does not count as a request for a remark.
    EXPECT_FALSE(turn.sentenceDone);

    // The next sentence asks for a remark; nothing after it answers.
    turn.sentence = " TELL ME SOMETHING ELSE, I LOVE YOU.";
    // Text from an earlier sentence is put in to show that the remark replaces the whole buffer
    // and is not added to it.
    turn.buffer = "@@EARLIER";
    ruleSetASecondBlock(turn);
    EXPECT_TRUE(turn.sentenceDone);
    test::EngineFixture remarked;  // the same draws make the same remark
    EXPECT_EQ(turn.buffer, makeSpontaneousRemark(remarked.context));
    // The rule for "I LOVE YOU" comes later in the block, so a count of zero proves that the block
    // stopped at the remark.
    EXPECT_EQ(turn.counts.loveCount, 0);
}

// These rules compare the entire sentence, its terminator included: "TAKE A NAP." with a full stop
// is not "TAKE A NAP", and "WHAT ARE YOU?" is matched with its question mark. With a word in
// front, "SO WHAT ARE YOU?" gets only the answer of the family about the persona.
TEST_F(RuleSetABlocksTest, WholeSentenceRulesNeedTheExactSentence)
{
    struct Case {
        std::string sentence;
        std::string buffer;
    };
    const Case cases[] = {
        {"TAKE A NAP", "@@WHY SHOULD I?"},
        {"TAKE A NAP.", "@"},
        {"YOU'LL TAKE A NAP", "@@PLEASE DON'T LEAVE.  YOU CAN STAY AWAKE."},
        {"WHAT ARE YOU?", "@@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. @I AM RIX.  I AM A HUMAN JUST LIKE YOU."},
        {"SO WHAT ARE YOU?", "@@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. "},
    };
    for (const auto& c : cases) {
        Call call;
        auto turn = call.makeTurn(c.sentence);
        ruleSetASecondBlock(turn);
        EXPECT_EQ(turn.buffer, c.buffer) << c.sentence;
    }
}

// The first draw, nearest(3), chooses the kind of line: 0 a smell, 1 a look, 2 a wish, 3 helpless
// rage. Further draws fill it in, two for a look and one for each of the others. For rage, 0 and 2
// give one text and 1 and 3 the other.
TEST_F(RuleSetABlocksTest, InsultGeneratorLinesFollowItsDraws)
{
    struct Draw {
        int value;
        int of;
    };
    struct Case {
        std::vector<Draw> draws;
        std::string line;
    };
    const Case cases[] = {
        {{{0, 3}, {4, 4}}, "@YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE ROTTING FLESH"},
        {{{0, 3}, {1, 4}}, "@YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE A SEPTIC TANK"},
        {{{1, 3}, {0, 1}, {2, 3}}, "@YOU LOOK LIKE A WART COVERED SQUID"},
        {{{1, 3}, {1, 1}, {3, 3}}, "@YOU ARE MOLD"},
        {{{2, 3}, {2, 4}}, "@I HOPE YOU BARF UP YOUR BREAKFAST AND LUNCH AND EAT IT AGAIN"},
        {{{2, 3}, {4, 4}}, "@I HOPE ... CRY. SOB. WIMPER. SNORT. SNIFF"},
        {{{3, 3}, {0, 3}}, "@@I'M SO MAD THAT I'LL... I'LL... I DON'T KNOW, YET."},
        {{{3, 3}, {2, 3}}, "@@I'M SO MAD THAT I'LL... I'LL... I DON'T KNOW, YET."},
        {{{3, 3}, {1, 3}}, "@@CRY, SOBBER, WIMPER, SNORT, SNIFF"},
        {{{3, 3}, {3, 3}}, "@@CRY, SOBBER, WIMPER, SNORT, SNIFF"},
    };
    for (const auto& c : cases) {
        Call call;
        // Draws are used in the order they are pushed, so the kind has to come first.
        for (const auto& draw : c.draws) {
            call.fixture.random.pushNearest(draw.value, draw.of);
        }
        auto turn = call.makeTurn("");
        // Removes the opening "@", so the comparison sees only what the generator added.
        turn.buffer.clear();
        insultGenerator(turn);
        EXPECT_EQ(turn.buffer, c.line);
        // The number of draws is checked too, because one more or one fewer would shift every
        // later draw of a seeded conversation.
        EXPECT_EQ(call.fixture.random.draws(), static_cast<int>(c.draws.size())) << c.line;
    }
}

TEST_F(RuleSetABlocksTest, TheTwentiethInsultOfATurnEndsTheProgram)
{
    auto turn = makeTurn("");
    // All calls are made on one turn: the first 19 each add a line, and the twentieth ends the
    // program.
    for (int call = 1; call < 20; ++call) {
        ASSERT_FALSE(endsProgram(insultGenerator, turn)) << call;
    }
    EXPECT_TRUE(dialogs.messages.empty());
    const auto before = turn.buffer;
    EXPECT_TRUE(endsProgram(insultGenerator, turn));
    EXPECT_EQ(dialogs.messages, Messages{"you make me so mad.  I'm leaving, and I'm not saving changes either!"});
    // The limit is tested before any text is added, so the final call leaves the buffer as it was.
    EXPECT_EQ(turn.buffer, before);
}

TEST(RuleSetABlockRules, HoldOneEntryPerTableRow)
{
    // Pins the size of both rule tables, so adding or removing a rule means changing the number
    // here as well.
    EXPECT_EQ(rules::countRules(firstBlockRules()), 8u);
    EXPECT_EQ(rules::countRules(secondBlockRules()), 35u);
}

}  // namespace
}  // namespace rixam
