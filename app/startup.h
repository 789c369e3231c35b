#pragma once
// Start-up of the program: the single-instance rule and the table of windows.
#include <QString>

#include "toolkit/instance_guard.h"

// Registers every window of the program with the registry, each by one line of the table.
void registerWindows();

// The single-instance claim lives beside the guard; tests reach it through start-up too.
using tk::checkSingleInstance;
using tk::releaseInstance;
using tk::setInstanceKey;

// Style, fonts and desktop name, shared by the program, its tests and its benchmark.
void prepareApplication();

// Deletes every window still open (the event loop has ended).
void deleteWindows();
