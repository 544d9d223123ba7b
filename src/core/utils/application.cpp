/*
 * Holds the build version and compares versions by taking their numbers off the front one at a
 * time.
 */
#include "core/utils/application.h"

#include "core/utils/text_format.h"

namespace VXCore::Application {
namespace {

constexpr std::string_view VERSION = "1.1.0.1565";

/// Takes the first number off a version.
int TakeNumber(std::string_view& version) {
    const std::string_view first = version.substr(0, version.find('.'));
    // The extra 1 skips the dot; the minimum keeps the last number, which has no dot, from
    // overrunning the view.
    version.remove_prefix(std::min(first.size() + 1, version.size()));
    return ParseInteger<int>(first).value_or(0);
}

} // namespace

std::string GetApplicationVersion() {
    return std::string(VERSION);
}

std::string GetApplicationVersion(int depth) {
    std::string_view rest = VERSION;
    std::string version = std::to_string(TakeNumber(rest));
    for (int i = 1; i < depth; ++i) version += "." + std::to_string(TakeNumber(rest));
    return version;
}

// "1.2" precedes "1.10" because 2 is less than 10 as a number. Equal versions give false.
bool PrecedesVersion(std::string_view version, std::string_view versionToCompare) {
    while (!versionToCompare.empty()) {
        const int ours = TakeNumber(version);
        const int theirs = TakeNumber(versionToCompare);
        if (ours != theirs) return ours < theirs;
    }
    return false;
}

} // namespace VXCore::Application
