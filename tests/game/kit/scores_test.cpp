/*
 * Checks experience, scores, rankings, resources and a list of names, through their managers and
 * the widgets that show them. The widget tests fill a component before it comes alive, change a
 * value through its manager, run frames where the display follows over time, and read the
 * resulting text or fill. Where a value has to last, the world is ended and begun again, with the
 * stored preferences as the link between the two runs.
 */
#include "game/kit/experience/experience.h"
#include "game/kit/experience/experience_widget.h"
#include "game/kit/scores/random_ai_name_manager.h"
#include "game/kit/scores/ranking_widgets.h"
#include "game/kit/scores/resources.h"
#include "game/kit/scores/score_manager.h"
#include "game/kit/scores/score_widget.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace VXGameplay;
using testing::ElementsAre;

class Scores : public EngineTest {
protected:
    // Managers and widgets belong to the world that ends here, so fetch or build them again
    // afterwards.
    void QuitAndRestart() {
        m_world->Quit();
        Restart();
    }

    static ui::Text& AddText() { return CreateObject("Text").Add<ui::Text>(); }

    /// A T whose fields `set` fills before it is created.
    template <class T>
    static T& Make(const std::function<void(T&)>& set) {
        return *Instantiate([&](Object& root) { set(root.Add<T>()); }).template Get<T>();
    }

    static ExperienceManager& AddExperience(bool accumulative) {
        return Make<ExperienceManager>([&](auto& manager) {
            manager.m_saveBetweenBoots = true;
            auto& experience = manager.Owner().template Add<Experience>();
            // Each entry pairs the XP bound of a level with the reward for entering it: passing
            // 100 leads to the second entry and pays its 5.
            experience.m_xpData = {{{100, 0}, {250, 5}, {500, 9}}};
            experience.m_accumulativeXP = accumulative;
        });
    }

    static void BuildCell(Object& root) {
        auto& cell = root.Add<RankingCell>();
        cell.m_icon = cell.m_background = root.Add<ui::Image>();
        for (auto* text : {&cell.m_positionText, &cell.m_nameText, &cell.m_pointsText}) *text = root.Add<ui::Text>();
    }

    static std::string Read(const RankingCell& cell) {
        return cell.m_positionText->m_text + " " + cell.m_nameText->m_text + " " + cell.m_pointsText->m_text;
    }
};

