#pragma once
// Loading the three libraries and the Suggestions takes a millisecond or
// two. The main program starts it on a worker thread as it starts, and the
// Write window's load takes it when it comes to LoadLibraries.
#include "platform/base/preload.h"

namespace kvr {

// The twelve loaders in their order, the three heading indexes, then
// CheckLibraries: LoadLibraries' work.
void RunLibraryLoaders();

// Runs RunLibraryLoaders on a worker from its construction on; the
// destructor waits for the worker. Nothing else may touch Libraries or
// Suggestions until LoadLibraries has taken them.
using LibraryPreload = PreloadOf<RunLibraryLoaders>;

}  // namespace kvr
