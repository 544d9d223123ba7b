#pragma once

#include <mutex>

#include "backend/store.h"

namespace devserver {

/// The back end without its network side: checks each call's hash and hands it to its endpoint.
class Service {
public:
    /// `documentsFile` has the form of the baked cache, and is read again whenever it changes.
    /// Throws platform::SetupError.
    Service(const platform::Path& stateFile, platform::Path documentsFile);

    /// May be called from any thread.
    Reply Handle(const Call& call);
    /// Gives `use` the store while no call is being answered, and saves it afterwards.
    void WithStore(const std::function<void(Store&)>& use);

private:
    Reply Route(const Call& call);
    bool FollowDocumentsFile();

    std::mutex m_mutex;
    Store m_store;
    platform::Path m_documentsFile;
    std::string m_documentsText;
};

} // namespace devserver
