/*
 * Fills ranking rows from the list in Ranking. RankingCell::Init writes one player into a row;
 * RankingWidget creates its rows once, while RealTimeRankingWidget refills existing ones after
 * each ranking event.
 */
#include "game/kit/scores/ranking_widgets.h"

#include <algorithm>
#include <array>

#include "core/facade/vexlin.h"

namespace VXGameplay {

void RankingCell::Init(const RankedPlayer& player, int position) {
    m_nameText->m_text = player.Name();
    if (m_pointsText) {
        const std::string format = m_useLocalisation ? Vexlin::GetLocalisedText(m_pointsFormat) : m_pointsFormat;
        m_pointsText->m_text = VXCore::FormatText(format, player.Points());
    }
    if (m_colorLocalPlayerDifferent) {
        m_background->m_colour = player.IsLocalPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor;
        m_nameText->m_colour = player.IsLocalPlayer() ? m_playerTextColor : m_otherTextColor;
    }
    m_positionText->m_text = std::to_string(position + 1);
    // Remembers the first size, since Init can run again on the same row. With a size of 40 and a
    // change of 2, position 3 gives 34 each time, not 28 on the second call.
    if (!m_fullNameSize) m_fullNameSize = m_nameText->m_size;
    m_nameText->m_size = std::max(1.0f, *m_fullNameSize - static_cast<float>(position * m_fontSizeChangePerPosition));
    if (m_colorWinningPositions) {
        // Positions 0 to 2 have their own colours; all later ones share the fourth.
        m_icon->m_colour = std::array{m_firstColor, m_secondColor, m_thirdColor, m_normalColor}[std::min(position, 3)];
    }
}

void RankingWidget::OnStart() {
    for (int position = 0; const RankedPlayer* player : Ranking::RankedPlayers()) {
        engine::Instantiate(m_cellModel, &m_layout->Owner()).Get<RankingCell>()->Init(*player, position++);
    }
}

void RealTimeRankingWidget::OnCreate() {
    Ranking::RankingChanged.Subscribe(*this, [this] { Refresh(); });
    // Fills the rows at once instead of leaving them as they are until the next event.
    Refresh();
}

void RealTimeRankingWidget::Refresh() const {
    const auto& players = Ranking::RankedPlayers();
    const int rows = static_cast<int>(m_elements.size());
    const int count = static_cast<int>(players.size());
    bool localIsShown = false;
    for (int row = 0; row < rows; ++row) {
        m_elements[row]->Owner().SetActive(row < count);
        if (row >= count) continue;
        m_elements[row]->Init(*players[row], row);
        localIsShown |= players[row]->IsLocalPlayer();
    }

    if (!m_extraElement) return;
    m_extraElement->Owner().SetActive(!localIsShown);
    // The loop above has covered the earlier positions. With 5 rows and the local player at
    // position 7, the extra row shows 8.
    for (int position = rows; position < count && !localIsShown; ++position) {
        if (players[position]->IsLocalPlayer()) m_extraElement->Init(*players[position], position);
    }
}

} // namespace VXGameplay
