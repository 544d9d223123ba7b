/*
 * Builds screens from templates and keeps them on a stack whose top screen is the active one.
 * Pushing and the two kinds of replacement differ in how many old screens they ask Show to keep.
 * Show makes the new screen before it touches the stack, so a failure leaves the current screen in
 * place.
 */
#include "game/screens/screen_manager.h"

#include "platform/log.h"

namespace UI {

engine::Template ScreenManager::GetScreenModel(std::string_view path) {
    const engine::Template* build = engine::World::Get().m_templates.Find(path);
    if (!build) {
        platform::LogWarning("There is no screen {}", path);
        return {};
    }
    // The closure owns copies of the template and name, so it needs neither the registry entry nor
    // the path later. Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    return [build = *build, name = std::string(path.substr(path.rfind('/') + 1))](engine::Object& root) {
        root.m_name = name;
        build(root);
    };
}

Screen* ScreenManager::PushScreen(const engine::Template& model, bool pushBehind) {
    return Show(model, GetScreenStackCount(), pushBehind);
}

Screen* ScreenManager::ReplaceScreen(const engine::Template& model, bool pushBehind) {
    // On an empty stack this passes -1, which DestroyAbove treats as 0.
    return Show(model, GetScreenStackCount() - 1, pushBehind);
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(const engine::Template& model, int stackLevel) {
    return Show(model, stackLevel, false);
}

void ScreenManager::PopScreen() {
    if (GetScreenStackCount() < 2) return;
    DestroyAbove(GetScreenStackCount() - 1);
    if (Screen* uncovered = GetCurrentScreen()) uncovered->Owner().SetActive(true);
}

Screen* ScreenManager::Show(const engine::Template& model, int keepCount, bool pushBehind) {
    if (!model) return nullptr;
    engine::Object& object = engine::Instantiate(model, m_canvas ? &m_canvas->Owner() : nullptr);
    auto* screen = object.Get<Screen>();
    if (!screen) {
        platform::LogWarning("{} is not a screen", object.m_name);
        object.Destroy();
        return nullptr;
    }

    // Must come before DestroyAbove, which may destroy the very screen whose sibling index is
    // needed here.
    if (Screen* previous = GetCurrentScreen()) {
        if (pushBehind) object.SetSiblingIndex(previous->Owner().SiblingIndex());
        previous->Owner().SetActive(false);
    }
    DestroyAbove(keepCount);
    m_screenStack.emplace_back(screen);
    object.SetActive(true);
    return screen;
}

void ScreenManager::DestroyAbove(int keepCount) {
    while (GetScreenStackCount() > std::max(keepCount, 0)) {
        Screen* screen = GetCurrentScreen();
        // Removed before it is destroyed, so the stack no longer holds it by then; a reference
        // that is already dead is simply dropped.
        m_screenStack.pop_back();
        if (!screen) continue;
        screen->Owner().SetActive(false);
        screen->Owner().Destroy();
    }
}

} // namespace UI
