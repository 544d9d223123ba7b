#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/objects/server_object_document.h"

namespace VXServer {

/// A search of the cached documents by class.
struct CacheSearchCriteria {
    /// Matches documents of class T or of one derived from it.
    template <class T>
    static CacheSearchCriteria Of() {
        return {[](const ServerObjectDocument* document) { return dynamic_cast<const T*>(document) != nullptr; }};
    }

    bool (*m_type)(const ServerObjectDocument*);
    /// The text expected under each JSON key; an absent one expects that the key holds no text.
    std::map<std::string, std::optional<std::string>> m_fieldData;
    /// The matches are also added to answers that did not come from this search.
    bool m_includeInServerResponse = false;
};

} // namespace VXServer
