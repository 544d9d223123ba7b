/*
 * Puts counting wrappers around SDL's allocator: a large request passes the gate, then the saved
 * function runs, then the block's size is noted by its address. One mutex guards the counts, and
 * it is not held while a thread waits at the gate.
 */
#include "support/sdl_blocks.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

// SDL takes plain functions, so what they share is here.
ThreadGate s_gate;
std::mutex s_mutex;
std::map<void*, size_t> s_live;
size_t s_held = 0;
size_t s_mostHeld = 0;

SDL_malloc_func s_malloc;
SDL_calloc_func s_calloc;
SDL_realloc_func s_realloc;
SDL_free_func s_free;

void Asking(size_t size) {
    if (size >= SdlBlocks::BIG) s_gate.Pass();
}

void* Taken(void* block, size_t size) {
    if (!block || size < SdlBlocks::BIG) return block;
    const std::lock_guard lock(s_mutex);
    s_live[block] = size;
    s_held += size;
    s_mostHeld = std::max(s_mostHeld, s_held);
    return block;
}

void Given(void* block) {
    const std::lock_guard lock(s_mutex);
    const auto found = s_live.find(block);
    // Small blocks, and those taken before the watch began, have no entry.
    if (found == s_live.end()) return;
    s_held -= found->second;
    s_live.erase(found);
}

void* Malloc(size_t size) {
    Asking(size);
    return Taken(s_malloc(size), size);
}

void* Calloc(size_t count, size_t size) {
    Asking(count * size);
    return Taken(s_calloc(count, size), count * size);
}

void* Realloc(void* block, size_t size) {
    Asking(size);
    // Forgotten before the real call, since another thread may be given the old address as soon as
    // it is free.
    Given(block);
    return Taken(s_realloc(block, size), size);
}

void Free(void* block) {
    Given(block);
    s_free(block);
}

} // namespace

SdlBlocks::SdlBlocks() {
    Reset();
    SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

SdlBlocks::~SdlBlocks() {
    // The gate outlives the watch, so a worker held in it would otherwise wait on.
    s_gate.LetGo();
    SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free);
}

ThreadGate& SdlBlocks::Gate() {
    return s_gate;
}

size_t SdlBlocks::MostHeld() const {
    const std::lock_guard lock(s_mutex);
    return s_mostHeld;
}

void SdlBlocks::Reset() {
    s_gate.Reset();
    const std::lock_guard lock(s_mutex);
    // Blocks still held count towards the new peak: with 3 MB held it starts there, not at 0.
    s_mostHeld = s_held;
}
