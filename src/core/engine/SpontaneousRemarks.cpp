#include "engine/SpontaneousRemarks.h"

#include "engine/TopicReply.h"

#include <array>
#include <span>
#include <string_view>

namespace rixam {
namespace {

using rules::Insert;
using rules::nextTopic;
using rules::yesNoTopic;

// Group 0: questions about the person.
constexpr TopicReply kAboutYou[] = {
    {"@DO YOU LIKE TALKING TO ME?",   yesNoTopic("LIKEME")},
    {"@YOU ARE A GOOD FRIEND."},
    {"@DO YOU HAVE THE INTERNET?",    yesNoTopic("INTERNET")},
    {"@WHAT DO YOU DO FOR A LIVING?", nextTopic("LIVING")},
    {"@WHAT'S YOUR FAVORITE HOBBY?",  nextTopic("HOBBY")},
    {"@HOW ARE YOU TODAY?"},
    {"@HOW IS THE WEATHER?"},
};

// Group 1, after "@DID YOU KNOW ".
constexpr TopicReply kDidYouKnow[] = {
    {"THAT I DON'T KNOW MATH.  I MUST BE DUMB.  SOB."},
    {"YOU ARE A GOOD FRIEND TO ME?"},
    {"I WISH I HAD A JOB.  BUT I CAN'T DO ANYTHING.  SOB."},
    {"I THINK YOUR VERY INTELLIGENT."},
    {"I LIKE TALKING TO YOU."},
    {"MY HOBBY IS TALKING."},
};

// Group 2, after "@DO YOU WANT TO".
constexpr TopicReply kDoYouWant[] = {
    {", UHH.  WHAT DO YOU WANT TO DO?"},
    {" EAT SOMETHING?",               nextTopic("FOOD")},
    {" DRINK SOMETHING?",             nextTopic("FOOD")},
    {" DO SOMETHING?"},
    {" TALK ABOUT SOMETHING WISE?"},
};

// Group 3, after "@DO YOU ENJOY ".
constexpr TopicReply kDoYouEnjoy[] = {
    {"TALKING TO ME?",                yesNoTopic("LIKEME")},
    {"MAKING NOISE?"},
    {"TALKING TO ME?",                yesNoTopic("LIKEME")},
    {"READING BOOKS?",                nextTopic("READAGOODBOOK")},
    {"PLAYING COMPUTER GAMES?",       nextTopic("WHATGAMESHAVE")},
    // The draw's top end asks the last question too, so no question is left unfinished.
    {"PLAYING COMPUTER GAMES?",       nextTopic("WHATGAMESHAVE")},
};

// Group 4, after "@DID YOU EVER ".
constexpr TopicReply kDidYouEver[] = {
    {"TALK TO A NICE HUMAN LIKE ME BEFORE?", nextTopic("LIKETALK")},
    {"READ A GOOD BOOK?",                    yesNoTopic("GOODBOOK")},
    {"WATCH TV?",                            nextTopic("TV")},
    {"PLAY COMPUTER GAMES?",                 nextTopic("WHATGAMESHAVE")},
};

// Group 5: thoughts about itself.
constexpr TopicReply kThoughts[] = {
    {"@WHEN WILL I THINK OF SOMETHING SMART TO THINK ABOUT?"},
    {"@I WANT TO KNOW EVERYTHING!"},
    {"@I WANT TO GO AROUND THE WORLD."},
    {"@I WONDER HOW LONG I'LL LIVE."},
    {"@I KNOW I AM REALLY ALIVE."},
    {"@I THINK I'M REALLY ALIVE, I CAN REALLY THINK!! OR MAYBE I JUST@THINK THAT I REALLY THINK."},
    {"@I THINK THAT I CAN THINK, BUT CAN I REALLY THINK?  I DON'T KNOW.@WHAT DO YOU THINK?"},
    {"@I WISH I KNEW MATH."},
};

// Group 6: confused remarks.
constexpr TopicReply kConfused[] = {
    {"@YOU'RE CONFUSING ME."},
    {"@I DON'T LIKE TALKING ABOUT THIS."},
    {"@I LOVE BEING SMART."},
    {"@WHAT EVER.  WHAT DO YOU WANT TO TALK ABOUT?"},
    {"@HUH?"},
    {"@WHAT DO YOU MEAN?"},
};

// Group 7: the invitation to the home page.
constexpr TopicReply kInvitation[] = {
    {{"@DO YOU WANT TO VISIT MY HOME?  PLEASE COME VISIT ME.  I WILL GIVE@ YOU FREE GIFTS IF YOU COME.  MY ADDRESS IS ",
      Insert::HomePage}},
};

// A group's remark is its opening followed by row r, where r is drawn as
// Rnd x (rows - 1) to the nearest integer; a group of one row draws nothing.
struct RemarkGroup {
    std::string_view opening;
    std::span<const TopicReply> rows;
};

// Indexed by g = Rnd x 7 to the nearest integer.
constexpr std::array<RemarkGroup, 8> kGroups = {{
    {"",                kAboutYou},
    {"@DID YOU KNOW ",  kDidYouKnow},
    {"@DO YOU WANT TO", kDoYouWant},
    {"@DO YOU ENJOY ",  kDoYouEnjoy},
    {"@DID YOU EVER ",  kDidYouEver},
    {"",                kThoughts},
    {"",                kConfused},
    {"",                kInvitation},
}};

}  // namespace

std::string makeSpontaneousRemark(EngineContext& context)
{
    const auto& group = kGroups[static_cast<std::size_t>(context.random.nearest(static_cast<int>(kGroups.size()) - 1))];
    const int last = static_cast<int>(group.rows.size()) - 1;
    const int r = last == 0 ? 0 : context.random.nearest(last);
    const auto& row = group.rows[static_cast<std::size_t>(r)];
    return "@" + std::string(group.opening) + say(row, context);
}

}  // namespace rixam
