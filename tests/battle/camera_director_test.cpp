/*
 * Checks when a timeline's clips call their numbered orders and when they stay silent. The fixture
 * fills a director with one-second timelines that share a handler and subscribes to that handler's
 * event, so the orders that get through land in one list. The tests start timelines through the
 * director, let the world run and compare that list.
 */
#include "battle/camera/camera_director.h"

#include "battle/camera/script_control.h"
#include "battle/camera/timeline_event_handler.h"
#include "battle/gameplay_events.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Director : public EngineTest {
protected:
    /// Every timeline lasts a second and calls orders 3 and 4 in close succession.
    engine::TimelinePlayer& MakeTimeline(TimelineEventHandler* handler) {
        auto& player = engine::CreateObject("Timeline").Add<engine::TimelinePlayer>();
        player.m_duration = 1;
        // The later clip is listed first, so 3 before 4 in the results shows an order by time, not
        // by place in the list.
        player.m_tracks = {ScriptControlTrack(handler, {{0.52f, 4}, {0.51f, 3}})};
        return player;
    }

    void SetUp() override {
        // Stops short of CASTLE_END, whose timeline comes from AddCastleEndDirector.
        for (int i = 0; i < CameraDirector::CASTLE_END; ++i)
            m_director.m_timelinePlayers.push_back(MakeTimeline(&m_handler));
        TimelineEventHandler::EventCalledFromTimeline.Subscribe(m_handler,
                                                                [this](int order) { m_orders.push_back(order); });
    }

    CameraDirector& m_director = engine::CreateObject("Director").Add<CameraDirector>();
    // Initialised through m_director, so it has to be declared after it.
    TimelineEventHandler& m_handler = m_director.Owner().Add<TimelineEventHandler>();
    std::vector<int> m_orders;
};

TEST_F(Director, ClipsActOnceAPlayAndInOrderAtAnyFrameRate) {
    bool ended = false;
    EXPECT_EQ(m_director.PlayTimeLine(CameraDirector::TRANSITION_TO_IDLE, 0, [&] { ended = true; }), 1);
    RunFor(0.9);
    EXPECT_FALSE(ended);
    RunFor(0.2);
    EXPECT_TRUE(ended);

    m_director.PlayTimeLine(CameraDirector::TRANSITION_TO_IDLE);
    engine::Time().m_scale = 4;
    // A frame covers 0.4 scaled seconds, so the clips at 0.51 and 0.52 fall into the same step,
    // such as the one from 0.4 to 0.8.
    for (int frame = 0; frame < 5; ++frame) m_world->Frame(0.1);
    EXPECT_THAT(m_orders, ElementsAre(3, 4, 3, 4));
}

TEST_F(Director, ClipsThatAreJumpedOverOrUnboundDoNothing) {
    m_director.m_timelinePlayers[CameraDirector::ZOOM_TIMELINE] = MakeTimeline(nullptr);
    m_director.PlayTimeLine(CameraDirector::ZOOM_TIMELINE);
    m_director.PlayTimeLine(CameraDirector::TRANSITION_TO_IDLE, CameraDirector::AT_END);
    RunFor(2);
    EXPECT_THAT(m_orders, IsEmpty());
}

TEST_F(Director, TheLatestCastlesTimelineSurvivesAStopOfAll) {
    m_director.AddCastleEndDirector(MakeTimeline(nullptr));
    m_director.AddCastleEndDirector(MakeTimeline(&m_handler));
    m_director.PlayTimeLine(CameraDirector::CASTLE_END);
    m_director.PlayTimeLine(CameraDirector::TRANSITION_TO_BATTLE);
    // The castle's and the battle's timelines would each add 3 and 4 if they ran through, so a
    // single pair means that just one of them did.
    GameplayEvents::SendLevelCompleteEvent();
    RunFor(2);
    EXPECT_THAT(m_orders, ElementsAre(3, 4));
}

} // namespace
