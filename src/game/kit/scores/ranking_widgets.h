#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/kit/scores/ranking.h"

namespace VXGameplay {

/// One row of a ranking.
class RankingCell : public engine::Component {
public:
    static inline const engine::Colour BLACK{0, 0, 0, 1};
    static inline const engine::Colour GREY{0.5f, 0.5f, 0.5f, 1};

    /// `position` counts from 0.
    void Init(const RankedPlayer& player, int position);

    std::string m_pointsFormat = "{0}pts";
    /// The format is a localisation key.
    bool m_useLocalisation = false;
    engine::Ref<engine::ui::Graphic> m_background;
    engine::Ref<engine::ui::Graphic> m_icon;
    engine::Ref<engine::ui::Text> m_nameText;
    /// May be left out.
    engine::Ref<engine::ui::Text> m_pointsText;
    engine::Ref<engine::ui::Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;

    bool m_colorLocalPlayerDifferent = false;
    engine::Colour m_otherBackgroundColor = BLACK;
    engine::Colour m_playeBackgroundrColor = GREY;
    engine::Colour m_otherTextColor = BLACK;
    engine::Colour m_playerTextColor = GREY;

    bool m_colorWinningPositions = true;
    engine::Colour m_firstColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Colour m_secondColor = GREY;
    engine::Colour m_thirdColor{1, 0, 1, 1};
    engine::Colour m_normalColor = BLACK;

private:
    std::optional<float> m_fullNameSize;
};

/// Lists the ranking as it stands when the widget starts.
class RankingWidget : public engine::Component {
public:
    /// Carries a `RankingCell`.
    engine::Template m_cellModel;
    engine::Ref<engine::ui::LayoutGroup> m_layout;

private:
    void OnStart() override;
};

/// Keeps a fixed set of rows up to date.
class RealTimeRankingWidget : public engine::Component {
public:
    std::vector<engine::Ref<RankingCell>> m_elements;
    /// Shows the local player while they rank below the rows. May be left out.
    engine::Ref<RankingCell> m_extraElement;

private:
    void OnCreate() override;
    void Refresh() const;
};

} // namespace VXGameplay
