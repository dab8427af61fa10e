// Asks for memory ahead of the walks that read it. The frame's walks over nodes and components spend most of their
// time waiting on the heap, since drawing the last frame has pushed them out of the cache; the frame starts by asking
// for every node at once, and each walk asks a few items ahead for the rest, so that those fetches overlap.
#pragma once

#include <cstddef>

namespace tavora {

/// How many items ahead a walk asks for.
inline constexpr std::size_t kFetchAhead = 8;
inline constexpr std::size_t kCacheLine = 64;

/// Asks for the cache lines of `bytes` from `address`. Nothing is read, so an address that is gone does no harm.
inline void Prefetch(const void* address, std::size_t bytes = kCacheLine) {
  const char* start = static_cast<const char*>(address);
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
}

/// The same for a whole object.
template <class T>
void PrefetchWhole(const T* object) {
  Prefetch(object, sizeof(T));
}

}  // namespace tavora
