#pragma once

#include <map>
#include <memory>

namespace engine::gl {

/// Keeps the GL side of a mesh or a bitmap for as long as its source lives.
template <class Source, class Uploaded>
class UploadCache {
public:
    /// Default-made on first use.
    Uploaded& For(const std::shared_ptr<Source>& source) { return m_entries[source]; }

    void DropDead() {
        std::erase_if(m_entries, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<Source>, Uploaded, std::owner_less<>> m_entries;
};

} // namespace engine::gl
