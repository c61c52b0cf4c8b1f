#pragma once
// The strict pass over a whole text that json::Document::parse makes before anything is
// read in place (core/json_input.h): syntax, UTF-8, the nesting depth and numbers a double
// can hold, without recursion, noting where the larger containers near the top end.
//
// A long text is checked in parts on several threads where it can be cut between two
// records of a list that is a member of the top object (a diary's entries): each part is
// checked from the state one pass would be in there, and where a pass over the part before
// does not end in that very state, or any part fails, the whole text is checked again in one
// pass, which alone gives the reason for a refusal. What is accepted, and the notes, are
// those of one pass.

#include "core/json_input.h"

namespace json {

// Whether [begin, end) holds one sound value: then `root` is it and `ends` holds the notes.
// Else the reason in `error`.
bool checkText(const char* begin, const char* end, int maxDepth, ContainerEnds& ends, Value& root, ParseError& error);

// The same in one pass, on this thread.
bool checkTextInOnePass(const char* begin, const char* end, int maxDepth, ContainerEnds& ends, Value& root,
                        ParseError& error);

// The same in `parts` parts (at least 2) where the text can be cut so, else false with
// nothing to tell; `ends` and `root` are set only on success.
bool checkTextInParts(const char* begin, const char* end, int maxDepth, int parts, ContainerEnds& ends, Value& root);

} // namespace json
