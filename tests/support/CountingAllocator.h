// Counts the heap allocations of the whole program: linking CountingAllocator.cpp replaces
// the global operator new and delete with versions over malloc and free that count.
#pragma once

// Allocations since the program started.
long AllocationCount();
