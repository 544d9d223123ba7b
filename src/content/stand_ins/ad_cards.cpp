/*
 * Builds the two full-screen ad cards and the ad banner as templates of the world. `BuildCard`
 * lays out what the interstitial and the video share and connects the countdown and progress bar
 * to an `AdCard` on the root. Each caller then fetches that component from the root to add its own
 * corner button, so `BuildCard` has to run first. The banner is built separately, around an
 * `AdBanner`.
 */
#include "content/stand_ins/ad_cards.h"

#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "stand_ins/ad_network.h"
#include "stand_ins/ad_views.h"

namespace content {
namespace {

using engine::Object;
using stand_ins::AdCard;

// An ad network draws over the whole game.
constexpr int BANNER_SORT_ORDER = 900;
// Higher than the banner, so that a full-screen card covers it.
constexpr int CARD_SORT_ORDER = 1000;
constexpr float INTERSTITIAL_SECONDS = 2;
constexpr float VIDEO_SECONDS = 3;
// The offset points inwards from the corner. The countdown mirrors it at the top left, so the two
// do not collide.
const Box CORNER{{TOUCH_SIZE, TOUCH_SIZE}, {-110, -110}, anchor::TOP_RIGHT};

/// Gives the safe area, for the card's own button.
Object& BuildCard(Object& root, float seconds, const std::string& titleKey, char32_t glyph, engine::Colour colour) {
    root.Add<engine::ui::Canvas>().m_sortOrder = CARD_SORT_ORDER;
    auto& card = root.Add<AdCard>();
    card.m_seconds = seconds;
    Backdrop(root, "Ad", palette::INK);

    Object& safe = SafeNode(root);
    Rays(safe, {{1100, 1100}, {0, 200}}, colour);
    Breathe(Emblem(safe, glyph, {{400, 400}, {0, 200}}, colour), 0.08f);
    Heading(safe, titleKey, {{900, 130}, {0, -220}}, 100);
    Paragraph(safe, "StandIns.AdNote", {{940, 200}, {0, -390}}).m_colour = palette::STEEL;
    // The key is empty because the text comes from code, through `m_countdown`.
    card.m_countdown = Heading(safe, "", {{TOUCH_SIZE, TOUCH_SIZE}, {110, -110}, anchor::TOP_LEFT}, 90);

    Object& bar = Node(safe, "Progress", {{820, 20}, {0, -580}});
    bar.Add<engine::ui::Image>().m_colour = palette::SLATE;
    // A second image on the same node: the slate one is the track, and this one is the fill, which
    // starts empty.
    card.m_progress = bar.Add<engine::ui::Image>();
    card.m_progress->m_colour = colour;
    card.m_progress->m_fillAmount = 0;
    return safe;
}

void BuildInterstitial(Object& root) {
    Object& safe = BuildCard(root, INTERSTITIAL_SECONDS, "StandIns.Interstitial", icon::STAR, palette::TEAL);
    auto& card = *root.Get<AdCard>();
    card.m_closeButton = IconButton(safe, "AdCloseButton", icon::CLOSE, CORNER).OnPress(card, &AdCard::Close).m_root;
    // Inactive from the start, so it cannot be pressed until code turns it on through
    // `m_closeButton`.
    card.m_closeButton->SetActive(false);
}

void BuildRewardVideo(Object& root) {
    Object& safe = BuildCard(root, VIDEO_SECONDS, "StandIns.RewardVideo", icon::PLAY, palette::GOLD);
    // Unlike the interstitial's button, this one is active at once and is not stored in
    // `m_closeButton`. It ends in the same `Close`.
    IconButton(safe, "AdSkipButton", icon::SKIP, CORNER).OnPress(*root.Get<AdCard>(), &AdCard::Close);
}

void BuildBanner(Object& root) {
    root.Add<engine::ui::Canvas>().m_sortOrder = BANNER_SORT_ORDER;
    auto& banner = root.Add<stand_ins::AdBanner>();
    Object& strip = BareButton(SafeNode(root), "AdBanner", {{0, TOUCH_SIZE}})
                        .OnPress(banner, [&banner] { banner.m_clicked.Raise(); })
                        .m_root;
    auto& rect = engine::ui::RectOf(strip);
    // Anchored from the left edge to the right, the strip spans the safe area, which is why its
    // box has a width of 0.
    rect.m_anchorMin.x = 0;
    rect.m_anchorMax.x = 1;
    // The content goes on the root of the button and not on its face, so it stays still when the
    // face sinks.
    strip.Add<engine::ui::Image>().m_colour = palette::INK;
    Emblem(strip, icon::STAR, {{80, 80}, {-440, 0}}, palette::TEAL);
    Label(strip, "StandIns.Banner", {{860, 70}, {60, 0}}, 42, palette::STEEL);
    banner.m_strip = strip;
}

} // namespace

void RegisterAdCards(engine::World& world) {
    using stand_ins::AdNetwork;
    // The names come from `AdNetwork`, so the code that asks for a card and this registration
    // cannot drift apart.
    world.m_templates.Add(AdNetwork::INTERSTITIAL_TEMPLATE, BuildInterstitial);
    world.m_templates.Add(AdNetwork::VIDEO_TEMPLATE, BuildRewardVideo);
    world.m_templates.Add(AdNetwork::BANNER_TEMPLATE, BuildBanner);
}

} // namespace content
