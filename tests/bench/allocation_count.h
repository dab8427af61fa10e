// Counts the heap allocations that the main thread makes while counting is on. The bench replaces the global
// allocation functions to do so; the game itself is untouched.
#pragma once

#include <cstdint>

namespace tavora::bench {

/// Makes the calling thread the one whose allocations count.
void CountOnThisThread();
void StartCounting();
/// The allocations since `StartCounting`.
std::int64_t StopCounting();

}  // namespace tavora::bench
