#pragma once

#include <atomic>

// Progress of a fill run, written by the worker thread and read by the GUI thread without a lock.
struct FillProgress
{
    std::atomic<int> percent{0}; // progress within the current level, 0 to 99
    std::atomic<int> level{0};   // levels finished before the current one
    std::atomic<int> levels{1};  // levels of the run
};
