// Files that a checker's run leaves open: its end cuts the run short before
// it closes the file it was reading. They are closed afterwards, so that the
// picture can open them again (on Windows an open file is not shared).
#pragma once

// Closes every file opened since the last call and not closed since.
void close_left_open();
