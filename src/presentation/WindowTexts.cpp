/*
 * Gathers the program's texts into tables of names and values, so that a reader can fetch them by
 * name without knowing the constants behind them. Most values are constants from the headers; some
 * are built on the first call, and a few are written here. The tables are function statics: built
 * once, on first use, and kept until the program ends, so the spans returned stay valid between
 * calls. Filling a place such as {name} is a separate step, done by filled() on a text the caller
 * has picked.
 */
#include "WindowTexts.h"

#include "ConversationWindow.h"
#include "HelpTexts.h"
#include "HistoryTexts.h"
#include "KnowledgeBrowser.h"
#include "TeachTexts.h"

#include "session/Session.h"

#include <string>

namespace rixam::presentation {

// Replaces each {place} in a copy of the text, so filled("Download {file}", "file", "LEARN.DAT")
// gives "Download LEARN.DAT". A text without the marker comes back unchanged, and places with
// other names stay as they are, so a text with several places takes one call for each.
std::string filled(std::string_view text, std::string_view place, std::string_view value)
{
    // The braces keep the marker from being empty even for an empty place, so each replacement
    // takes something out of the text.
    const std::string marker = "{" + std::string(place) + "}";
    std::string result(text);
    // The search goes on behind the inserted value, not at its start. With "Download {file}" and
    // the value "a{file}" the marker is found at 9, the value takes 7 characters, and the next
    // search starts at 16, the end of the text. Starting again at 9 would find the marker inside
    // the value and never finish.
    for (auto at = result.find(marker); at != std::string::npos; at = result.find(marker, at + value.size())) {
        result.replace(at, marker.size(), value);
    }
    return result;
}

// The strings built here are static and come before the table that uses them: they must exist when
// its entries are made and last as long as it does. A text made at run time needs the same
// treatment, since a plain local would be gone while the table lives on. The first call does the
// work, and the language makes that initialisation happen once even when threads call together.
std::span<const NamedText> windowTexts()
{
    // The editor's help, built from pieces once, and the captions that the
    // page shows without the letters Alt presses.
    static const std::string editorHelp = teach::editorHelp();
    // Shared by the ten history and browser captions below, which carry a mark for their Alt
    // letter.
    const auto plain = [](std::string_view caption) { return markedCaption(caption).plain(); };
    static const std::string historyNext = plain(history::kNextCaption);
    static const std::string historyPrevious = plain(history::kPreviousCaption);
    static const std::string historyCopy = plain(history::kCopyCaption);
    static const std::string historyClose = plain(history::kCloseCaption);
    static const std::string browserSearch = plain(KnowledgeBrowser::kSearchCaption);
    static const std::string browserEdit = plain(KnowledgeBrowser::kEditCaption);
    static const std::string browserExport = plain(KnowledgeBrowser::kExportCaption);
    static const std::string browserImport = plain(KnowledgeBrowser::kImportCaption);
    static const std::string browserDuplicates = plain(KnowledgeBrowser::kDuplicatesCaption);
    static const std::string browserClose = plain(KnowledgeBrowser::kCloseCaption);
    // The array's size follows from its entries, so one can be added without changing a count. The
    // names are what a reader looks up, so a renamed entry needs its readers changed with it.
    // Places in braces, as in "Your name: {name}" or "Files kept here ({filter}):", are handed out
    // unfilled.
    static const auto texts = std::to_array<NamedText>({
        // Shown before the page's module is loaded.
        {"programTitle", kProgramTitle},
        {"loading", kLoading},
        {"couldNotStart", kCouldNotStart},
        {"alreadyOpen", kAlreadyOpen},

        // The start window, and the page's files under it.
        {"startTitle", kStartTitle},
        {"newMalePerson", kNewMalePerson},
        {"newFemalePerson", kNewFemalePerson},
        {"loadSavedPerson", kLoadSavedPerson},
        {"demoButton", kDemoButton},
        {"startFaceDescription", kStartFaceDescription},
        {"startFaceTip", kStartFaceTip},
        {"demoIntroduction", kDemoIntroduction},
        {"filesTitle", "Your files"},
        {"filesNote", "What Rix learns and the persons you save stay in this browser. Take them home, or bring back "
                      "a LEARN.DAT or a .PSN file."},
        {"noFiles", "Nothing yet."},
        {"download", "Download"},
        {"remove", "Remove"},
        {"downloadFileName", "Download {file}"},
        {"removeFileName", "Remove {file}"},
        {"addFiles", "Add files to Rix's memory:"},

        // The conversation window.
        {"caption", kCaption},
        {"titleName", kTitleName},
        {"edition", kEdition},
        {"quickHelp", kQuickHelp},
        {"demoQuickHelp", kDemoQuickHelp},
        {"productNotice", kProductNotice},
        {"personaName", kPersonaName},
        {"userNameName", "Your name: {name}"},
        {"inputName", kInputName},
        {"learningAbility", kLearningAbility},
        {"faceName", kFaceName},
        {"faceDescription", kFaceDescription},
        {"displayName", kDisplayName},
        {"secretName", "Secret hidden button"},
        {"speakAnswers", "Speak Rix's answers"},
        {"helpTitle", kHelpTitle},
        {"help", kHelp},
        {"demoHelp", kDemoHelp},
        {"nameMessage", kNameMessage},
        {"moreHelpMessage", kMoreHelpMessage},
        {"authorTitle", kAuthorTitle},
        {"authorMessage", kAuthorMessage},
        {"secretMessage", kSecretMessage},
        {"displayClickMessage", kDisplayClickMessage},
        {"stripMessage", kStripMessage},
        {"noHelpViewer", kNoHelpViewer},
        {"wakingUp", kWakingUp},
        {"programEnded", kProgramEnded},
        {"startAgain", kStartAgain},
        {"notKept", kNotKept},

        // The history beside the conversation window.
        {"historyButton", "History"},
        {"historyTitle", history::kTitle},
        {"historyTextName", history::kTextName},
        {"historyFindName", history::kFindName},
        {"historyNotFound", history::kNotFound},
        {"historyOpen", history::kOpen},
        {"historyOpenKey", history::kOpenKey},
        {"historyTextFileName", history::kTextFileName},
        {"historyHtmlFileName", history::kHtmlFileName},
        {"historyNext", historyNext},
        {"historyPrevious", historyPrevious},
        {"historyCopy", historyCopy},
        {"historySaveText", "Download as text"},
        {"historySaveHtml", "Download as HTML"},
        {"historyClose", historyClose},

        // The message, input and file boxes.
        {"ok", kOk},
        {"cancel", kCancel},
        {"yes", kYes},
        {"no", kNo},
        {"open", "Open"},
        {"filesKeptHere", "Files kept here ({filter}):"},
        {"fileFromComputer", "Or a file from your computer:"},

        // The teach dialog.
        {"teachTitle", kTeachTitle},
        {"teachHeading", kTeachHeading},
        {"teachUserTypes", kTeachUserTypes},
        {"teachRixTypes", kTeachRixTypes},
        {"teachHelpButton", kTeachHelpButton},
        {"teachKindQuestion", kTeachKindQuestion},
        {"teachSentence", kTeachSentence},
        {"teachPhrase", kTeachPhrase},
        {"teachEditPointer", kTeachEditPointer},
        {"teachEditDescription", "Control+F opens the knowledge browser, to search what you taught me"},
        {"teachBrowse", "Search what you taught me (Ctrl+F)"},
        {"browseKey", kBrowseKey},

        // The knowledge editor.
        {"editorTitle", kEditorTitle},
        {"editorUserTypes", kEditorUserTypes},
        {"editorRixResponds", kEditorRixResponds},
        {"editorKindTitle", kEditorKindTitle},
        {"editorPhrase", kEditorPhrase},
        {"editorSentence", kEditorSentence},
        {"editorEntry", kEditorEntry},
        {"editorEntryName", kEditorEntryName},
        {"deleteEntry", kDeleteEntry},
        {"deleteAll", kDeleteAll},
        {"acceptEntry", kAcceptEntry},
        {"editorNote", kEditorNote},
        {"editorPrevious", kEditorPrevious},
        {"editorNext", kEditorNext},
        {"editorFinish", kEditorFinish},
        {"editorHelpButton", kEditorHelpButton},
        {"editorHelpTitle", teach::kEditorHelpTitle},
        {"editorHelp", editorHelp},

        // The knowledge browser.
        {"browserSearch", browserSearch},
        {"browserEdit", browserEdit},
        {"browserExport", browserExport},
        {"browserImport", browserImport},
        {"browserDuplicates", browserDuplicates},
        {"browserClose", browserClose},
        {"packFileName", "KNOWLEDGE.RIX"},

        // The main menu and the about box.
        {"menuTitle", kMenuTitle},
        {"startRix", kStartRix},
        {"menuHelpButton", kMenuHelpButton},
        {"aboutButton", kAboutButton},
        {"exitRix", kExitRix},
        {"fileMenu", kFileMenu},
        {"fileStart", kFileStart},
        {"fileExit", kFileExit},
        {"helpMenu", kHelpMenu},
        {"quickHelpEntry", kQuickHelpEntry},
        {"detailedHelpEntry", kDetailedHelpEntry},
        {"aboutEntry", kAboutEntry},
        {"speechNoteEntry", kSpeechNoteEntry},
        {"menuFrame", kMenuFrame},
        {"menuEdition", kMenuEdition},
        {"menuLanguage", kMenuLanguage},
        {"animationName", kAnimationName},
        {"greetTip", kGreetTip},
        {"menuGreeting", kMenuGreeting},
        {"goodBye", kGoodBye},
        {"speechNoteTitle", kSpeechNoteTitle},
        {"speechNote", kSpeechNote},
        {"introFailure", kIntroFailure},
        {"introFailureEnd", kIntroFailureEnd},
        {"introMissing", kIntroMissing},
        {"aboutTitle", kAboutTitle},
        {"aboutEdition", kAboutEdition},
        {"aboutDescription", kAboutDescription},
        {"aboutCredit", kAboutCredit},
    });
    return texts;
}

// A short table of the texts needed before anything else is loaded. Its four entries repeat the
// first four of windowTexts(), names and values alike; a change to one list has to be made in the
// other, as nothing ties them together.
std::span<const NamedText> startupTexts()
{
    static const auto texts = std::to_array<NamedText>({
        {"programTitle", kProgramTitle},
        {"loading", kLoading},
        {"couldNotStart", kCouldNotStart},
        {"alreadyOpen", kAlreadyOpen},
    });
    return texts;
}

// Texts made of several lines, kept apart from the single ones. The order within a group matters:
// "pokes" is the same array from which Pokes::poke picks a message by its count.
std::span<const NamedLines> windowLines()
{
    // The size is written out here: an eighth entry without a new size does not compile, while a
    // size too large would leave empty entries at the end. The help functions are called only
    // while the table is built, and later calls return what they gave then.
    static const std::array<NamedLines, 7> lines = {{
        {"pokes", kPokeMessages},
        {"newPersonGreeting", kNewPersonGreeting},
        {"windowGreeting", kWindowGreeting},
        {"helpWelcome", help::welcome()},
        {"helpWhatIsRix", help::whatIsRix()},
        {"helpHowToUse", help::howToUse()},
        {"helpFeatures", help::features()},
    }};
    return lines;
}

}  // namespace rixam::presentation
