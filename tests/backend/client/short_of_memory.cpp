#include "backend/client/short_of_memory.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Plain values, so that reading them needs no set-up on any thread at any time.
thread_local bool t_limited = false;
thread_local size_t t_limit = 0;
thread_local size_t t_largest = 0;

void* Allocate(size_t bytes) noexcept {
    if (t_limited) {
        t_largest = std::max(t_largest, bytes);
        if (bytes > t_limit) return nullptr;
    }
    return std::malloc(std::max<size_t>(bytes, 1));
}

void* AllocateOrThrow(size_t bytes) {
    if (void* memory = Allocate(bytes)) return memory;
    throw std::bad_alloc();
}

} // namespace

// They replace the standard ones for the whole program, so that a `Limit` sees every request.
void* operator new(size_t bytes) {
    return AllocateOrThrow(bytes);
}
void* operator new[](size_t bytes) {
    return AllocateOrThrow(bytes);
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace short_of_memory {

Limit::Limit(size_t bytes) {
    t_limit = bytes;
    t_largest = 0;
    t_limited = true;
}

Limit::~Limit() {
    t_limited = false;
}

size_t Limit::Largest() const {
    return t_largest;
}

} // namespace short_of_memory
