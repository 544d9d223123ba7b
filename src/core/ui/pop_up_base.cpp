/*
 * Runs a pop-up from its placing on the canvas to its destruction. InitialiseBase counts it and
 * listens for the back key, Close plays the outro, and FinishClosing calls the callback and
 * destroys the object. The shared count falls only in OnDestroy, so a pop-up in its outro still
 * counts.
 */
#include "core/ui/pop_up_base.h"

#include "core/audio/audio_sound_list.h"
#include "core/events/core_events.h"
#include "core/events/ui_events.h"
#include "core/facade/vexlin.h"
#include "engine/animation/animator.h"
#include "engine/scene/per_run.h"
#include "engine/ui/canvas.h"

namespace VXCore {
namespace {

engine::PerRun<int> s_popupsActive;

} // namespace

int PopUpBase::NumPopupsActive() {
    return *s_popupsActive;
}

engine::Object* PopUpBase::CanvasObject() {
    return Keystone::Instance().Core().GetCanvas();
}

bool PopUpBase::PlaceOnCanvas(engine::Object* model) {
    if (!model) return false;
    engine::Object* canvas = CanvasObject();
    if (!canvas) {
        // Nobody could ever see or close it.
        model->SetActive(false);
        model->Destroy();
        return false;
    }
    // One that was made there stays below any pop-up that its creation opened.
    if (model->Parent() != canvas) model->SetParent(canvas, false);
    return true;
}

void PopUpBase::InitialiseBase(engine::Action closedCallback) {
    m_closedcallback = std::move(closedCallback);
    // A second call replaces the callback but neither counts nor subscribes again.
    if (std::exchange(m_counted, true)) return;
    ++*s_popupsActive;
    m_uiAnimator = Owner().Get<UIAnimator>();
    UIEvents::SendPopUpShownEvent(*s_popupsActive);
    CoreEvents::SystemBackPressed.Subscribe(*this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Close() {
    if (std::exchange(m_closing, true)) return;
    // Stops presses on the pop-up while the outro plays.
    Owner().Add<engine::ui::Group>().m_interactable = false;
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonNegative);
    if (m_uiAnimator && m_uiAnimator->PlayAnimation(ANIM_OUTRO, engine::WhileAlive(*this, &PopUpBase::FinishClosing))) {
        Run(WatchOutro());
    } else {
        FinishClosing();
    }
}

// Playing another state drops the outro's callback, which would leave the pop-up open and deaf for good.
engine::Routine PopUpBase::WatchOutro() {
    while (m_uiAnimator->GetAnimator()->StateName() == ANIM_OUTRO) co_await engine::NextFrame();
    FinishClosing();
}

void PopUpBase::FinishClosing() {
    engine::CallOnce(m_closedcallback);
    Owner().Destroy();
}

void PopUpBase::HandleBackPressed() {
    // With two pop-ups open the count is 2, so the back key closes neither.
    if (NumPopupsActive() == 1 && AllowHardBackButtonPress()) Close();
}

void PopUpBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // One that was never initialised was not counted, so it must not lower the count. Listeners
    // get the number left: closing one of 2 sends 1.
    if (std::exchange(m_counted, false)) UIEvents::SendPopUpClosedEvent(--*s_popupsActive);
}

} // namespace VXCore
