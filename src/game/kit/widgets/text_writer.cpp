/*
 * Appends a stored message to a text component piece by piece from a routine, with a pause after
 * each piece. A new message or a finish request stops that routine first, which also drops its
 * callback.
 */
#include "game/kit/widgets/text_writer.h"

#include "core/facade/vexlin.h"
#include "engine/scene/object.h"

namespace VXGameplay {

void TextWriter::OnCreate() {
    if (!m_textComp) m_textComp = Owner().Get<engine::ui::Text>();
}

void TextWriter::SetText(std::string text, engine::Action callback) {
    StopAllRoutines();
    ClearMessage();
    m_message = std::move(text);
    Run(Type(std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllRoutines();
    m_textComp->m_text = m_message;
}

size_t TextWriter::StepLength(size_t at) const {
    const std::string_view rest = std::string_view(m_message).substr(at);
    // In `<b>hi</b>!` the closing mark is found at 5, so 9 bytes go in at once and no half-open
    // mark is shown. Without a closing mark, the `<` is typed as a plain letter.
    if (m_textComp->m_richText && rest.size() > 2 && rest[0] == '<' && rest[2] == '>') {
        const size_t closing = rest.find(std::string{'<', '/', rest[1]});
        constexpr size_t CLOSING_LENGTH = 4;
        if (closing != std::string_view::npos && closing + CLOSING_LENGTH <= rest.size())
            return closing + CLOSING_LENGTH;
    }
    // UTF-8 continuation bytes have the form 10xxxxxx; splitting them from their first byte would
    // show a broken letter.
    const auto continuesCodePoint = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t length = 1;
    while (length < rest.size() && continuesCodePoint(rest[length])) ++length;
    return length;
}

engine::Routine TextWriter::Type(engine::Action callback) {
    for (size_t at = 0; at < m_message.size();) {
        const size_t length = StepLength(at);
        m_textComp->m_text.append(m_message, at, length);
        at += length;
        // The old value decides, so the first letter is silent and the second sounds. The flag
        // carries over to the next message.
        if (std::exchange(m_sound, !m_sound)) Vexlin::PlaySFX(Vexlin::Sounds().Talk);
        co_await engine::Seconds(m_letterPause);
    }
    engine::CallOnce(callback);
}

} // namespace VXGameplay
