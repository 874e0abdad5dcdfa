#pragma once
// Loading the three libraries and the Suggestions takes a millisecond or
// two. The main program starts it on a worker thread as it starts and hands
// the preload to the Write window's load, which takes it when it comes to
// LoadLibraries.
#include "libraries/libraries.h"
#include "libraries/suggestions.h"
#include "platform/base/preload.h"

namespace kvr {

// The libraries, indexed, and the Suggestions as their loaders fill them.
struct BuiltLibraries {
    LibraryState Libraries;
    SuggestionState Suggestions;
};

// The twelve loaders in their order, then the three heading indexes, into a
// BuiltLibraries of their own: LoadLibraries' work up to CheckLibraries.
BuiltLibraries BuildLibraries();

// Runs BuildLibraries on a worker from its construction on; the destructor
// waits for the worker. The worker writes only the value it builds.
struct LibraryPreload : PreloadOf<BuiltLibraries, BuildLibraries> {};

}  // namespace kvr
