/*
 * Builds two name lists from comma-separated constants and deals names from them in turn. Both
 * getters go through Next, which moves one shared cursor, so a name taken from one list also moves
 * the other on. After its end a list starts again. Without a shuffle, names come in the order in
 * which they are written.
 */
#include "game/kit/scores/random_ai_name_manager.h"

#include <ranges>
#include <string_view>
#include <vector>

#include "core/utils/list_extensions.h"
#include "engine/scene/per_run.h"

namespace {

// Names, with commas between them.
constexpr std::string_view BOYS =
    "Aiden,Alex,Alexander,Andrew,Anthony,Austin,Ben,Blake,Brandon,Brian,Caleb,Cameron,Carter,Charlie,Chris,Cole,"
    "Connor,Daniel,David,Dylan,Eli,Eric,Ethan,Evan,Finn,Gabriel,George,Harry,Henry,Hunter,Ian,Isaac,Jack,Jacob,"
    "James,Jason,John,Jordan,Joseph,Josh,Kevin,Leo,Liam,Logan,Lucas,Luke,Mason,Matt,Max,Michael,Nathan,Nick,Noah,"
    "Oliver,Owen,Paul,Ryan,Sam,Thomas,Tyler,Will,Zach";
constexpr std::string_view CHINESE_BOYS =
    "张伟,王伟,李伟,刘伟,张勇,李强,王磊,李军 ,刘洋,王勇,王军,张杰,张磊,王强,李杰,王涛,李明,王超,"
    "李勇,刘杰";
constexpr std::string_view JAPANESE_BOYS =
    "はると,そうた,ゆうと,はるき,りく,みなと,あおと,ゆいと,そうすけ,こうき,いつき";
constexpr std::string_view KOREAN_BOYS = "민준,서준,예준,도윤,시우,주원,하준,지호,준서,동현";
constexpr std::string_view NICKNAMES =
    "Baller,Bird,Blade,Boomer,Buzz,Champ,Chief,Dash,Duke,Flash,Ghost,Hawk,Jet,King,Maverick,Moose,Ninja,Rex,"
    "Rocket,Shadow,Spike,Tank,Viper,Wiz";
constexpr std::string_view GIRLS =
    "Abigail,Alice,Amelia,Amy,Anna,Aria,Ashley,Audrey,Ava,Bella,Brooke,Camila,Caroline,Charlotte,Chloe,Claire,"
    "Daisy,Eleanor,Eliza,Ella,Ellie,Emily,Emma,Eva,Faith,Freya,Grace,Hailey,Hannah,Harper,Hazel,Holly,Isla,Ivy,"
    "Jasmine,Jessica,Jordan,Julia,Kate,Laura,Layla,Leah,Lily,Lucy,Maya,Megan,Mia,Molly,Natalie,Nora,Olivia,Paige,"
    "Rachel,Rose,Ruby,Sarah,Sophie,Stella,Violet,Willow,Zoe";
constexpr std::string_view CHINESE_GIRLS =
    "王芳,李娜,张敏,李静,王静,张丽,王丽,张静,李敏,王敏,王艳,李娟,张艳,李霞,刘敏,李丽,刘芳,李秀英,"
    "王秀兰,王秀兰";
constexpr std::string_view JAPANESE_GIRLS = "はな,めい,ひまり,あかり,ゆい,みお,いちか,ひなた,さくら,えま,さな";
constexpr std::string_view KOREAN_GIRLS = "서연,서윤,지우,서현,민서,하은,하윤,지유,지민,윤서";
constexpr std::string_view MORE_NICKNAMES =
    "Blaze,Breeze,Bubbles,Cherry,Comet,Cookie,Dove,Echo,Ember,Frost,Gem,Honey,Jinx,Kitty,Luna,Nova,Pepper,Pixie,"
    "Raven,Sparkle,Star,Storm,Sunny,Venus,Manuel,Haruto";

// Starts at Boomer, so the three nicknames before it are left out. That name must stay in
// NICKNAMES: otherwise find gives npos and substr stops the build.
constexpr std::string_view RESTRICTED_NICKNAMES = NICKNAMES.substr(NICKNAMES.find("Boomer"));

std::vector<std::string> Join(std::initializer_list<std::string_view> groups) {
    std::vector<std::string> names;
    for (const std::string_view group : groups) {
        // UTF-8 never uses the comma byte inside a longer character, so the split cannot cut one
        // in two. Duplicates stay: Jordan is in two groups and is listed twice.
        for (const auto name : std::views::split(group, ',')) names.emplace_back(name.begin(), name.end());
    }
    return names;
}

struct Names {
    std::vector<std::string> m_nameList = Join({BOYS, CHINESE_BOYS, JAPANESE_BOYS, KOREAN_BOYS, NICKNAMES, GIRLS,
                                                CHINESE_GIRLS, JAPANESE_GIRLS, KOREAN_GIRLS, MORE_NICKNAMES});
    // Leaves out the Chinese, Japanese and Korean groups; a group added here must be in Latin
    // script.
    std::vector<std::string> m_nameListRestricted = Join({BOYS, RESTRICTED_NICKNAMES, GIRLS, MORE_NICKNAMES});
    /// One cursor serves both lists.
    size_t m_currentIndex = 0;
};
engine::PerRun<Names> s_names;

std::string Next(const std::vector<std::string>& list) {
    size_t& cursor = s_names->m_currentIndex;
    // The cursor can lie past the end of the shorter list after use of the longer one. At 120 in a
    // list of 100, this gives the first name and moves the cursor to 1.
    const size_t index = cursor < list.size() ? cursor : 0;
    cursor = (index + 1) % list.size();
    return list[index];
}

} // namespace

void RandomAINameManager::ShuffleList(int seed) {
    if (seed > 0) platform::Rng().Seed(seed);
    // Reorders the lists as they stand, so a repeated seed gives the same order only from the same
    // starting order. The cursor keeps its place.
    VXCore::ListExtensions::Shuffle(s_names->m_nameList);
    VXCore::ListExtensions::Shuffle(s_names->m_nameListRestricted);
}

std::string RandomAINameManager::GetRandomName() {
    return Next(s_names->m_nameList);
}

std::string RandomAINameManager::GetRandomNameRestricted() {
    return Next(s_names->m_nameListRestricted);
}
