// Where the program's libraries come from: system libraries from the system folder only, so that
// a copy planted beside the program or in the current folder is never loaded. edgewatch.dll, an
// import of the program's, is found by the loader beside it before any of this runs.
#pragma once

// Limits the process's library search to the system folder: first thing in the entry point.
// The delay-loaded libraries are loaded by their full path in the system folder in any case.
void SearchLibrariesInSystemFolderOnly();
