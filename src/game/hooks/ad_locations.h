#pragma once

/// Where the game gives interstitials a chance.
struct AdLocations {
    static constexpr const char* BEFORE_RESULTS = "before_results";
    /// After a plain collect.
    static constexpr const char* AFTER_RESULTS = "after_results";
};
