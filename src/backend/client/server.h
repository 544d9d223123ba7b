#pragma once

#include "backend/cache/cache_storage.h"
#include "backend/cache/server_cache.h"
#include "backend/client/auth_details.h"
#include "backend/client/environment.h"
#include "backend/client/request_queue.h"
#include "backend/client/status_codes.h"
#include "engine/scene/template.h"

namespace HTTP {
struct Response;
}

namespace VXServer {

struct Envelope;

/// The back-end client: answers requests from its cache where it can, and queues and sends the rest.
/// Its routines refer to it, so it must last as long as the world runs.
class Server : public StatusCodes, public engine::Tracked {
public:
    class IDelegate {
    public:
        /// Registers the game's own object types, which win over the client's.
        virtual void RegisterServerObjects() = 0;
        /// May be empty.
        virtual const engine::Template& GetForceUpgradePopUp() const = 0;
        virtual const engine::Template& GetForceABScreen() const = 0;

    protected:
        ~IDelegate() = default;
    };

    /// `delegate` may be null.
    void Initialise(IDelegate* delegate);
    /// A pause writes the cache and sends what waits.
    void HandlePause(bool paused);

    /// Gives the queue key. A cached answer arrives before the call returns: through `finishedCallback` when it is
    /// younger than `cacheTimeout` ms, else through `cacheCallback`. Without a player, and while requests are
    /// frozen, an ordinary request is dropped without an error. `responseTimeout` is in seconds; 0 or less is none.
    std::string QueueRequest(Request request, std::string groupId, ErrorCallback errorCallback,
                             ResponseCallback finishedCallback, ResponseCallback cacheCallback = {},
                             int64_t cacheTimeout = 0, float responseTimeout = -1);
    /// Sends what waits now, unless the queue is paused.
    void FlushQueue();
    void PauseQueue() { m_queuePaused = true; }
    void UnPauseQueue() { m_queuePaused = false; }
    /// Also has the cancel operations.
    RequestQueue& GetRequestQueue() { return m_requestQueue; }

    const AuthDetails& GetAuthPlayer() const { return m_authDetails; }
    bool GetRequestsFrozen() const { return m_authDetails.m_freezeRequests; }
    /// Takes the player's id and key from the answer that created the player, and saves them.
    void SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler& answer) { m_authDetails.SaveAuth(answer); }
    bool IsCurrentEnvironmentLive() const { return m_environment.IsLive(); }
    /// True in the first run after an install or an update.
    bool IsNewVersion() const { return m_isNewVersion; }
    int64_t GetUTCOffset() const { return m_clock.Offset(); }
    int64_t GetServerAdjustedEpochTimeMills() const { return m_clock.Now(); }
    void TryInitialiseForceABSystem() {}
    bool IsForceABTestMode() const { return false; }

    ServerCache& GetServerCache() { return m_serverCache; }
    void WriteOutCache(bool threaded) { m_cacheStorage.WriteOutSerializeCache(threaded); }
    void ClearCache() { m_serverCache.Clear(); }
    void NukeLocalCache() { m_cacheStorage.NukeLocalCache(); }
    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetObjectFromCache(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(m_serverCache.GetDocument(key));
    }
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        return m_serverCache.CreateServerObject<T>();
    }
    void RemoveServerObject(const ServerObjectDocument& document);
    void SetCacheItemImportant(const std::string& key, bool flag) { m_serverCache.SetCacheItemImportant(key, flag); }
    /// Makes objects of that type plain documents.
    static void RegisterProjectServerObject(const std::string& objectTypeName);

private:
    using Item = std::shared_ptr<QueueItem>;

    // Start-up: server.cpp
    void InitialiseCache();

    // Queueing and sending: server_sending.cpp
    /// True when the cache's answer is all that the item needs.
    bool AnswerFromCache(const QueueItem& item);
    bool IsFrozenFor(const Request& request) const;
    engine::Routine QueueTicker();
    void CheckQueue();
    void AuthRequest(const Item& item);
    static engine::Routine TimeoutRequest(Item item);

    // Answers: server_answers.cpp
    /// Marks an answer by which the back end has judged the request as its final one, and takes the request out of
    /// the cache file at once, even while the app is paused: a kill may follow before the answer is processed.
    void SettleOnArrival(QueueItem& item, int status);
    engine::Routine ProcessResponseRecieved(std::shared_ptr<const HTTP::Response> response, Item item);
    /// Handles the HTTP statuses that steer the whole client. False for any other.
    bool CheckServerKnownErrors(int status, QueueItem& item);
    /// The next queue pass sends the item again.
    static void RetryQueueItem(QueueItem& item);
    /// Pauses the queue for 30 s.
    void ProcessProcessing();
    engine::Routine ProcessingPauseTicker();
    /// Moves to the next environment down, for this run and the later ones.
    void ProcessRedirect();
    void ProcessUpdateAvailable();
    /// Sets the freeze flag from a success answer's "extra_data", and gives it.
    bool ShouldFreezeRequests(const json::Value& extraData);
    void ProcessEnvelope(Envelope envelope, QueueItem& item);

    IDelegate* m_delegate = nullptr;
    Environment m_environment;
    AuthDetails m_authDetails;
    ServerClock m_clock;
    RequestQueue m_requestQueue;
    ServerCache m_serverCache{m_clock};
    CacheStorage m_cacheStorage{*this};
    bool m_queuePaused = false;
    bool m_isNewVersion = false;
};

} // namespace VXServer
