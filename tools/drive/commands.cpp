/*
 * Turns lines of text into calls on a Driver and answers each command with one line of JSON.
 * RunCommands splits a line into words; Run looks up the first in COMMANDS, checks the argument
 * count against that row and calls its function with an Order. The answer starts out as ok, and
 * the function may add fields to it by reference. A Failure thrown on the way becomes the answer's
 * error, while other exceptions pass through to the caller.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>
#include <variant>

#include "drive/autoplay.h"
#include "drive/monkey.h"
#include "drive/observe.h"
#include "engine/ui/ui_system.h"
#include "stand_ins/ad_network.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr double LARGEST_NUMBER = 1e10;

// The whole word must be a number, so "5s" fails because from_chars stops before the end.
double Number(const std::string& word, double min = 0) {
    // NaN remains when nothing is stored: "1e400" is read to its end but overflows, and from_chars
    // then leaves the variable alone. The range test below is a negated "inside", which refuses
    // NaN; "below or above" would let it through.
    double number = NAN;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr != end || !(number >= min && number <= LARGEST_NUMBER)) {
        throw Failure(fmt::format("\"{}\" is not a number from {} to {}", word, min, LARGEST_NUMBER));
    }
    return number;
}

/// The index of `word` among `choices`.
int Choice(const std::string& word, const Words& choices) {
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw Failure(fmt::format("\"{}\" is not {}", word, fmt::join(choices, " or ")));
    return static_cast<int>(found - choices.begin());
}

/// One command being carried out: its arguments, and the answer that it may add to.
struct Order {
    Driver& m_driver;
    Words m_words;
    Json& m_answer;

    // Does no bounds check: Run has made sure of the required arguments, but an optional one must
    // be looked for with m_words.size() first.
    const std::string& operator[](size_t index) const { return m_words[index]; }
};

void Until(const Order& order) {
    order.m_driver.Until(order[0], order.m_words.size() > 1 ? Number(order[1]) : Driver::DEFAULT_PATIENCE);
}

void Ads(const Order& order) {
    using stand_ins::AdNetwork;
    // The position of the word is cast to the enumerator, so these words must keep to the order of
    // AdNetwork::Answer.
    AdNetwork::Get().SetAnswer(static_cast<AdNetwork::Answer>(Choice(order[0], {"fill", "none", "fail"})));
}

void State(const Order& order) {
    engine::World& world = engine::World::Get();
    Json& state = order.m_answer;
    state["screen"] = ScreenName();
    state["popups"] = PopUpNames();
    state["texts"] = VisibleTexts();
    state["buttons"] = Json::array();
    for (const auto& button : world.Use<engine::ui::UiSystem>().VisibleButtons()) {
        state["buttons"].push_back({{"name", button.m_name},
                                    {"enabled", button.m_enabled},
                                    {"x", std::lround(button.m_centre.x)},
                                    {"y", std::lround(button.m_centre.y)}});
    }
    const Standing standing = GetStanding();
    state["level"] = standing.m_level;
    state["stage"] = standing.m_stage;
    state["coins"] = standing.m_coins;
    state["living"] = standing.m_living;
    state["objects"] = world.ObjectCount();
}

void PlayFights(const Order& order) {
    const double count = Number(order[0]);
    // Number lets 2.5 and 3e9 through. The cast below would drop the fraction of the first and is
    // undefined for the second where int has 32 bits.
    if (count != std::floor(count) || count > INT_MAX) throw Failure("the number of fights must be a whole number");
    const bool videos = order.m_words.size() > 1 && Choice(order[1], Words{"videos"}) == 0;
    // Being an array from the start, it shows as [] when there are no fights. ordered_json keeps
    // its members in a vector, so adding another key to the answer while this reference is in use
    // could leave it dangling.
    Json& fights = order.m_answer["fights"] = Json::array();
    for (const Fight& fight : Autoplay(order.m_driver, static_cast<int>(count), videos)) {
        fights.push_back({{"level", fight.m_level},
                          {"stage", fight.m_stage},
                          {"won", fight.m_won},
                          {"seconds", std::round(fight.m_seconds * 100) / 100},
                          {"army", fight.m_army},
                          {"enemies", fight.m_enemies},
                          {"coins", fight.m_coins}});
    }
}

void PressAtRandom(const Order& order) {
    const auto seed = static_cast<uint64_t>(order.m_words.size() > 1 ? Number(order[1]) : 1);
    // Monkey counts up until its counter passes the number of presses, so a limit of INT32_MAX
    // would overflow the counter; hence the cap one below it.
    Monkey(order.m_driver, static_cast<int>(std::min<double>(Number(order[0]), INT32_MAX - 1)), seed);
}

/// How `calls` names the type of a value, which its JSON alone does not tell for numbers.
template <class T>
constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<T, int32_t>) return "int32";
    if constexpr (std::is_same_v<T, int64_t>) return "int64";
    if constexpr (std::is_same_v<T, float>) return "float";
    if constexpr (std::is_same_v<T, double>) return "double";
    if constexpr (std::is_same_v<T, bool>) return "bool";
    if constexpr (std::is_same_v<T, std::string>) return "string";
}

/// A float goes into JSON as the double with its shortest digits, so 0.1F shows as 0.1 and not 0.10000000149011612.
double Shown(float number) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    double shown = 0;
    std::from_chars(text.data(), end, shown);
    return shown;
}
template <class T>
const T& Shown(const T& value) {
    return value;
}

void Calls(const Order& order) {
    Json& calls = order.m_answer["calls"] = Json::array();
    for (const platform::Call& call : platform::Get().m_calls.Take()) {
        Json entry{{"service", call.m_service}, {"call", call.m_call}, {"args", call.m_args}};
        for (const auto& [name, value] : call.m_parameters) {
            // The visit recovers the type that the variant holds, so 0.1F is entered as 0.1 under
            // "parameters" and as "float" under "types". Both objects come into being with the
            // first parameter; a call without parameters has neither key.
            std::visit(
                [&]<class T>(const T& content) {
                    entry["parameters"][name] = Shown(content);
                    entry["types"][name] = TypeName<T>();
                },
                value);
        }
        calls.push_back(std::move(entry));
    }
}

// The argument text is more than help: Run derives the allowed number of arguments from its words
// and brackets.
struct Command {
    std::string_view m_name;
    /// One word an argument; those in brackets are optional.
    std::string_view m_arguments;
    std::string_view m_effect;
    // A plain function pointer, so a lambda in the table cannot capture anything.
    void (*m_run)(const Order&);
};

constexpr Command COMMANDS[] = {
    {"wait", "S", "runs S seconds of unscaled time", [](const Order& o) { o.m_driver.Wait(Number(o[0])); }},
    {"until", "NAME [S]", "runs until that screen or pop-up shows, or that control can be pressed", Until},
    {"tap", "NAME", "presses and releases a control", [](const Order& o) { o.m_driver.Tap(o[0]); }},
    {"press", "X Y", "presses and releases at a pixel, from the top left",
     [](const Order& o) { o.m_driver.Press(engine::Vec2(Number(o[0]), Number(o[1]))); }},
    {"back", "", "the back key", [](const Order& o) { o.m_driver.Back(); }},
    {"pause", "", "pauses the app", [](const Order& o) { o.m_driver.Pause(); }},
    {"resume", "", "resumes the app", [](const Order& o) { o.m_driver.Resume(); }},
    {"clock", "S", "moves the wall clock by S seconds",
     [](const Order& o) { platform::Get().m_clock.Shift(Number(o[0], -LARGEST_NUMBER)); }},
    {"online", "on|off", "sets reachability",
     [](const Order& o) {
         platform::Get().m_http.SetOnline(Choice(o[0], Words{"on", "off"}) == 0);
     }},
    {"ads", "fill|none|fail", "how the ad stand-in answers from now on", Ads},
    {"state", "", "what is on the screen, and how the game stands", State},
    {"calls", "", "what the device and the stand-ins were asked since last time", Calls},
    {"shot", "FILE", "draws the current frame to a PNG", [](const Order& o) { o.m_driver.Shot(o[0]); }},
    {"autoplay", "N [videos]", "plays N fights by tapping, and ends on the start screen", PlayFights},
    {"monkey", "N [SEED]", "N random presses and mishaps, then back to the start screen", PressAtRandom},
    {"quit", "", "as closing the window", [](const Order& o) { o.m_driver.Quit(); }},
};

Words Split(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Splits at any run of white space, so a trailing carriage return vanishes and a blank line
    // gives no words.
    return {std::istream_iterator<std::string>(stream), {}};
}

void Run(Driver& driver, const std::string& line, const Words& words, Json& answer) {
    const auto* command = std::ranges::find(COMMANDS, words[0], &Command::m_name);
    if (command == std::end(COMMANDS)) throw Failure(fmt::format("unknown command \"{}\"", words[0]));

    Words arguments(words.begin() + 1, words.end());
    // A file name may hold spaces.
    if (command->m_arguments == "FILE" && arguments.size() > 1) {
        // Takes the name from the raw line to keep its inner spacing: "shot my  pic.png" gives 11
        // characters from position 5, both spaces included. The search starts after the command
        // word, since a first word such as "s" would otherwise be found inside "shot".
        const size_t first = line.find(words[1], line.find(words[0]) + words[0].size());
        arguments = {line.substr(first, line.rfind(words.back()) + words.back().size() - first)};
    }
    // "NAME [S]" has two words and one bracket, so one or two arguments pass. Alternatives such as
    // "on|off" must be written without spaces to count as one.
    const size_t most = Split(command->m_arguments).size();
    if (arguments.size() > most || arguments.size() + std::ranges::count(command->m_arguments, '[') < most) {
        throw Failure(fmt::format("usage: {} {}", command->m_name, command->m_arguments));
    }
    command->m_run({driver, std::move(arguments), answer});
}

} // namespace

bool RunCommands(Driver& driver, std::istream& input, std::ostream& output, bool stopAtFailure) {
    for (std::string line; std::getline(input, line);) {
        const Words words = Split(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        Json answer = {{"ok", true}};
        try {
            Run(driver, line, words, answer);
        } catch (const Failure& failure) {
            // Replaces the whole answer, so fields added before the failure are dropped.
            answer = {{"ok", false}, {"error", failure.what()}};
        }
        // An indent of -1 keeps the answer on one line, and the replace handler stops invalid
        // UTF-8 from making dump throw. The flush lets a program at the other end of a pipe read
        // this answer before it sends its next command.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;

        const bool ok = answer["ok"];
        // The command has already called Quit on the driver, so this path skips the call below. A
        // refused "quit now" does not end the run by itself.
        if (ok && words[0] == "quit") return true;
        if (!ok && stopAtFailure) {
            driver.Quit();
            return false;
        }
    }
    driver.Quit();
    return true;
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : COMMANDS) {
        // The longest pair, "autoplay N [videos]", fills 19 of the 22 columns; one of 22 or more
        // would touch its effect.
        text +=
            fmt::format("  {:<22}{}\n", fmt::format("{} {}", command.m_name, command.m_arguments), command.m_effect);
    }
    return text;
}

} // namespace drive
