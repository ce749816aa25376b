#pragma once

#include <cstddef>

// Counts the heap this program holds, through replaced global operator new and delete, so that
// a benchmark can tell the most memory a step held at once.
namespace gavelon {

// Starts a new peak at the bytes held now.
void ResetHeapPeak();

// The most bytes held at once since the last reset.
std::size_t HeapPeak();

}  // namespace gavelon
