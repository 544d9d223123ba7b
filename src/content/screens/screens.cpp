/*
 * Files the builder of each screen in the catalogue and builds the two plain screens that need no
 * source of their own.
 */
#include "content/screens/screens.h"

#include "content/ui/widgets.h"
#include "game/screens/spare_screens.h"

namespace content {
namespace {

void BuildGameOverScreen(engine::Object& root) {
    auto& screen = root.Add<GameOverScreen>();
    PrimaryButton(Frame(root, "Results.Lost").m_panel, "CloseButton", "Generic.Ok")
        .OnPress(screen, &GameOverScreen::ResetGame);
}

void BuildLevelSelectScreen(engine::Object& root) {
    auto& screen = root.Add<LevelSelectScreen>();
    // At 4000 by 4000 the button has no visible edge: a tap anywhere beside other controls reaches
    // OnBlackClicked.
    BareButton(root, "CloseButton", {{4000, 4000}}).OnPress(screen, &LevelSelectScreen::OnBlackClicked);
}

} // namespace

void RegisterScreens(engine::Catalogue& templates) {
    using Id = GameScreenManager::ScreenID;
    // A new screen needs a row here. The catalogue key comes from GetScreenName, so the manager
    // and the catalogue agree on the names. The results screen is filed as LEVEL_COMPLETE.
    const std::pair<Id, engine::Template> screens[]{{Id::START_SCREEN, BuildStartScreen},
                                                    {Id::GAMEPLAY_SCREEN, BuildGameScreen},
                                                    {Id::LEVEL_COMPLETE, BuildResultsScreen},
                                                    {Id::GAME_OVER, BuildGameOverScreen},
                                                    {Id::LEVEL_SELECT, BuildLevelSelectScreen}};
    for (const auto& [id, build] : screens) templates.Add(std::string(GameScreenManager::GetScreenName(id)), build);
}

} // namespace content
