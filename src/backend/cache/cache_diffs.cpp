/*
 * Brings an older document cache up to date from diffs shipped as resources. One function lists
 * the diff versions later than a stored one; the other applies a single diff, so a caller is to
 * apply them in the listed order. Missing resources read as empty text and lead to no changes.
 */
#include "backend/cache/cache_diffs.h"

#include <sstream>

#include "backend/cache/document_from_json.h"
#include "backend/cache/server_cache.h"
#include "core/json/json.h"
#include "core/utils/text_format.h"
#include "platform/platform.h"

namespace VXServer {
namespace {

std::string ReadDiffResource(const std::string& name) {
    return platform::Get().m_resources.Read("Configs/Diffs/" + name).value_or("");
}

/// Two to four numbers with "." between them. As vectors they compare the way versions do.
std::optional<std::vector<unsigned>> ParseVersion(const std::string& text) {
    std::vector<unsigned> numbers;
    // The added dot makes a trailing one count: "1.2." yields an empty last part, where plain
    // splitting would drop it.
    std::istringstream parts(text + ".");
    for (std::string part; std::getline(parts, part, '.');) {
        const auto number = VXCore::ParseInteger<unsigned>(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

} // namespace

std::vector<std::string> DiffVersionsAfter(const std::string& version) {
    const auto stored = ParseVersion(version);
    if (!stored) return {};
    std::vector<std::string> later;
    std::istringstream lines(ReadDiffResource("DiffVersions"));
    for (std::string line; lines >> line;) {
        const auto listed = ParseVersion(line);
        // Numbers are compared from the left, so 1.10 is later than 1.9, and 1.2.0 is later than
        // 1.2 because it is longer. Lines that are no version are skipped.
        if (listed && *listed > *stored) later.push_back(line);
    }
    return later;
}

void LoadAndApplyDiff(const std::string& version, ServerCache& cache) {
    const json::Value diff = JSON::JsonDecode(ReadDiffResource(version));
    for (const auto& [id, entry] : diff.At("cached_objects").TableOrEmpty()) {
        if (!entry.Is<json::Table>()) continue;
        // A cached document is changed in place, so those who hold it see the new fields. An entry
        // that yields no document is passed over.
        if (const Document cached = cache.GetDocument(id)) {
            cached->ParseResponse(entry.TableOrEmpty(), true);
        } else if (const Document added = DocumentFromJson(entry)) {
            cache.RestoreObject(id, added);
        }
    }
}

} // namespace VXServer