TEST_F(Scores, ExperienceGainsOneLevelACallAndStopsAtTheLast) {
    ExperienceManager& manager = AddExperience(true);
    const auto& widget = Make<ExperienceWidget>([](auto& made) {
        made.m_levelText = AddText();
        made.m_progressImage = made.Owner().template Add<ui::Image>();
        made.m_prefix = "Level";
    });
    std::vector<int> rewards;
    const auto listening = ExperienceManager::LevelUp.Listen([&](int, int reward) { rewards.push_back(reward); });

    manager.GiveXP(90);
    Frames(6);
    EXPECT_THAT(widget.m_progressImage->m_fillAmount, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
    // The total of 110 passes 100, and the bar jumps to (110 - 100) / (250 - 100) without a frame
    // being run.
    manager.GiveXP(20);
    EXPECT_FLOAT_EQ(widget.m_progressImage->m_fillAmount, 10.0f / 150);
    EXPECT_EQ(widget.m_levelText->m_text, "Level 2 ");
    manager.GiveXP(140);
    // The total is now 375, halfway from 250 to 500.
    manager.GiveXP(125);
    EXPECT_FLOAT_EQ(manager.CurrentXPNormalized(), 125.0f / 250);
    // Repeated huge gains must neither overflow the total nor pay a reward again once the last
    // level is full.
    for (int i = 0; i < 3; ++i) manager.GiveXP(INT32_MAX);
    EXPECT_THAT(rewards, ElementsAre(5, 9));
    EXPECT_EQ(manager.CurrentXPNormalized(), 1);

    // A stored level beyond the table has to come back as the last index, 2.
    platform::Prefs().SetInt("current_level", 99);
    QuitAndRestart();
    EXPECT_EQ(AddExperience(true).Level(), 2);
}

TEST_F(Scores, ExperienceCanCountFromEachLevelsStart) {
    // Counting starts afresh at 100, which leaves 10 of the next level's 250; the accumulative
    // count would give 10 / 150.
    AddExperience(false).GiveXP(110);
    QuitAndRestart();
    EXPECT_FLOAT_EQ(AddExperience(false).CurrentXPNormalized(), 10.0f / 250);
}

TEST_F(Scores, ABestScoreIsMarkedAndSurvivesARestart) {
    const auto endRun = [&](int score) {
        ScoreManager::Instance()->AddScore(score);
        const auto& widget = Make<ScoreWidget>([](auto& made) {
            made.m_where = ScoreWidget::TYPE::GAMEOVER;
            made.m_score = AddText();
            made.m_bestTag = CreateObject("Record");
            made.m_dailyBestTag = CreateObject("Today");
        });
        Frames();
        widget.Owner().Destroy();
        return widget.m_score->m_text + (widget.m_bestTag->IsActive() ? " record" : "") +
               (widget.m_dailyBestTag->IsActive() ? " today" : "");
    };
    // A record has to beat the old best: the second 10 merely equals it and earns no tag. After
    // the restart 4 falls short of the stored 10 but still counts as today's best.
    EXPECT_EQ(endRun(10), "10 record");
    EXPECT_EQ(endRun(10), "10");
    QuitAndRestart();
    // The placement name is part of the stored key, so renaming the placement would orphan the
    // saved best.
    EXPECT_EQ(platform::Prefs().GetInt("bestScoreDetaulf"), 10);
    EXPECT_EQ(endRun(4), "4 today");
    ScoreManager::Instance()->ChangePlacement("Arena");
    EXPECT_EQ(ScoreManager::Instance()->BestScore(), 0);
    EXPECT_EQ(ScoreManager::Instance()->GetBestScore("Detaulf"), 10);
}

TEST_F(Scores, TheRankingSortsOnceAFrameAndKeepsTheLocalPlayerInView) {
    const auto& live = Make<RealTimeRankingWidget>([](auto& made) {
        for (int row = 0; row < 2; ++row) made.m_elements.push_back(Instantiate(BuildCell).Get<RankingCell>());
        made.m_extraElement = Instantiate(BuildCell).Get<RankingCell>();
    });
    int sorts = 0;
    const auto listening = Ranking::RankingChanged.Listen([&] { ++sorts; });
    std::vector<RankedPlayer*> players;
    for (const auto& [name, local, points] :
         {std::tuple{"amy", false, 5}, {"Zed", false, 5}, {"Me", true, 1}, {"Twin", true, 1}, {"Zz", false, 1}}) {
        players.push_back(&CreateObject(name).Add<RankedPlayer>());
        players.back()->Init(name, local);
        players.back()->AddPoints(points);
    }
    // All the changes above must end in one sort, and the second frame, with nothing new, adds
    // none.
    Frames(2);
    EXPECT_EQ(sorts, 1);
    // Zed leads amy on equal points. Me stands fourth, outside the two rows, so the extra row
    // shows it with its true position.
    EXPECT_EQ(Read(*live.m_elements[0]), "1 Zed 5pts");
    EXPECT_EQ(Read(*live.m_extraElement), "4 Me 1pts");
    // Two local players on equal points still need opposite answers when swapped, or the sort
    // would have no consistent order.
    EXPECT_EQ(Ranking::Compare(*players[2], *players[3]), -Ranking::Compare(*players[3], *players[2]));

    players[1]->Owner().Destroy();
    players[2]->SetPoints(5);
    Frames();
    EXPECT_FALSE(live.m_extraElement->Owner().IsActive());
    const auto& list = Make<RankingWidget>([](auto& made) {
        made.m_cellModel = BuildCell;
        made.m_layout = made.Owner().template Add<ui::LayoutGroup>();
    });
    Frames();
    ASSERT_EQ(list.Owner().Children().size(), 4);
    EXPECT_EQ(Read(*list.Owner().GetInChildren<RankingCell>()), "1 Me 5pts");
}

TEST_F(Scores, AResourceCountsUpOnScreenAndSurvivesARestart) {
    ResourcesManager& resources = *ResourcesManager::Instance();
    resources.RegisterResource("gems");
    resources.Add("gems", 100);
    const auto& widget = Make<ResourcesWidget>([](auto& made) {
        made.m_currentValue = AddText();
        made.m_resource = "gems";
    });
    resources.Add("gems", 1000);
    // The display is still counting: 437 of the 1,000 new gems after four frames.
    Frames(4);
    EXPECT_EQ(widget.m_currentValue->m_text, "537");
    RunFor(2);
    EXPECT_EQ(widget.m_currentValue->m_text, "1,100");
    // A refused purchase takes nothing, so the 1,100 still cover 1,000 and leave 100 to be saved.
    EXPECT_FALSE(resources.Purchase("gems", 1101));
    EXPECT_TRUE(resources.Purchase("gems", 1000));
    EXPECT_THROW(resources.Add("pearls", 1), std::out_of_range);

    QuitAndRestart();
    ResourcesManager::Instance()->RegisterResource("gems");
    EXPECT_EQ(ResourcesManager::Instance()->GetResource("gems"), 100);
}

TEST_F(Scores, NamesComeInOrderFromOneCursor) {
    EXPECT_EQ(RandomAINameManager::GetRandomName(), "Aiden");
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), "Alex");
    // Two names were taken above, so these 252 calls bring the cursor to index 254. Adding or
    // removing a call shifts what the later checks see.
    for (int i = 2; i < 254; ++i) RandomAINameManager::GetRandomName();
    EXPECT_EQ(RandomAINameManager::GetRandomName(), "Haruto");
    for (int i = 0; i < 170; ++i) RandomAINameManager::GetRandomName();
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), "Aiden");
    for (int i = 1; i < 170; ++i) RandomAINameManager::GetRandomNameRestricted();
    RandomAINameManager::ShuffleList(3);
    EXPECT_NE(RandomAINameManager::GetRandomName(), "Aiden");
}

} // namespace
