#pragma once

#include "backend/objects/server_object_factory.h"

namespace VXServer {

/// Makes a document from an entry in the form that the back end sends; null unless it names a registered type.
inline std::shared_ptr<ServerObjectDocument> DocumentFromJson(const json::Value& entry) {
    const auto document = ServerObjectFactory::CreateInstance(entry.At("object_type").TextOrEmpty());
    if (document) document->ParseResponse(entry.TableOrEmpty(), true);
    return document;
}

/// The same, but the document takes the entry's table instead of a copy.
inline std::shared_ptr<ServerObjectDocument> DocumentFromJson(json::Value&& entry) {
    const auto document = ServerObjectFactory::CreateInstance(entry.At("object_type").TextOrEmpty());
    json::Table* table = entry.As<json::Table>();
    if (document) document->ParseResponse(table ? std::move(*table) : json::Table(), true);
    return document;
}

} // namespace VXServer
