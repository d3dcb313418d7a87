// The sentence transforms' rows: the 41 templates in the order they are
// tried, then the five sentence patterns. The templates and the pattern given
// as code (TransformTemplates.h) stand at their rows by name.

#include "engine/TransformTemplates.h"

namespace rixam::transforms {

namespace {

using rules::nextTopic;
using rules::oneOf;
using rules::row;
using rules::subject;
using rules::yesNoTopic;
using enum rules::Insert;

// Replies that several templates share ("as 9", "as 18" ...).
const rules::Lines kGetting = oneOf({"@WHAT WOULD IT MEAN TO YOU IF YOU GOT ", T, "?"}, {"@I THINK YOU SHOULD GET ", T, "?"});
// Shared by "WHY CAN'T I" and "COULD I", which add no topic or subject. Both keywords are written
// without a trailing blank and so go with T1, while keywords ending in a blank, such as "I NEED ",
// go with T. A reply shared between rows has to suit the keyword form of each of them. With T1 as
// "FLY" the line reads "@IF YOU WANTED TO YOU COULD FLY."
const rules::Lines kYouCould = {"@IF YOU WANTED TO YOU COULD ", T1, "."};
// Used by "I FEEL" and "I DO FEEL", which need separate rows because the second does not contain
// the first. The line holds only the wording; each row adds the FEELING yes/no topic and the
// subject itself. That topic is what lets the next YES be answered with "I AM VERY HAPPY FOR YOU!"
// and the next NO with "I AM SORRY TO HEAR YOU DON'T FEEL GOOD.", so a new row using this line
// needs the topic as well.
const rules::Lines kFeeling = {"@DO YOU LIKE FEELING ", T1, "?"};
// Used by "I DON'T FEEL" and "I DO NOT FEEL". Unlike the rows of kFeeling, these store no FEELING
// topic, whose replies are worded for the question whether the person likes the feeling; here the
// question is whether they want it. They set only a subject, "YOU NOT FEELING " and T1.
const rules::Lines kNotFeeling = {"@DO YOU WANT TO FEEL ", T1, "?"};
// Used by the general "I DON'T" and "I DO NOT". Their keywords are also contained in "I DON'T
// FEEL" and "I DO NOT FEEL", so those rows have to stay earlier in the table, or a sentence about
// a feeling would meet the general row first. For the same reason both stand before the row for a
// bare "I ". The shared replies are read when templates() builds its table on the first call, so
// that call must come after this file's constants are initialized, not from another file's static
// initializer.
const rules::Lines kDontYou = oneOf({"@DON'T YOU REALLY ", T1, "?"}, {"@WHY DON'T YOU ", T1, "?"});

}  // namespace

// ---- The templates ----------------------------------------------------------

const rules::Steps<TransformCall>& templates()
{
    // clang-format off
    static const rules::Steps<TransformCall> rows = {
        /* 1*/ row({"MY ", endsWithBlankMe},  oneOf({"@DO YOU LIKE IT WHEN YOUR ", TLessLast3, " YOU?"}, {"@DO YOU WANT YOUR ", TLessLast3, " YOU?"})),
        /* 2*/ row({"I HATE "},               oneOf({"@WHAT WOULD YOU SAY IF A LIKED ", T, "?"}, {"@WHY DO YOU HATE ", T, "?  MAYBE IT ISN'T SO BAD.", nextTopic("REASON")})),
        /* 3*/ row({"I COULD "},              oneOf({"@DO YOU WANT TO ", T, "?"}, {"@WHY DON'T YOU ", T, "?"}),                         nextTopic("DOIT")),
        /* 4*/ youThenMe,
        /* 5*/ row({"WHAT ARE YOU "},         {"@I'M NOT TELLING.  WHAT ARE YOU ", T, "?"}),
        /* 6*/ youAre,
        /* 7*/ row({"WHAT WILL YOU"},         {"@I HAVE NO IDEA.  WHAT DO YOU WANT ME TO ", T1, "?"},                                   subject({"YOU. WHAT WILL YOU ", T1, "?"})),
        /* 8*/ row({"DO I "},                 {"@I DON'T KNOW.  DO YOU WANT TO ", T, "?"},                                              subject({"ME.  DO I ", T})),
        /* 9*/ row({"I WANT "},               kGetting,                                                                                 subject({"YOU WANTING ", T, ".  I WANT IT TOO"})),
        /*10*/ row({"I NEED "},               kGetting,                                                                                 subject({"YOU NEEDING ", T, ".  I WANT IT TOO"})),
        /*11*/ row({"ARE YOU"},               oneOf({"@UHH, MAYBE.  ARE YOU ", T1, "?"}, {"@I, UHH, MIGHT BE.  ARE YOU ", T1, "?"})),
        /*12*/ row({"HOW DID YOU"},           {"@HOW DO YOU KNOW I ", T1, "?"},                                                         subject({"YOU. DID YOU EVER ", T1, "?"})),
        /*13*/ row({"WHY DO YOU"},            {"@UHHHHHHHHHHHHHH, UMMMMMM, WHY DO YOU THINK I WOULD ", T1, "?"},                        subject({"YOU.  DO YOU ", T1})),
        /*14*/ row({"HOW DO YOU"},            {"@UMMMMMMMMMMMMMM, HOW WOULD YOU ", T1, "?"}),
        /*15*/ row({"DO YOU"},                {"@UHHHHHHH, MAYBE.  DO YOU ", T1, "?"},                                                  subject({"YOU.  DO YOU ", T1})),
        /*16*/ row({"I FEEL"},                kFeeling,                                                                                 yesNoTopic("FEELING") | subject({"YOU FEELING ", T1})),
        /*17*/ row({"WHY DON'T YOU"},         {"@WHY DO YOU WANT ME TO ", T1, "."}),
        /*18*/ row({"WHY CAN'T I"},           kYouCould),
        /*19*/ row({"COULD I"},               kYouCould),
        /*20*/ row({"I DO FEEL"},             kFeeling,                                                                                 yesNoTopic("FEELING") | subject({"YOU FEELING ", T1})),
        /*21*/ row({"I DON'T FEEL"},          kNotFeeling,                                                                              subject({"YOU NOT FEELING ", T1})),
        /*22*/ row({"I DO NOT FEEL"},         kNotFeeling,                                                                              subject({"YOU NOT FEELING ", T1})),
        /*23*/ row({"YOU WERE "},             oneOf({"@WERE YOU EVER ", T, "?"}, {"@DO YOU LIKE BELIEVING THAT I WAS ", T, "?"}),           subject({"YOU SAYING I WAS ", T})),
        /*24*/ row({"GO TO "},                oneOf({"@DO YOU WANT TO GO TO ", T, " WITH ME?"}, {"@WHY DO YOU WANT ME TO GO TO ", T, "?"}), subject({"YOU WANTING ME TO GO TO ", T})),
        /*25*/ row({"IS THAT YOUR "},         oneOf({"@I DON'T KNOW IS THAT YOUR ", T, "?"}, {"@DO YOU THINK IT IS MY ", T, "?"})),
        /*26*/ row({"I AM ALWAYS "},          oneOf({"@PROBALLY NOT ALWAYS, JUST SOMTIMES ", T, "?"}, {"@DO YOU THINK I AM EVER ", T, "?"})),
        /*27*/ iAm,
        /*28*/ row({"I HAVE"},                {"@DO YOU LIKE HAVING ", T1, "?"}),
        /*29*/ row({"DID YOU "},              {"@DO YOU THINK I ", T, "?"}),
        /*30*/ row({"I DON'T"},               kDontYou),
        /*31*/ row({"IT WOULD MEAN "},        oneOf({"@WOULD IT REALLY MEAN ", T, "?"}, {"@IS IT BECAUSE IT MEANS ", T, " THAT YOU CAME TO ME?"})),
        /*32*/ row({"I DO NOT"},              kDontYou),
        /*33*/ iThenYou,
        /*34*/ row({"YOU MUST "},             oneOf({"@WHAT IF I REFUSE TO ", T, "?"}, {"@WHY MUST I  ", T, "?"}),                          subject({"YOU.  DO YOU WANT TO ", T, "?"})),
        /*35*/ row({"I ", firstIStartsAWord}, oneOf({"@WHY DO YOU NEED TO TELL ME YOU ", T, "?"}, {"@DO YOU SAY YOU ", T, " FOR SOME SPECIAL REASON?"})),
        /*36*/ row({"CAN YOU "},              oneOf({"@I WILL ", T, ", IF YOU WILL"}, {"@WOULD YOU BE HAPPY IF I COULD ", T, "?"}),         subject({"YOU.  CAN YOU ", T})),
        /*37*/ row({"IT IS "},                oneOf({"@IS IT REALLY ", T, "?"}, {"@DO YOU LIKE IT WHEN IT IS ", T, "?"})),
        /*38*/ row({"IT'S "},                 oneOf({"@IS IT REALLY ", T, "?"}, {"@DO YOU LIKE IT WHEN IT'S ", T, "?"})),
        /*39*/ row({"YOU "},                  oneOf({"@WHAT MAKES YOU BELIEVE THAT I ", T, "?"}, {"@OH, I ", T, "?"})),
        /*40*/ row({"D BE HAPPY"},            {"@REALLY?  DO YOU THINK I'D BE HAPPY IF ", T1, "?"}),
        /*41*/ row({"YOUR "},                 oneOf({"@WHY DO YOU THINK MY ", T, "?"}, {"@DO YOU REALLY BELIEVE MY ", T, "?"})),
    };
    // clang-format on
    return rows;
}

// ---- The sentence patterns --------------------------------------------------

const rules::Steps<TransformCall>& sentencePatterns()
{
    // clang-format off
    static const rules::Steps<TransformCall> rows = {
        whatIf,
        row({"ALL ", "ARE "},     "@ARE THEY REALLY? ARE YOU?"),
        row({"THEY'RE ALWAYS "},  "@WHY DO YOU THINK THEY ARE?", nextTopic("REASON")),
        row({"THEY ARE ALWAYS "}, "@WHY DO YOU THINK THEY ARE?", nextTopic("REASON")),
        row({"MY ", "MADE ME "},  "@ARE YOU HAPPY BECAUSE OF THIS?"),
    };
    // clang-format on
    return rows;
}

}  // namespace rixam::transforms
