#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace VXServer {

class Server;
struct CacheSerializer;

/// Carries the client's cache and its unsent requests from one run to the next.
class CacheStorage {
public:
    explicit CacheStorage(Server& server) : m_server(server) {}

    /// Reads the newest local file that is whole, else the cache that is baked into the app.
    void LoadCache();
    /// Takes the place of `LoadCache` after an install or an update. While requests are frozen the old cache gets
    /// the diffs; otherwise the baked one replaces it, but for the documents of the types to keep.
    void CleanAndLoadCache(std::span<const std::string_view> objectTypesToKeep,
                           const std::vector<std::string>& diffsToApplyForFrozen);
    /// False when the write is known to have failed, which leaves the files as they were.
    bool WriteOutSerializeCache(bool threaded);
    /// Writes the cache at the end of this frame, once however often it is asked; while the app is paused, at once.
    void WriteOutCacheSoon();
    /// Empties the cache and deletes its binary files.
    void NukeLocalCache();

private:
    /// The rotating file to read first, and the one after it.
    std::vector<std::string> GetFilesToLoad();
    void LoadBakedCache();
    void Apply(const CacheSerializer& record);
    engine::Routine WriteWhenOwed();

    Server& m_server;
    int m_fileToLoad = 1;
    /// A write is asked for and none has been made since.
    bool m_writeOwed = false;
};

} // namespace VXServer
