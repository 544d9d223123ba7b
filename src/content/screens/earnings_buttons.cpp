/*
 * Lays out the collect and video buttons in a box of 720 by 330 and hands them to a
 * VideoEarningsButtons component. All three start hidden, and their presses are left for the
 * caller to bind.
 */
#include "content/screens/earnings_buttons.h"

#include "content/ui/motion.h"

namespace content {
namespace {

VideoEarningsButtons::ButtonConfig Hidden(const ButtonWidget& widget) {
    widget.m_root.SetActive(false);
    return {PopIn(widget.m_root), widget.m_label, widget.m_button, widget.m_root};
}

} // namespace

VideoEarningsButtons& EarningsButtons(engine::Object& parent, engine::Vec2 position, engine::Vec2 anchor) {
    engine::Object& root = Node(parent, "EarningsButtons", {{720, 330}, position, anchor});
    auto& buttons = root.Add<VideoEarningsButtons>();
    // Double and triple share this one place, so only one of them can be shown at a time.
    const Box video{{720, 176}, {0, -88}, anchor::TOP};
    buttons.m_doubleButton = Hidden(VideoButton(root, "DoubleButton", "", video));
    buttons.m_tripleButton = Hidden(VideoButton(root, "TripleButton", "", video));
    buttons.m_collectButton =
        Hidden(PrimaryButton(root, "CollectButton", "", {{520, TOUCH_SIZE}, {0, TOUCH_SIZE / 2}, anchor::BOTTOM}));
    return buttons;
}

} // namespace content
