/*
 * Joins the platform, the world, the content and the first scene into one run, and turns each call
 * for a frame into a world frame. Pause and resume events are taken out of the input here, because
 * the world and the audio must change state together. While the world is paused, only web
 * transfers, the real clock and drawing go on.
 */
#include "app/app.h"

#include "app/first_scene.h"
#include "content/content.h"
#include "engine/audio/audio_system.h"
#include "stand_ins/install.h"

namespace app {

App::App(const Settings& settings) : m_platform(settings.m_platform) {
    m_world.m_screen = settings.m_screen;
    stand_ins::Install(platform::GetSdks());
    content::RegisterContent(m_world);
    m_world.m_scenes.m_catalogue.Add(FIRST_SCENE, BuildFirstScene);
}

void App::Start() {
    m_world.m_scenes.Load(FIRST_SCENE, engine::Scenes::Mode::SINGLE);
    m_world.m_scenes.ApplyRequests();
}

void App::Frame(double realSeconds, std::span<const platform::InputEvent> input, const engine::Action& draw) {
    using Type = platform::InputEvent::Type;
    std::vector<platform::InputEvent> forWorld;
    for (const platform::InputEvent& event : input) {
        if (event.m_type == Type::PAUSE || event.m_type == Type::RESUME) {
            SetPaused(event.m_type == Type::PAUSE);
        } else {
            forWorld.push_back(event);
        }
    }

    // Tested after the whole batch, so a pause and a resume that arrive together still give a
    // normal frame. If the world stays paused, the other input of this frame is dropped.
    if (m_world.IsPaused()) {
        // What the pause itself sent still has to leave.
        m_platform.m_http.Transfer();
        m_world.m_time.m_real += realSeconds;
        if (draw) draw();
        return;
    }
    m_world.Frame(realSeconds, forWorld, draw);

    // A phone leaves the app to open a link, and some pop-ups wait for the return.
    if (m_platform.m_urls.TakeLeftApp()) {
        SetPaused(true);
        SetPaused(false);
    }
}

void App::SetPaused(bool paused) {
    m_world.SetPaused(paused);
    m_world.Use<engine::AudioSystem>().SetSuspended(paused);
}

} // namespace app
