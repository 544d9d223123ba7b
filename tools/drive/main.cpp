/*
 * Reads the options, then feeds a Driver from a script file or from standard input.
 */
#include <iostream>
#include <sstream>

#include "drive/commands.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine(
        "fraywork-drive",
        "Plays the game with no window: one command a line in, one line of JSON out.\n\n" + drive::DescribeCommands());
    const app::Options options(commandLine);
    std::string scriptFile;
    commandLine.Option("--script", scriptFile, "FILE", "Reads the commands from FILE and stops at the first failure");

    return commandLine.Run(argc, argv, [&] {
        const bool scripted = !scriptFile.empty();
        // Without a script the text is empty but present, so the check below fires just for a file
        // that could not be read.
        const auto text = scripted ? platform::ReadFile(scriptFile) : "";
        if (!text) throw platform::SetupError("--script " + scriptFile + ": cannot be read");
        std::istringstream script(*text);

        app::Settings settings = options.Resolve();
        settings.m_platform.m_clock = platform::Clock(platform::Clock::MachineEpochMillis());
        drive::Driver driver(settings);
        // Failed commands from standard input do not stop the run or change the exit code to 1.
        return drive::RunCommands(driver, scripted ? script : std::cin, std::cout, scripted) ? 0 : 1;
    });
}
