#pragma once

#include <string>
#include <vector>

// While requests are frozen no fresh data can be fetched, so each build ships the changes to the documents as diffs.
namespace VXServer {

class ServerCache;

/// The listed diffs that are later than `version`, in the list's order. None when `version` is no version text.
std::vector<std::string> DiffVersionsAfter(const std::string& version);

/// Overwrites the fields of cached documents, newer or not, and adds the documents that are not cached.
void LoadAndApplyDiff(const std::string& version, ServerCache& cache);

} // namespace VXServer
