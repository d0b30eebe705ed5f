// The jury's model answer against the task that the validator has read. Its
// first line tells the checker which form of answer to take, so it must be
// "EI SAA" exactly where no answer can be accepted; a model answer that
// holds more than its first line is a whole answer, judged by the checker's
// own judging, which must accept it without a warning.
#pragma once

namespace model_answer {

// The validator's arguments: the task's input file and, optionally, the
// model answer.
constexpr int input_argument = 1;
constexpr int model_argument = 2;

// Whether the model answer was given.
bool given();

// Refuses a first line that names the wrong outcome (`says_exists`: it is
// not "EI SAA", as the checker read it): "Viga näidisfaili 1. real: " +
// `why_exists` where an answer exists but the line is "EI SAA", `why_none`
// where none exists but the line is another.
void check_first_line(bool says_exists, bool answer_exists, const char* why_exists, const char* why_none);

// Where the model answer holds more than its first line: runs `judge` (the
// checker's steps after reading the jury's files, with the model answer as
// the contestant's file at argument `answer_argument`). A rejection or a
// warning ends the program with "Viga näidisfailis: " and the checker's
// line, exit code 1; an accepted answer returns.
void judge_whole(int answer_argument, void (*judge)());

} // namespace model_answer
