#pragma once

#include <string>
#include <string_view>

namespace VXCore::Application {

/// The build version: four numbers with dots between them.
std::string GetApplicationVersion();
/// Its first `depth` numbers (at least one), filled up with zeros.
std::string GetApplicationVersion(int depth);
/// Compares number by number, as far as `versionToCompare` goes. A missing or unreadable number counts as 0.
bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);

} // namespace VXCore::Application
