/*
 * Wraps the CLI11 parser so that programs can declare options without including it. Each
 * declaration ties a name to the caller's variable, and nothing is written until Run parses the
 * arguments. Run then calls the program's body and turns parse and set-up errors into an exit
 * status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <iostream>

#include "platform/config.h"

namespace app {

CommandLine::CommandLine(const std::string& program, const std::string& summary)
    : m_parser(std::make_unique<CLI::App>(summary, program)) {}

// Defined here because the header only declares the parser class, and the owning pointer needs the
// full type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    m_parser->add_flag(name, value, help);
}

void CommandLine::Option(const std::string& name, std::string& value, const std::string& kind,
                         const std::string& help) {
    // The callback runs during parsing, long after this call has returned, so it keeps its own
    // copy of the name but a reference to the caller's variable.
    const auto store = [&value, name](const std::string& text) {
        if (text.empty()) throw CLI::ValidationError(name, "must not be empty");
        value = text;
    };
    m_parser->add_option_function<std::string>(name, store, help)->type_name(kind);
}

void CommandLine::Option(const std::string& name, int& value, int min, int max, const std::string& help) {
    m_parser->add_option(name, value, help)->check(CLI::Range(min, max).description(""))->type_name("N");
}

void CommandLine::Option(const std::string& name, std::optional<uint64_t>& value, const std::string& help) {
    const auto store = [&value, name](const std::string& text) {
        const char* end = text.data() + text.size();
        // The optional is filled first and the number is parsed into it. Text such as "12x" stops
        // short of the end, "-1" has no unsigned form, and a value past 64 bits overflows; all are
        // refused.
        const auto result = std::from_chars(text.data(), end, value.emplace());
        if (result.ec != std::errc() || result.ptr != end) throw CLI::ValidationError(name, "must be a whole number");
    };
    m_parser->add_option_function<std::string>(name, store, help)->type_name("N");
}

void CommandLine::Version(const std::string& version) {
    m_parser->set_version_flag("--version", m_parser->get_name() + " " + version);
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& run) {
    const auto refuse = [&](const std::exception& error) {
        std::cerr << m_parser->get_name() << ": " << error.what() << '\n';
        return 2;
    };
    // A peer that has hung up is an error to handle, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        m_parser->parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return m_parser->exit(request);
    } catch (const CLI::ParseError& error) {
        return refuse(error);
    } catch (const platform::SetupError& error) {
        return refuse(error);
    }
}

} // namespace app
