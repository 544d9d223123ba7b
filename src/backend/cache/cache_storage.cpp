/*
 * Moves the server's cache and pending requests between memory and disk. A load takes the first
 * local file whose payload decodes, or else the baked data, and applies the record to the live
 * cache and queue. A write captures the live state, packs it into framed bytes in memory and only
 * then touches the disk. Deferred writes share one flag that each write clears, so several
 * requests within a frame lead to one write.
 */
#include "backend/cache/cache_storage.h"

#include <algorithm>
#include <new>
#include <utility>

#include "backend/cache/cache_diffs.h"
#include "backend/cache/cache_files.h"
#include "backend/cache/cache_serializer.h"
#include "backend/cache/response_object_handler.h"
#include "backend/client/server.h"
#include "core/behaviour/routine_runner.h"
#include "core/utils/wait_for_threaded_task.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace VXServer {
namespace {

constexpr auto FILE_TO_LOAD_KEY = "FILE_TO_LOAD";
constexpr int NO_FILE = -1;
constexpr auto BAKED_BINARY = "Configs/pelta_cache_serialized";
constexpr auto BAKED_JSON = "Configs/pelta_cache";

// A file that was read but did not decode sets the flag, while a missing or unreadable one does
// not; LoadCache deletes the local files only in the first case.
struct LocalRead {
    std::optional<CacheSerializer> m_record;
    /// Some file was whole, but held no record.
    bool m_sawUndecodable = false;
};

/// Reads the first of the files that holds a record.
LocalRead ReadFirst(const std::vector<std::string>& names) {
    LocalRead read;
    for (const std::string& name : names) {
        if (!platform::FileExists(cache_files::PathOf(name))) continue;
        std::optional<std::string> payload;
        try {
            payload = cache_files::ReadPayload(name);
            if (payload) read.m_record = CacheSerializer::Decode(*payload);
        } catch (const std::bad_alloc&) {
            // A file that there is no memory to read is broken for this start; it is kept, since memory may be
            // short only for now.
            payload.reset();
        }
        if (read.m_record) break;
        // Decode can run out of memory after the payload was read. The reset above keeps that from
        // counting as undecodable, which would have LoadCache delete the file.
        read.m_sawUndecodable |= payload.has_value();
        platform::LogWarning("the cache file {} is broken", name);
    }
    return read;
}

std::optional<CacheSerializer> ReadBakedCache() {
    const platform::Resources& resources = platform::Get().m_resources;
    if (const auto bytes = resources.Read(BAKED_BINARY)) {
        // Once the binary resource exists its result is final; the JSON forms below serve only
        // when it is absent.
        return CacheSerializer::Decode(cache_files::Unframe(*bytes).value_or(""));
    }
    const auto oldText = platform::ReadFile(cache_files::PathOf(cache_files::OLD_JSON));
    if (auto record = CacheSerializer::DecodeJsonForm(oldText.value_or(""))) return record;
    return CacheSerializer::DecodeJsonForm(resources.Read(BAKED_JSON).value_or(""));
}

// The work is taken by value so that the coroutine's frame keeps it while suspended; a reference
// would dangle once WriteOutSerializeCache has returned.
engine::Routine RunOnWorker(engine::Action work) {
    const VXCore::WaitForThreadedTask task(work);
    co_await task.Wait();
}

} // namespace

std::vector<std::string> CacheStorage::GetFilesToLoad() {
    if (const int asked = platform::Prefs().GetInt(FILE_TO_LOAD_KEY, NO_FILE); asked != NO_FILE) {
        m_fileToLoad = asked;
        // The asked-for number is used up here, so the next run starts from the default again,
        // while m_fileToLoad keeps it for the rest of this one.
        platform::Prefs().SetInt(FILE_TO_LOAD_KEY, NO_FILE);
    }
    // The default 1 names files 1 and 2; an asked-for 3 names 3 and 4. Widening first keeps the
    // addition from overflowing at the largest int.
    return {cache_files::RotatingName(m_fileToLoad), cache_files::RotatingName(int64_t{m_fileToLoad} + 1)};
}

void CacheStorage::LoadCache() {
    std::vector<std::string> names = GetFilesToLoad();
    names.emplace_back(cache_files::OLD_FRAMED);
    names.emplace_back(cache_files::OLD_BARE);
    const LocalRead read = ReadFirst(names);
    if (read.m_record) return Apply(*read.m_record);
    if (read.m_sawUndecodable) NukeLocalCache();
    LoadBakedCache();
}

