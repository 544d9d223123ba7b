#include "backend/client/short_of_memory.h"

#include <dlfcn.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

// Plain values, so that reading them needs no set-up on any thread at any time.
thread_local bool t_limited = false;
thread_local size_t t_limit = 0;
thread_local size_t t_largest = 0;
thread_local bool t_zlibStarved = false;
thread_local int t_packsWithoutStart = 0;

/// Far more calls than packing a cache file into a stream that never started could need, were it to stop.
constexpr int MAX_PACKS_WITHOUT_START = 1000;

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

voidpf NoMemory(voidpf, uInt, uInt) {
    return Z_NULL;
}

void FreeNothing(voidpf, voidpf) {}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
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

// These stand in front of zlib's own, which do the work. A starved stream gets an allocator that finds no memory, so
// zlib's own start fails as it does on a device that has none.
extern "C" int deflateInit2_(z_streamp stream, int level, int method, int windowBits, int memLevel, int strategy,
                             const char* version, int streamSize) {
    static auto* const real = Real<decltype(deflateInit2_)>("deflateInit2_");
    if (t_zlibStarved && stream->zalloc == Z_NULL) {
        stream->zalloc = NoMemory;
        stream->zfree = FreeNothing;
    }
    return real(stream, level, method, windowBits, memLevel, strategy, version, streamSize);
}

extern "C" int deflate(z_streamp stream, int flush) {
    static auto* const real = Real<decltype(deflate)>("deflate");
    if (stream->zalloc == NoMemory && ++t_packsWithoutStart > MAX_PACKS_WITHOUT_START) {
        throw std::runtime_error("packing goes on into a stream that zlib could not start");
    }
    return real(stream, flush);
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

NoMemoryForZlib::NoMemoryForZlib() {
    t_zlibStarved = true;
    t_packsWithoutStart = 0;
}

NoMemoryForZlib::~NoMemoryForZlib() {
    t_zlibStarved = false;
}

} // namespace short_of_memory
