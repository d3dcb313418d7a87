#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The windows' texts: the conversation window's caption, its help, the
// messages of its click reactions and the pokes, and the start window's
// introduction to the demo. Plain text, so that every front end that draws
// the windows shows the same words.
namespace rixam::presentation {

inline constexpr std::string_view kProgramTitle = "RIXAM III";
inline constexpr std::string_view kCaption = "RIXAM III (TYPE TO ME)";
inline constexpr std::string_view kQuickHelp =
    "QUICK HELP:  Type in box above and press ENTER or press one of the buttons on the right.  Click Help for "
    "detailed help.";
inline constexpr std::string_view kDemoQuickHelp = "QUICK HELP:  TO QUIT DEMO RIX CLICK EXIT->";
inline constexpr std::string_view kProductNotice = "RIXAM III  -  a natural language companion";
inline constexpr std::string_view kHelpTitle = "Help for RIXAM (That's me!)";
inline constexpr std::string_view kHelp =
    "Type in a sentence to me in the blue box under your name.  I will respond "
    "in the bigger blue box under my name.  I will try to be as intelligent"
    " as I can be.  You can have a conversation with me!  If you notice that my "
    "answer is not very intelligent click on TEACH RIX, also make sure that"
    " LEARNING ABILITY is checked.  You can teach me what my responce should have "
    "been and any time someone tells or asks me the same sentence I will respond what"
    " you taught me.  I will only respond what I learned from you if LEARNING ABILITY"
    " is checked.";
inline constexpr std::string_view kDemoHelp =
    "Demo Rix is working.  You can watch me talk to myself in my brain.  You will see my thoughts.  "
    "When you don't want to continue to spy on my thoughts, click Exit.";

inline constexpr std::string_view kNameMessage = "Yes that's my name";
inline constexpr std::string_view kMoreHelpMessage =
    "For more help click exit and when you return to my main menu click on HELP.";
inline constexpr std::string_view kAuthorTitle = "About the Author";
inline constexpr std::string_view kAuthorMessage =
    "Rix was written by one programmer who wanted a friend that never tires of talking.";
inline constexpr std::string_view kSecretMessage = "WOW! YOU CLICKED THE SECRET HIDDEN BUTTON!  NOW WHAT?";
inline constexpr std::string_view kDisplayClickMessage = "Why did you just click on my Window?";
inline constexpr std::string_view kStripMessage = "Why are you double clicking on this text box?";

// What the persona says to the n-th poke, counted from 0.
inline constexpr std::array<std::string_view, 11> kPokeMessages = {
    "OUCH!",
    "THAT HURTS!",
    "STOP THAT!",
    "I DON'T POKE YOU IN YOUR FACE!",
    "HOW WOULD YOU LIKE IT IF I POKED YOU?",
    "DON'T YOU WONDER WHY I PUT THE NO SIGN UP?  SO YOU WOULDN'T POKE ME WITH THAT ARROW!  THAT HURTS!",
    "OKAY,  I'M GETTING REALLY PISSED OFF!",
    "SOB.  SOB.  THAT HURTS",
    "YOU BIG LOW LIFE!  PICKING ON A DEFENCELESS PERSON WITH NO ARMS!  YOU SHOULD BE ASHAMED OF YOURSELF!  YOU "
    "BETTER APPOLOGIZE!",
    "I'M GOING TO TELL MY BIG BROTHER ON YOU!",
    "SOB.  I'M LEAVING SINCE YOU WON'T STOP POKING ME!",
};
// Shown while the taught replies are still being read in; the line is
// answered as soon as they are.
inline constexpr std::string_view kWakingUp = "YAWN...  I'M STILL WAKING UP.  GIVE ME A MOMENT.";

// The introduction the start window's demo button gives before the persona
// talks to itself.
inline constexpr std::string_view kDemoIntroduction =
    "You will now enter Rix's thoughts.  You will see everything he thinks.  He will talk to himself.  Note:  If you "
    "have monolog you will not be able to hear his speach.  The speach is automatically turned off because Windows "
    "sometimes freezes the whole system for some unknown reason.";

// The message shown when the detailed help document cannot be opened.
inline constexpr std::string_view kNoHelpViewer =
    "Could not find Write.  Please open README.WRI from WRITE to get help.";

// The page's own notices: files the browser does not keep, a second tab, and
// the persona having ended the program.
inline constexpr std::string_view kNotKept =
    "This browser does not let Rix keep your files: what you teach him and the persons you save "
    "are gone when the page closes. Download them from the start window to keep them.";
// How long a page waits for another one to let go of the program before
// it says that another tab holds it (ms): longer than a reload takes.
inline constexpr int kAlreadyOpenDelay = 3000;
inline constexpr std::string_view kAlreadyOpen =
    "Rix is already open in another tab of this browser: one of him is enough. "
    "Go back to that tab, or close it and he wakes up here.";
inline constexpr std::string_view kLoading = "Rix is waking up…";
inline constexpr std::string_view kCouldNotStart = "Rix could not start here: {error}";
inline constexpr std::string_view kProgramEnded = "Rix has closed the program.";
inline constexpr std::string_view kStartAgain = "Start Rix again";

// The message boxes' buttons.
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";

// The windows' captions and the names screen readers give their controls,
// those the desktop's windows show too.
inline constexpr std::string_view kFaceName = "Rix's face";
inline constexpr std::string_view kFaceDescription = "Press Space to poke him";
inline constexpr std::string_view kInputName = "Your sentence";
inline constexpr std::string_view kDisplayName = "Rix's answers";
inline constexpr std::string_view kLearningAbility = "Learning Ability";
inline constexpr std::string_view kEdition = "III";
// The name the title picture shows.
inline constexpr std::string_view kTitleName = "RIXAM";

inline constexpr std::string_view kStartTitle = "Start RIXAM III";
inline constexpr std::string_view kNewMalePerson = "New Male Person";
inline constexpr std::string_view kNewFemalePerson = "New Female Person";
inline constexpr std::string_view kLoadSavedPerson = "Load Saved Person";
inline constexpr std::string_view kDemoButton = "Go in Rix's Mind and read it";
inline constexpr std::string_view kStartFaceDescription = "Click to watch Rix talk to himself";
inline constexpr std::string_view kStartFaceTip = "Watch Rix talk to himself";

inline constexpr std::string_view kTeachTitle = "Teach Rix";
inline constexpr std::string_view kTeachHeading = "What do you want Rix's responce to be for: ";
inline constexpr std::string_view kTeachUserTypes = "User types:";
inline constexpr std::string_view kTeachRixTypes = "Rix types:";
inline constexpr std::string_view kTeachHelpButton = "Help";
inline constexpr std::string_view kTeachKindQuestion = "Is this a responce to a Sentence or Phrase?";
inline constexpr std::string_view kTeachSentence = "Sentence";
inline constexpr std::string_view kTeachPhrase = "Phrase";
inline constexpr std::string_view kTeachEditPointer = "<- CLICK HERE TO EDIT WHAT YOU TAUGHT ME";
// The key that opens the knowledge browser over the teach dialog.
inline constexpr std::string_view kBrowseKey = "Ctrl+F";

inline constexpr std::string_view kEditorTitle = "EDIT RIX'S KNOWLEDGE FILE";
inline constexpr std::string_view kEditorUserTypes = "User Types: ";
inline constexpr std::string_view kEditorRixResponds = "Rix responds: ";
inline constexpr std::string_view kEditorKindTitle = "Type of Sentence";
inline constexpr std::string_view kEditorPhrase = "PHRASE";
inline constexpr std::string_view kEditorSentence = "SENTENCE";
inline constexpr std::string_view kEditorEntry = "ENTRY:";
// The number under its caption, as a screen reader is told it.
inline constexpr std::string_view kEditorEntryName = "ENTRY: {number}";
inline constexpr std::string_view kAcceptEntry = "Accept Entry";
inline constexpr std::string_view kDeleteEntry = "Delete Entry";
inline constexpr std::string_view kDeleteAll = "Delete ALL";
inline constexpr std::string_view kEditorNote = "NOTE: You must click \"Accept Entry\" to save a change";
inline constexpr std::string_view kEditorPrevious = "<-Previous";
inline constexpr std::string_view kEditorNext = "Next->";
inline constexpr std::string_view kEditorFinish = "Finish";
inline constexpr std::string_view kEditorHelpButton = "HELP!!!!!";

// The main menu's caption, its buttons and menus (an '&' before the letter
// Alt presses), its decoration, and the names of its animation and picture.
inline constexpr std::string_view kMenuTitle = "RIXAM III (Revised edition)";
inline constexpr std::string_view kStartRix = "&START RIX";
inline constexpr std::string_view kMenuHelpButton = "&HELP!";
inline constexpr std::string_view kAboutButton = "&About RIXAM";
inline constexpr std::string_view kExitRix = "E&XIT RIX";
inline constexpr std::string_view kFileMenu = "&File ";
inline constexpr std::string_view kFileStart = "Start Rix";
inline constexpr std::string_view kFileExit = "E&xit";
inline constexpr std::string_view kHelpMenu = "&Help";
inline constexpr std::string_view kQuickHelpEntry = "Quick Help";
inline constexpr std::string_view kDetailedHelpEntry = "Detailed Help";
inline constexpr std::string_view kAboutEntry = "About Rixam";
inline constexpr std::string_view kSpeechNoteEntry = "Monolog (Please read)";
inline constexpr std::string_view kMenuFrame = "Rixam";
inline constexpr std::string_view kMenuEdition = "Revised Edition";
inline constexpr std::string_view kMenuLanguage = "Natural Language";
inline constexpr std::string_view kAnimationName = "Rix's animation";
inline constexpr std::string_view kGreetTip = "Say hello";

// The main menu's: the greeting of its picture and the good bye, both
// spoken, and the note about the speech product.
inline constexpr std::string_view kMenuGreeting = "Hello!  I am rixam.  How are you?";
inline constexpr std::string_view kGoodBye = "Good Bye";
inline constexpr std::string_view kSpeechNoteTitle = "MONOLOG (PLEASE READ)";
inline constexpr std::string_view kSpeechNote =
    "Monolog is program that will let Rix or other programs speak through your "
    "sound card.  Monolog comes with many computers.  If you want Rix to speak "
    "through your sound card you should get Monolog.  You might be able to buy it at your software store.  "
    "If you have Monolog properly installed on your system Rix MIGHT find it.  "
    "But you should "
    "run it manually from it's program group.  Or a better way is to copy it into "
    "your startup group (Read your Windows maunal) and it will load every time "
    "you start Windows.";
// An intro that cannot be shown: its error number goes between the first two
// pieces; the third follows for a missing file.
inline constexpr std::string_view kIntroFailure = "Umm, like I can't show my animation because of error ";
inline constexpr std::string_view kIntroFailureEnd =
    ".  So tell my programmer.  Everything else should work exept my facny introduction. (sob)";
inline constexpr std::string_view kIntroMissing =
    "HEY!  I just figured out what the error was.  Someone deleted my animation file!!  Now who would do that? My "
    "animaiton was called RIXINTRO.FLI and I can't find it in my directory.  Do you know where it is?";

// The about box's: its caption, the edition line (the version follows it),
// what Rix is and who made him. Its frame is named kAboutEntry, its button
// kOk.
inline constexpr std::string_view kAboutTitle = "About RIXAM";
inline constexpr std::string_view kAboutEdition = "Revised edition, version ";
inline constexpr std::string_view kAboutDescription =
    "Rix is a chat companion who pretends to be a person: he answers what you type, remembers how you treat him, "
    "learns the replies you teach him and sometimes talks to himself.";
inline constexpr std::string_view kAboutCredit = "Made by the Rixam team.";

// The poke that sends the persona back to the main menu, and the one after
// which the count starts over.
inline constexpr int kLeavingPoke = 9;
inline constexpr int kLastPoke = 10;

// Every text above, the teach dialog's, the editor's and the history's, and
// the page's own captions, by the name a front end that takes them as data
// (the page) knows them by. A text may hold a place for a value, such as
// "{file}", which the front end fills.
struct NamedText {
    std::string_view name;
    std::string_view text;
};
std::span<const NamedText> windowTexts();

// `text` with each "{place}" in it filled with `value`; a text without that
// place comes back as it is.
std::string filled(std::string_view text, std::string_view place, std::string_view value);

// Those of them the page shows before its module is loaded, written into a
// file of the page when it is built.
std::span<const NamedText> startupTexts();

// The texts that are lists of lines (or of messages), by name.
struct NamedLines {
    std::string_view name;
    std::span<const std::string_view> lines;
};
std::span<const NamedLines> windowLines();

}  // namespace rixam::presentation
