#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace VXCore {

/// Gives out the canvas for pop-ups and shows the information pop-up.
class CoreUI {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual const engine::Template& GetInfoPopUp() const = 0;
        virtual const engine::Template& GetForceConnectionPopUp() const = 0;
        virtual engine::ui::Canvas* GetCanvas() const = 0;
    };

    /// The hook must outlive this.
    void Initialise(IDelegate* del) { m_delegate = del; }
    engine::ui::Canvas* GetCanvas() const { return m_delegate ? m_delegate->GetCanvas() : nullptr; }
    /// With no text, the pop-up says that there is no connection.
    void ShowInfoPopUp(engine::Action closedCallback, const std::optional<std::string>& overrideBodyText = {});

private:
    IDelegate* m_delegate = nullptr;
};

/// The first scene's hook for `CoreUI`. It also passes the device's back key on to the pop-ups.
class CoreUIInterface : public engine::Component, public CoreUI::IDelegate {
public:
    const engine::Template& GetInfoPopUp() const override { return m_infoPopUp; }
    const engine::Template& GetForceConnectionPopUp() const override { return m_forceConnectionPopUp; }
    engine::ui::Canvas* GetCanvas() const override { return m_canvas.Get(); }

    engine::Template m_infoPopUp;
    engine::Template m_forceConnectionPopUp;
    engine::Ref<engine::ui::Canvas> m_canvas;

private:
    void OnCreate() override;
};

} // namespace VXCore