void CacheStorage::LoadBakedCache() {
    if (const auto record = ReadBakedCache()) Apply(*record);
}

// Documents go in first because Restore looks up each answer's objects in the cache while it
// builds the answer.
void CacheStorage::Apply(const CacheSerializer& record) {
    ServerCache& cache = m_server.GetServerCache();
    for (const auto& [id, document] : record.m_cacheObjects) cache.RestoreObject(id, document);
    for (const Request& request : record.m_localCache) {
        m_server.GetRequestQueue().MarkHeldOnDisk(m_server.QueueRequest(request, "", {}, {}));
    }
    for (const auto& [key, saved] : record.m_cacheRequests) {
        const Answer answer = ResponseObjectHandler::Restore(saved.TableOrEmpty(), cache);
        // The saved form has no disk flag, so without this the answer would be left out of the
        // next write.
        answer->SetWriteToDisk(true);
        cache.AddRequest(key, answer);
    }
}

void CacheStorage::CleanAndLoadCache(std::span<const std::string_view> objectTypesToKeep,
                                     const std::vector<std::string>& diffsToApplyForFrozen) {
    ServerCache& cache = m_server.GetServerCache();
    if (m_server.GetRequestsFrozen()) {
        LoadCache();
        for (const std::string& version : diffsToApplyForFrozen) LoadAndApplyDiff(version, cache);
        WriteOutSerializeCache(false);
        return;
    }

    cache.Empty();
    LoadBakedCache();
    for (const LocalRead& old : {ReadFirst({std::string(cache_files::OLD_FRAMED)}), ReadFirst(GetFilesToLoad())}) {
        if (!old.m_record) continue;
        // Only documents are carried over; the requests and answers of the old record are left
        // behind.
        for (const auto& [id, document] : old.m_record->m_cacheObjects) {
            if (std::ranges::count(objectTypesToKeep, document->objectType)) cache.RestoreObject(id, document);
        }
    }
    // The old files go only after the write, so that a kill cannot lose the kept documents.
    const bool written = WriteOutSerializeCache(false);
    cache_files::DeleteBinaryFiles(written ? cache_files::RotatingName(1) : "");
}

// Capture, encoding and packing run on the calling thread, and only the finished bytes go to a
// worker. With `threaded`, true means just that the write was started.
bool CacheStorage::WriteOutSerializeCache(bool threaded) {
    m_writeOwed = false;
    cache_files::Framer framer;
    const CacheSerializer record = CacheSerializer::Capture(m_server.GetServerCache(), m_server.GetRequestQueue());
    if (!record.Encode([&](std::string_view piece) { framer.Add(piece); })) {
        return cache_files::Failed("a value is nested too deeply to be written");
    }
    if (!framer.Fits()) return cache_files::Failed("the cache is too large");
    std::string framed;
    try {
        framed = framer.Finish();
    } catch (const std::bad_alloc&) {
        return cache_files::Failed("there is no memory to pack the cache");
    }
    const auto write = [dataPath = platform::Get().m_directory.Files(), framed = std::move(framed)] {
        return cache_files::ProcessFileCacheWrite(dataPath, framed);
    };
    if (!threaded) return write();
    VXCore::RoutineRunner::Instance()->Run(RunOnWorker(write));
    return true;
}

void CacheStorage::WriteOutCacheSoon() {
    // A paused app runs no routines, and may be killed before it runs another.
    if (engine::World::Get().IsPaused()) {
        WriteOutSerializeCache(false);
    } else if (!std::exchange(m_writeOwed, true)) {
        // The exchange returns the old flag: the first call sees false and starts the routine, and
        // later ones see true and do nothing until a write clears it.
        VXCore::RoutineRunner::Instance()->Run(WriteWhenOwed());
    }
}

engine::Routine CacheStorage::WriteWhenOwed() {
    co_await engine::EndOfFrame();
    // A write made meanwhile has taken everything in.
    if (m_writeOwed) WriteOutSerializeCache(false);
}

void CacheStorage::NukeLocalCache() {
    m_server.GetServerCache().Empty();
    cache_files::DeleteBinaryFiles();
}

} // namespace VXServer
