// Turns resources/Documents into the baked cache and the development back end's documents.
// The build runs it; resources/Documents/README.md describes its input.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/levels/level_size.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Lower than any server's, so that a fetched copy replaces a baked one.
constexpr int BAKED_TIME = 1;
constexpr size_t HANDS = 2;

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
    // The arguments are evaluated even when the condition holds, so a message that reads a missing
    // field with at() throws by itself.
    if (!condition) throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

void Add(Json& documents, const std::string& id, Json document) {
    Require(!documents.contains(id), "the id \"{}\" is used twice", id);
    Require(document.contains("object_type"), "\"{}\" has no object_type", id);
    document["object_id"] = id;
    // emplace leaves an existing "updated_on" alone; only a document without one gets the baked
    // time.
    document.emplace("updated_on", BAKED_TIME);
    documents[id] = std::move(document);
}

// Gives the id back once it names a document of that type. The document has to be in the table
// already, so whatever refers to templates is added after them.
std::string TemplateID(const Json& documents, const std::string& id, std::string_view type) {
    Require(documents.contains(id) && documents[id]["object_type"] == type, "\"{}\" is no {}", id, type);
    return id;
}

Json Unit(const Json& documents, const Json& troop) {
    Json unit{{"unit_template_id", TemplateID(documents, troop.at("unit"), "fraywork_unit_template")},
              {"strength", troop.at("strength").get<double>()},
              {"health", troop.at("health").get<double>()}};
    const Json& weapons = troop.at("weapons");
    Require(weapons.size() <= HANDS, "too many weapons: {}", weapons.dump());
    for (size_t hand = 0; hand < weapons.size(); ++hand) {
        // Slots count from one: the weapon at index 0 goes to "slot_1_weapon_id". An unarmed troop
        // gets no slot members.
        unit[fmt::format("slot_{}_weapon_id", hand + 1)] = TemplateID(documents, weapons[hand], "fraywork_weapon");
    }
    return unit;
}

Json Chunk(const Json& documents, const Json& troops, const Json& stage) {
    Json units = Json::array();
    for (const auto& [troop, count] : stage.items()) {
        Require(troops.contains(troop), "there is no troop \"{}\"", troop);
        // The parser keeps whole numbers from zero up as unsigned, so -1 and 2.0 are both refused.
        Require(count.is_number_unsigned(), "{} is no count of troops", count.dump());
        // A count of 3 appends three equal units. Zero appends none, so a stage of zeros alone
        // fails the check below.
        units.insert(units.end(), count.get<size_t>(), Unit(documents, troops[troop]));
    }
    Require(!units.empty(), "a stage has no enemies");
    return {{"units", std::move(units)}};
}

void AddCampaign(Json& documents, const Json& campaign) {
    Json order = Json::array();
    for (const Json& level : campaign.at("levels")) {
        Json chunks = Json::array();
        for (const Json& stage : level.at("stages")) chunks.push_back(Chunk(documents, campaign.at("troops"), stage));
        Require(!chunks.empty(), "{} has no stages", level.at("name").dump());
        Require(chunks.size() <= LevelSize::MAX_STAGES, "{} has {} stages, and a level builds at most {}",
                level.at("name").dump(), chunks.size(), LevelSize::MAX_STAGES);

        // Levels are numbered by their place in the campaign: the first becomes "level_001".
        // Moving a level therefore changes its id.
        const size_t number = order.size() + 1;
        order.push_back(fmt::format("level_{:03}", number));
        Add(documents, order.back(),
            {{"object_type", "fraywork_level"},
             {"level_number", number},
             {"name", level.at("name")},
             {"background_theme_prefab_id", level.at("theme")},
             {"chunks", std::move(chunks)}});
    }
    Add(documents, "level_order", {{"object_type", "level_order"}, {"ordered_level_ids", std::move(order)}});
}

void AddDocuments(Json& documents, const Json& byID) {
    for (const auto& [id, document] : byID.items()) Add(documents, id, document);
}

// Puts the file's name before an error from parsing or adding. A file that cannot be opened fails
// too, since empty input is no JSON.
void AddFile(Json& documents, const fs::path& file, void (*add)(Json&, const Json&)) {
    try {
        add(documents, Json::parse(std::ifstream(file)));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::set<fs::path> JsonFiles(const fs::path& folder) {
    // The set sorts the paths, so the output does not depend on the order in which the file system
    // lists them.
    std::set<fs::path> files;
    std::error_code missing;
    // A folder that cannot be opened gives an empty range instead of an exception, so "Served" may
    // be absent.
    for (const fs::path& file : fs::directory_iterator(folder, missing)) {
        if (file.extension() == ".json") files.insert(file);
    }
    return files;
}

void Write(const fs::path& file, const Json& documents) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    // Flushing first makes a failed write show in the state tested below.
    out << Json{{"cached_objects", documents}} << '\n' << std::flush;
    Require(out.good(), "cannot write {}", file.string());
}

void Bake(const fs::path& source, const fs::path& bakedFile, const fs::path& servedFile) {
    const fs::path campaign = source / "campaign.json";
    Json documents = Json::object();
    for (const fs::path& file : JsonFiles(source)) {
        if (file != campaign) AddFile(documents, file, AddDocuments);
    }
    // Comes last, as troops refer to units and weapons from the other files.
    AddFile(documents, campaign, AddCampaign);
    Write(bakedFile, documents);

    // Added after the baked file is written, so they reach only the served one, which holds the
    // baked documents as well. Their ids may not repeat a baked one.
    for (const fs::path& file : JsonFiles(source / "Served")) AddFile(documents, file, AddDocuments);
    Write(servedFile, documents);
}

} // namespace

int main(int argc, char** argv) {
    try {
        Require(argc == 4, "usage: bake DOCUMENTS_FOLDER BAKED_FILE SERVED_FILE");
        Bake(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
