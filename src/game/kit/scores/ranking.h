#pragma once

#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"

namespace VXGameplay {

/// A member of the ranking for as long as it lives.
class RankedPlayer : public engine::Component {
public:
    void Init(std::string name, bool isLocalPlayer);
    const std::string& Name() const { return m_name; }
    const std::string& GetName() const { return m_name; }
    void ChangeName(std::string name) { m_name = std::move(name); }
    bool IsLocalPlayer() const { return m_isLocalPlayer; }
    int Points() const { return m_points; }
    // Only these two ask for a re-sort.
    void AddPoints(int points);
    void SetPoints(int points);
    void Reset() { m_points = 0; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_points = 0;
    std::string m_name;
    bool m_isLocalPlayer = false;
};

/// Every `RankedPlayer`, best first; sorted at most once a frame, late in it.
class Ranking : public VXCore::SceneSingleton<Ranking> {
public:
    static inline engine::Event<> RankingChanged;
    static void SendRankingChangedEvent() { RankingChanged.Raise(); }

    static const std::vector<RankedPlayer*>& RankedPlayers() { return *s_ranking; }
    static void RegisterElement(RankedPlayer& player);
    static bool DeregisterElement(RankedPlayer& player) { return std::erase(*s_ranking, &player) > 0; }
    static void ScoreChanged();
    static void Clear() { s_ranking->clear(); }
    /// Below 0 when `a` ranks first: by points, then the local player, then the name that sorts later.
    static int Compare(const RankedPlayer& a, const RankedPlayer& b);

private:
    void OnLateFrame() override;

    /// Each player leaves when it is destroyed.
    static inline engine::PerRun<std::vector<RankedPlayer*>> s_ranking;
    bool m_scoreChanged = false;
};

} // namespace VXGameplay
