/*
 * Collects analytics calls as lines of text and shows the recent ones on a debug canvas. `AddLine`
 * stamps a line and calls `Show`, which drops old lines, finds or makes the text object and starts
 * a routine that keeps calling `Show` until the list is empty. Lines that arrive while the switch
 * is off are not kept.
 */
#include "services/analytics/analytic_debug_provider.h"

#include "core/json/json_serializer.h"
#include "engine/scene/world.h"

namespace VXAnalytics {

void AnalyticDebugProvider::LogEventInternal(const std::string& eventName, const Parameters& parameters) {
    std::string line = eventName;
    for (const auto& [key, value] : parameters.value_or(json::Table())) {
        line += ":- " + key + " = ";
        // For example "open:- level = 3"; strings go in without the quotes that JSON would add.
        line += value.Is<std::string>() ? value.TextOrEmpty() : VXCore::JsonSerializer::JsonEncode(value).value_or("");
    }
    AddLine(std::move(line));
}

void AnalyticDebugProvider::AddLine(std::string text) {
    if (!*s_onScreen) return;
    m_lines.push_front({engine::Time().m_real, std::move(text)});
    Show();
}

void AnalyticDebugProvider::Show() {
    const double now = engine::Time().m_real;
    std::erase_if(m_lines, [&](const Line& line) { return now - line.m_time >= VISIBLE_TIME; });

    if (!m_text) {
        engine::Object* canvas = engine::World::Get().Root().FindDescendant("DebugPopupCanvas");
        // Without a canvas the lines wait, and a later line tries again.
        if (!canvas) return;
        m_text = canvas->AddChild("AnalyticsDebug").Add<engine::ui::Text>();
        m_text->m_size = 40;
        m_text->m_colour = engine::Rgb(0x000000);
    }
    m_text->m_text.clear();
    for (const Line& line : m_lines) m_text->m_text += line.m_text + '\n';
    if (!m_lines.empty() && !m_expiry.IsRunning()) m_expiry = m_text->Run(DropLinesAsTheyAge());
}

engine::Routine AnalyticDebugProvider::DropLinesAsTheyAge() {
    while (!m_lines.empty()) {
        const double oldestAge = engine::Time().m_real - m_lines.back().m_time;
        // An oldest line of 4 seconds leaves a wait of 6.
        co_await engine::RealSeconds(static_cast<float>(VISIBLE_TIME - oldestAge));
        Show();
    }
}

} // namespace VXAnalytics
