#pragma once

#include <string_view>

#include "core/ui/ui_animator.h"
#include "engine/scene/template.h"

namespace VXCore {

/// The base of every pop-up: it is shown on the core canvas, counted while open, and closed through its "Outro".
class PopUpBase : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_OUTRO = "Outro";

    /// Nothing when there is no such template, no canvas, or no T on the template's root.
    template <class T>
    static T* ShowPopup(std::string_view resourcePath, engine::Action closedCallback = {}) {
        return InitialisePopup<T>(engine::InstantiatePath(resourcePath, CanvasObject()), std::move(closedCallback));
    }
    template <class T>
    static T* ShowPopup(const engine::Template& model, engine::Action closedCallback = {}) {
        return InitialisePopup<T>(model ? &engine::Instantiate(model, CanvasObject()) : nullptr,
                                  std::move(closedCallback));
    }
    template <class T>
    static T* InitialisePopup(engine::Object* model, engine::Action closedCallback) {
        T* popUp = PlaceOnCanvas(model) ? model->Get<T>() : nullptr;
        if (popUp) popUp->InitialiseBase(std::move(closedCallback));
        return popUp;
    }

    static bool IsTherePopupActive() { return NumPopupsActive() > 0; }
    static int NumPopupsActive();

    void InitialiseBase(engine::Action closedCallback);
    /// Acts once; from then on the pop-up takes no presses. The closed callback runs when the outro has ended.
    void Close();
    bool IsClosing() const { return m_closing; }
    void OnClosedPopUpPressed() { Close(); }
    /// The back key closes a pop-up only when it is the one that is open.
    void HandleBackPressed();
    virtual bool AllowHardBackButtonPress() const { return true; }

protected:
    void OnDestroy() override;

    engine::Action m_closedcallback;
    engine::Ref<UIAnimator> m_uiAnimator;

private:
    static engine::Object* CanvasObject();
    static bool PlaceOnCanvas(engine::Object* model);
    engine::Routine WatchOutro();
    void FinishClosing();

    bool m_counted = false;
    bool m_closing = false;
};

} // namespace VXCore
