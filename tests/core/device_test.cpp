/*
 * Checks what the app reads from the device and what it asks of it, against a fake platform that
 * records calls. The settings tests query the device directly; the others start the whole game,
 * pause or quit it, and take the recorded calls by group. Taking calls also clears them, so each
 * check sees just what happened since the last one.
 */
#include "core/device/android_device_settings.h"
#include "core/device/app_delegate_loudspeaker.h"
#include "core/facade/vexlin.h"
#include "settings/game_settings.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

using namespace VXCore;
using platform::Call;
using testing::ElementsAre;
using testing::IsEmpty;

using DeviceSettingsTest = EngineTest;

TEST_F(DeviceSettingsTest, LanguageTagsBecomeOurLanguageCodes) {
    // A script wins over a region, so sr-Latn-RS loses its RS while pt-BR keeps its BR. Chinese
    // with no script given counts as simplified.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "fr"},      {"pt-BR", "pt_BR"},   {"sr-Latn-RS", "sr_Latn"},
        {"zh", "zh_Hans"}, {"zh-CN", "zh_Hans"}, {"zh-Hant-HK", "zh_Hant"},
        {"", ""}};
    for (const auto& [tag, code] : cases) {
        m_platform->m_device.m_language = tag;
        EXPECT_EQ(AndroidDeviceSettings().GetLanguageCode(), code);
    }
}

TEST_F(DeviceSettingsTest, KeyboardsAreNamedInTheirOwnLanguageAndReadOnce) {
    AndroidDeviceSettings settings;
    m_platform->m_device.m_keyboards = {"en_US", "", "de"};
    const std::vector<DeviceSettings::InstalledKeyboard> expected{{"en-US", "English"}, {"de", "Deutsch"}};
    EXPECT_EQ(settings.GetKeyboards(), expected);
    // The unplugged keyboards are still reported, since the first reading is kept. The blank entry
    // was dropped from it.
    m_platform->m_device.m_keyboards.clear();
    EXPECT_EQ(settings.GetKeyboards(), expected);
}

using DeviceTest = GameTest;

TEST_F(DeviceTest, RemindersExistOnlyWhileTheAppIsInTheBackground) {
    const Call cancelAll{"notifications", "cancel_all"};
    Start();
    EXPECT_THAT(TakeCalls("notifications"), ElementsAre(cancelAll));

    auto& reminders = Vexlin::GetGameSettings()->pushNotificationInfos;
    ASSERT_THAT(reminders, testing::Not(IsEmpty()));
    reminders.resize(1);
    // One millisecond short of an hour is scheduled as 3599 seconds, so the fraction is cut off
    // and not rounded.
    reminders[0].timeInMilliSeconds = 3'599'999;
    // A message with no translation does not stop the reminder, which goes out with the
    // placeholder text.
    reminders[0].message = "No.Such.Key";
    const std::string title = Vexlin::GetLocalisedText(reminders[0].title);
    EXPECT_NE(title, "-KEY NOT FOUND-");
    engine::World::Get().SetPaused(true);
    EXPECT_THAT(TakeCalls("notifications"),
                testing::Contains(Call{"notifications", "schedule", {"3599", title, "-KEY NOT FOUND-"}}));
    engine::World::Get().SetPaused(false);
    EXPECT_THAT(TakeCalls("notifications"), ElementsAre(cancelAll));
}

TEST_F(DeviceTest, TheStoragePermissionIsAskedForOnceAnInstall) {
    const auto refused = [] { platform::Get().m_device.m_hasStoragePermission = false; };
    Start();
    // A start with the permission already granted must not use up the one request: the next start,
    // refused, still asks, and the third does not.
    EXPECT_THAT(TakeCalls("permissions"), IsEmpty());
    Quit();
    Start(refused);
    EXPECT_THAT(TakeCalls("permissions"),
                ElementsAre(Call{"permissions", "request", {"android.permission.WRITE_EXTERNAL_STORAGE"}}));
    Quit();
    Start(refused);
    EXPECT_THAT(TakeCalls("permissions"), IsEmpty());
}

TEST_F(DeviceTest, AMemoryWarningIsRelayedOnce) {
    Start();
    engine::World::Get().m_lowMemory.Raise();
    EXPECT_THAT(TakeCalls("memory"), testing::SizeIs(1));
}

} // namespace
