// A file browser inside a section of somebody else's form. One context is driven at a time.
//
// The form's owner fills in the context, sets State to EXPLORER_STATE_START and steps once to show
// the volumes. It then steps for every question from EXPLORER_QUESTION_BASE up that it is called
// back for. After a step that failed the page is out of date, and only a new start mends it.
#pragma once

#include "file-explorer/ExplorerRecords.h"

// *FileChosen, if given, says whether this step chose a file. A question beyond the shown menu gives
// EFI_INVALID_PARAMETER and changes nothing.
EFI_STATUS ExplorerStep(EXPLORER_CONTEXT *Context, EFI_QUESTION_ID QuestionId, BOOLEAN *FileChosen);

// Gives back every buffer and handle, and forgets the string ids. For when the owner's package list
// goes: a new one may get the same handle.
void ReleaseExplorer(EXPLORER_CONTEXT *Context);
