#pragma once

#include "engine/Turn.h"

#include <string>

// Steps of the reply pipeline that stand on their own.
namespace rixam::pipeline {

// Cuts `sentence` at its first terminator and returns the text behind it.
// Only the first kind found in the order ".", "!", "?" counts, wherever it
// stands; the terminator stays on the sentence.
std::string splitSentence(std::string& sentence);

// The answer to a sentence nothing understood, printed straight into the
// turn's display: typed nonsense (no vowel) or a sob, with their counts and
// the two limits that end the program.
void answerNotUnderstood(Turn& turn);

}  // namespace rixam::pipeline
