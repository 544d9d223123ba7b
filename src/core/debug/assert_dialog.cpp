/*
 * Builds a full-screen message box with two buttons and freezes game time while it waits for an
 * answer. The widgets are made once in OnCreate, and Initialise then fills in the text and
 * callbacks for each error, so one dialog can serve many. Each Initialise must be paired with an
 * Answer, which restores the time scale.
 */
#include "core/debug/assert_dialog.h"

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace VXCore {
namespace {

using namespace engine::ui;

constexpr int ABOVE_EVERYTHING = 30000;

Text& AddText(engine::Object& object, const char* text, float size) {
    Text& label = object.Add<Text>();
    label.m_text = text;
    label.m_size = size;
    label.m_wrap = true;
    return label;
}

} // namespace

void AssertDialog::OnCreate() {
    Owner().Add<Canvas>().m_sortOrder = ABOVE_EVERYTHING;
    auto& box = Owner().AddChild("Box").Add<Panel>();
    box.m_colour = {0.08f, 0.08f, 0.1f, 0.94f};
    // Keeps presses from reaching the interface underneath.
    box.m_blocksPointer = true;

    engine::Object& title = Owner().AddChild("Title");
    RectOf(title).Place(anchor::TOP, {0, -140}, {900, 120});
    AddText(title, "ASSERT", 70);

    engine::Object& message = Owner().AddChild("Message");
    RectOf(message).Stretch({60, 300}, {-60, -240});
    // Kept because Initialise replaces this text for each error.
    m_messageText = AddText(message, "", 40);

    // The buttons stand 480 apart and are 420 wide, which leaves a gap of 60.
    AddButton("IGNORE", -240, true);
    AddButton("CLOSE", 240, false);
}

void AssertDialog::AddButton(const char* label, float x, bool ignores) {
    engine::Object& button = Owner().AddChild(label);
    RectOf(button).Place(anchor::BOTTOM, {x, 170}, {420, 150});
    button.Add<Panel>().m_colour = {0.3f, 0.3f, 0.36f, 1};
    AddText(button, label, 60);
    button.Add<Button>().OnPress(*this, [this, ignores] { Answer(ignores); });
}

void AssertDialog::Initialise(ErrorContainer container, engine::Action closedCallback,
                              std::function<void(const std::string&)> ignoreCallback) {
    m_errorContainer = std::move(container);
    m_closedCallback = std::move(closedCallback);
    m_ignoreCallback = std::move(ignoreCallback);
    m_messageText->m_text = m_errorContainer.m_message;
    // A second call before an answer would save 0 as the previous scale, and the game would then
    // stay frozen.
    m_previousTimeScale = std::exchange(engine::Time().m_scale, 0.0f);
}

void AssertDialog::Answer(bool ignore) {
    // This comes before the callbacks because they may show the next error at once. From a scale
    // of 1, the next Initialise then saves 1 again and not 0.
    engine::Time().m_scale = m_previousTimeScale;
    if (ignore) {
        // A copy, since the callback may put the next entry in this dialog.
        engine::CallOnce(m_ignoreCallback, std::string(m_errorContainer.m_encrypt));
    } else {
        engine::CallOnce(m_closedCallback);
    }
}

} // namespace VXCore
