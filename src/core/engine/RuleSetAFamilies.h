#pragma once

#include "engine/Turn.h"

// The families of rule set A that stand at their rows in the tables of
// RuleSetARows.cpp: rules given as code because they count, draw, test the
// whole sentence or change more than a row can. Each runs on the turn's
// working sentence, buffer and counts.
namespace rixam::ruleSetA {

// First block.
void apology(Turn& turn);           // "M " and " SORRY": lowers the rudeness counts
void goingOut(Turn& turn);          // "WANT TO GO OUT", by sex and demo mode

// Second block.
void tellMeAbout(Turn& turn);       // "TELL ME" ... "ABOUT"
void remarkRequest(Turn& turn);     // "TELL ME SOMETHING": a remark finishes the sentence
void napRequest(Turn& turn);        // the sentence "TAKE A NAP"
void pets(Turn& turn);              // "DO YOU HAVE" after the pet rows
void girlfriend(Turn& turn);        // "DO YOU HAVE A GIRLFRIEND"
void talkAboutMe(Turn& turn);       // "ARE YOU" that nothing answered: counts
void nameCalling(Turn& turn);       // "YOU ARE ...": names and compliments, counted
void hate(Turn& turn);              // "I HATE YOU": counts
void love(Turn& turn);              // "I LOVE YOU", by sex
void moods(Turn& turn);             // "I'M", "I AM", "I FEEL" and a mood word: counts
void thanks(Turn& turn);            // "THANKS", "THANKYOU", "THANK YOU"
void wantTo(Turn& turn);            // "DO YOU WANT TO" without "GO OUT"
void whatAreYou(Turn& turn);        // the sentence "WHAT ARE YOU?"
void sorryI(Turn& turn);            // "M SORRY I": a drawn answer

// Tier 2.
void hardwareLine(Turn& turn);      // "DO YOU HAVE"
void nameRule(Turn& turn);          // the user's name; denying it renames the person

// Tier 3.
void rudenessRemark(Turn& turn);    // now and then, to a rude person
void whatDoYouWantTo(Turn& turn);   // a sentence opening with "WHAT DO YOU WANT TO"
void greeting(Turn& turn);          // "HI", but not in "HIC", "HIS", "HIN", "HIM", "HIT"

// Tier 4.
void personaName(Turn& turn);       // "RIX": a drawn answer; opens the later tiers
void likeThat(Turn& turn);          // "DO YOU LIKE THAT?"

// Tier 5.
void iDo(Turn& turn);               // "I DO", or its denial
void getLost(Turn& turn);           // "GET LOST": the person is called RUDE
void plainNo(Turn& turn);           // "NO" without "NOT" or "NOW": a drawn answer
void plainYes(Turn& turn);          // "YES": a drawn answer
void sorry(Turn& turn);             // "SORRY": a drawn answer

}  // namespace rixam::ruleSetA
