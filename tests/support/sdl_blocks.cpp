#include "support/sdl_blocks.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

// SDL takes plain functions, so what they share is here.
std::mutex s_mutex;
std::condition_variable s_changed;
std::thread::id s_maker;
bool s_holding = false;
int s_waiting = 0;
int s_takenHere = 0;
int s_takenByWorkers = 0;
std::map<void*, size_t> s_live;
size_t s_held = 0;
size_t s_mostHeld = 0;

SDL_malloc_func s_malloc;
SDL_calloc_func s_calloc;
SDL_realloc_func s_realloc;
SDL_free_func s_free;

void Asking(size_t size) {
    if (size < SdlBlocks::BIG) return;
    std::unique_lock lock(s_mutex);
    const bool here = std::this_thread::get_id() == s_maker;
    ++(here ? s_takenHere : s_takenByWorkers);
    if (here || !s_holding) return;
    ++s_waiting;
    s_changed.notify_all();
    s_changed.wait(lock, [] { return !s_holding; });
    --s_waiting;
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
    Given(block);
    return Taken(s_realloc(block, size), size);
}

void Free(void* block) {
    Given(block);
    s_free(block);
}

} // namespace

SdlBlocks::SdlBlocks() {
    s_maker = std::this_thread::get_id();
    Reset();
    SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

SdlBlocks::~SdlBlocks() {
    LetGo();
    SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free);
}

void SdlBlocks::Hold() {
    const std::lock_guard lock(s_mutex);
    s_holding = true;
}

void SdlBlocks::LetGo() {
    const std::lock_guard lock(s_mutex);
    s_holding = false;
    s_changed.notify_all();
}

bool SdlBlocks::WaitForAWorker(double seconds) {
    std::unique_lock lock(s_mutex);
    return s_changed.wait_for(lock, std::chrono::duration<double>(seconds), [] { return s_waiting > 0; });
}

int SdlBlocks::TakenHere() const {
    const std::lock_guard lock(s_mutex);
    return s_takenHere;
}

int SdlBlocks::TakenByWorkers() const {
    const std::lock_guard lock(s_mutex);
    return s_takenByWorkers;
}

size_t SdlBlocks::MostHeld() const {
    const std::lock_guard lock(s_mutex);
    return s_mostHeld;
}

void SdlBlocks::Reset() {
    const std::lock_guard lock(s_mutex);
    s_takenHere = s_takenByWorkers = 0;
    s_mostHeld = s_held;
}
