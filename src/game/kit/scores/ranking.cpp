/*
 * Sorts the players lazily: a registration or score change raises a flag, and OnLateFrame then
 * sorts once and tells the listeners. Until that step, readers see the old order with new players
 * at the end. Players remove themselves on destruction, so s_ranking can hold plain pointers.
 */
#include "game/kit/scores/ranking.h"

#include <strings.h>

#include <algorithm>

#include "game/progress/economy_math.h"

namespace VXGameplay {

void RankedPlayer::OnCreate() {
    Ranking::RegisterElement(*this);
}

void RankedPlayer::OnDestroy() {
    Ranking::DeregisterElement(*this);
}

void RankedPlayer::Init(std::string name, bool isLocalPlayer) {
    m_name = std::move(name);
    m_isLocalPlayer = isLocalPlayer;
    m_points = 0;
}

void RankedPlayer::AddPoints(int points) {
    SetPoints(economy::Add(m_points, points));
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    Ranking::ScoreChanged();
}

void Ranking::RegisterElement(RankedPlayer& player) {
    if (std::ranges::count(*s_ranking, &player)) return;
    s_ranking->push_back(&player);
    ScoreChanged();
}

void Ranking::ScoreChanged() {
    if (Ranking* ranking = Instance()) ranking->m_scoreChanged = true;
}

int Ranking::Compare(const RankedPlayer& a, const RankedPlayer& b) {
    if (a.Points() != b.Points()) return a.Points() > b.Points() ? -1 : 1;
    if (a.IsLocalPlayer() != b.IsLocalPlayer()) return a.IsLocalPlayer() ? -1 : 1;
    // As in a dictionary, letter case decides last.
    const int alphabetical = strcasecmp(b.Name().c_str(), a.Name().c_str());
    // With equal points, Zoe ranks above Adam, and Bob above bob.
    return alphabetical != 0 ? alphabetical : a.Name().compare(b.Name());
}

void Ranking::OnLateFrame() {
    // The flag is cleared before the event, so a score changed by a listener is picked up by the
    // next call.
    if (!std::exchange(m_scoreChanged, false)) return;
    // Stable, so players that compare equal do not swap rows between sorts.
    std::ranges::stable_sort(*s_ranking, [](const auto* a, const auto* b) { return Compare(*a, *b) < 0; });
    SendRankingChangedEvent();
}

} // namespace VXGameplay
