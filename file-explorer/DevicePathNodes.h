#pragma once

#include "file-explorer/TextAccumulator.h"

// Appends the text of one node, given with its header. An unknown or malformed node is a "?".
void AppendNodeText(TEXT_ACCUMULATOR *Str, BYTES Node);
