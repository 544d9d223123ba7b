#pragma once

#include "backend/objects/server_object_factory.h"

namespace VXServer {

/// Makes a document from an entry in the form that the back end sends; null unless it names a registered type.
inline std::shared_ptr<ServerObjectDocument> DocumentFromJson(const json::Value& entry) {
    const auto document = ServerObjectFactory::CreateInstance(entry.At("object_type").TextOrEmpty());
    if (document) document->ParseResponse(entry.TableOrEmpty(), true);
    return document;
}

} // namespace VXServer
