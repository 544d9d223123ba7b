#pragma once

#include <string>

/// Hands out names for computer-controlled opponents, one after another.
struct RandomAINameManager {
    /// A `seed` above 0 first reseeds the game's generator.
    static void ShuffleList(int seed);
    static std::string GetRandomName();
    /// Only names in Latin script.
    static std::string GetRandomNameRestricted();
};
