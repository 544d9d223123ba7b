#pragma once

#include <string_view>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/screens/screen.h"

namespace UI {

/// The stack of screens on the gameplay canvas. Only the top one is active. Every operation that makes a screen
/// gives nothing, and leaves the stack alone, when the template is not a screen's.
class ScreenManager : public VXCore::SceneSingleton<ScreenManager> {
public:
    void SetRootCanvas(engine::ui::Canvas* canvas) { m_canvas = canvas; }
    engine::ui::Canvas* GetCanvas() const { return m_canvas.Get(); }
    engine::Vec2 GetCanvasRefResolution() const { return m_canvas->m_referenceResolution; }
    engine::Vec2 GetCanvasResolution() const { return m_canvas->Size(); }

    /// The template at that path, named after the path's end; empty when there is none.
    static engine::Template GetScreenModel(std::string_view path);

    /// With `pushBehind`, the new screen is drawn behind the one that it follows.
    Screen* PushScreen(const engine::Template& model, bool pushBehind = false);
    Screen* ReplaceScreen(const engine::Template& model, bool pushBehind = false);
    /// Keeps `stackLevel` screens below the new one.
    Screen* ReplaceScreenAtStackLevel(const engine::Template& model, int stackLevel);
    Screen* ReplaceAllScreens(const engine::Template& model) { return ReplaceScreenAtStackLevel(model, 0); }
    /// Does nothing when no screen lies beneath the top one.
    void PopScreen();

    Screen* PushScreen(std::string_view path, bool pushBehind = false) {
        return PushScreen(GetScreenModel(path), pushBehind);
    }
    Screen* ReplaceScreen(std::string_view path, bool pushBehind = false) {
        return ReplaceScreen(GetScreenModel(path), pushBehind);
    }
    Screen* ReplaceScreenAtStackLevel(std::string_view path, int stackLevel) {
        return ReplaceScreenAtStackLevel(GetScreenModel(path), stackLevel);
    }
    Screen* ReplaceAllScreens(std::string_view path) { return ReplaceAllScreens(GetScreenModel(path)); }

    Screen* GetCurrentScreen() const { return m_screenStack.empty() ? nullptr : m_screenStack.back().Get(); }
    /// Bottom first.
    const std::vector<engine::Ref<Screen>>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }

private:
    Screen* Show(const engine::Template& model, int keepCount, bool pushBehind);
    void DestroyAbove(int keepCount);

    engine::Ref<engine::ui::Canvas> m_canvas;
    std::vector<engine::Ref<Screen>> m_screenStack;
};

} // namespace UI
