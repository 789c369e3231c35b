#pragma once
// Start-up of the program: the single-instance rule and the table of windows.
#include <QString>

// Registers every window of the program with the registry, each by one line of the table.
void registerWindows();

// The name under which this copy claims to be the running one. Tests choose their own.
void setInstanceKey(const QString& key);
// Lets go of the name (tests only; the program keeps it until it ends).
void releaseInstance();

// If another copy already runs: the notice, then End. Otherwise this copy holds the name
// from now until it ends. Returns false when the program is ending.
bool checkSingleInstance();


// Style, fonts and desktop name, shared by the program, its tests and its benchmark.
void prepareApplication();

// Deletes every window still open (the event loop has ended).
void deleteWindows();
