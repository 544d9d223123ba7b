#pragma once

#include <string>
#include <vector>

/// The scenes that the levels of one theme are built from.
struct ThemedLevelScenes {
    std::string backgroundString;
    /// One is drawn at random for each stage.
    std::vector<std::string> battleChunkStrings;
    /// Of these two lists only the first entry is used.
    std::vector<std::string> endChunkStrings;
    std::vector<std::string> startChunkStrings;
};
