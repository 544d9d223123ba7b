#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

/// A program's options, and its way of ending on a bad one. The variables that it fills must outlive it.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& summary);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    void Option(const std::string& name, std::string& value, const std::string& kind, const std::string& help);
    void Option(const std::string& name, int& value, int min, int max, const std::string& help);
    void Option(const std::string& name, std::optional<uint64_t>& value, const std::string& help);
    void Version(const std::string& version);

    /// Reads the arguments and gives the exit status of `run`. After --help it is 0; a bad option, or a
    /// `platform::SetupError` from `run`, is one line on standard error and status 2.
    int Run(int argc, char** argv, const std::function<int()>& run);

private:
    std::unique_ptr<CLI::App> m_parser;
};

} // namespace app
