/*
 * Replaces the global `operator new` and `operator delete` to count one thread's allocations.
 * Every form of `new` ends in `Allocate`, which counts when the calling thread is marked and
 * counting is on, and then takes the memory from the C heap. `CountOnThisThread` comes first, on
 * the thread to be measured, and then `StartCounting` and `StopCounting` enclose each measured
 * stretch.
 */
#include "bench/allocation_count.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace tavora::bench {
namespace {

// Plain values only: these are read inside the allocation functions, where nothing may allocate.
thread_local bool countedThread = false;
std::atomic<bool> counting = false;
// Not atomic, because the marked thread is the one that changes it. Start and stop counting on
// that same thread.
std::int64_t count = 0;
// With TAVORA_ALLOCATION_TRACE set, each counted allocation prints its callers to stderr, to find whose it is.
bool tracing = false;
// Stops `Trace` from entering itself if an allocation happens while it gathers the callers.
thread_local bool inTrace = false;

constexpr int kTraceDepth = 16;

// backtrace_symbols_fd writes straight to the descriptor, without the heap.
void Trace(std::size_t size) {
  if (inTrace) return;
  inTrace = true;
  void* callers[kTraceDepth];
  const int depth = backtrace(callers, kTraceDepth);
  char header[64];
  const int length = std::snprintf(header, sizeof header, "allocation of %zu bytes:\n", size);
  if (length > 0) (void)!write(STDERR_FILENO, header, static_cast<std::size_t>(length));
  backtrace_symbols_fd(callers, depth, STDERR_FILENO);
  inTrace = false;
}

void* Allocate(std::size_t size, std::size_t alignment) {
  if (countedThread && counting.load(std::memory_order_relaxed)) {
    ++count;
    if (tracing) Trace(size);
  }
  // `malloc(0)` may return null, which `AllocateOrThrow` would take for a failure.
  if (size == 0) size = 1;
  // `aligned_alloc` wants a multiple of the alignment: 100 bytes at 64 become 128. An alignment of
  // 0, from the plain forms of `new`, goes to `malloc`.
  void* block = alignment > alignof(std::max_align_t)
                    ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                    : std::malloc(size);
  return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* block = Allocate(size, alignment);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace

void CountOnThisThread() {
  countedThread = true;
  tracing = std::getenv("TAVORA_ALLOCATION_TRACE") != nullptr;
  // The first backtrace loads the unwinder, which must not happen inside a counted allocation.
  void* warmUp[1];
  backtrace(warmUp, 1);
}

void StartCounting() {
  count = 0;
  // Written before counting begins, so the marker separates the traces of successive stretches.
  if (tracing) (void)!write(STDERR_FILENO, "frame\n", 6);
  counting = true;
}

std::int64_t StopCounting() {
  counting = false;
  return count;
}

}  // namespace tavora::bench

using tavora::bench::Allocate;
using tavora::bench::AllocateOrThrow;

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms call `Allocate` directly and pass its null on to the caller.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// `free` releases blocks from both `malloc` and `aligned_alloc`, so every form of `delete` can
// ignore size and alignment.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
