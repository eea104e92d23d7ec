#pragma once
// Start-up of the two archives: the working file in place, then the connection.

// Each sets up one archive; a failure is shown, hides the archive's side-panel
// toggle and leaves it without a connection for the whole run. A working file that is
// empty or unreadable is replaced by the shipped copy when the user agrees (the old
// file is kept beside it, with ".danneggiato" appended to its name).
void ApriDatabase_MaterialiVelk();
void ApriDatabase_SezioniVelk();
