/*
 * Checks the small helpers: hashing, encoding, version comparison, text formatting, shuffling, the
 * vendor id and waiting for worker threads. The first tests need no engine, while those on
 * UtilsTest use its world, platform and save system.
 */
#include <latch>

#include "core/behaviour/routine_runner.h"
#include "core/facade/keystone.h"
#include "core/utils/application.h"
#include "core/utils/compression.h"
#include "core/utils/crypto.h"
#include "core/utils/list_extensions.h"
#include "core/utils/text_format.h"
#include "core/utils/vendor_id.h"
#include "core/utils/wait_for_threaded_task.h"
#include "support/engine_test.h"

namespace {

using namespace VXCore;

TEST(Crypto, MatchesThePublishedVectorsAndHashesAsAscii) {
    EXPECT_EQ(Encryption::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(Crypto::GetHMAC("", ""), "thNnmggU2ex3L5XXeMNfxf8Wl8STcVZTxscSFEKSxa0=");
    // Every character outside ASCII is hashed as a single question mark, however many bytes it
    // takes in UTF-8. Different texts can therefore share a hash.
    EXPECT_EQ(Encryption::CalculateMD5Hash("ação €"), Encryption::CalculateMD5Hash("a??o ?"));
    EXPECT_EQ(Crypto::GetHMAC("é", "ü"), Crypto::GetHMAC("?", "?"));
}

TEST(Encoding, Base64AndGZipRoundTripAndRefuseBadInput) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // These fail for a missing pad, too much padding, a character after the padding, padding at
    // the front, a foreign character and blanks.
    for (const char* bad : {"Zg", "Z===", "Zg=a", "=Zm8", "Zm!v", "    "})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;

    platform::Random random(1);
    // Random bytes hardly shrink, so the packed text is long enough to have a byte at 50,000 to
    // change below.
    std::string noise(100'000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
    std::string packed = Compression::GZip(noise);
    EXPECT_TRUE(Compression::GUnzip(packed) == noise);
    // The second argument limits the unpacked size, and one byte too few must give a failure, not
    // a shortened result.
    EXPECT_FALSE(Compression::GUnzip(packed, noise.size() - 1));
    packed[50'000] ^= 1;
    EXPECT_FALSE(Compression::GUnzip(packed));
}

TEST(Application, VersionsAreCutAndComparedByNumber) {
    // The argument is the number of version parts. Zero still gives one part, and parts beyond the
    // version are filled with zeros.
    EXPECT_EQ(Application::GetApplicationVersion(0), "1");
    EXPECT_EQ(Application::GetApplicationVersion(2), "1.1");
    EXPECT_EQ(Application::GetApplicationVersion(6), "1.1.0.1565.0.0");
    // Parts compare as numbers, so 1.10 comes after 1.9. A version that is a prefix of the other
    // precedes it, and equal ones do not precede each other.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.1.0.1565", "1.2.0.0", true}, {"1.2", "1.2", false}, {"1.10", "1.9", false}, {"1.2.9", "1.2", false},
        {"1.2", "1.2.1", true},          {"junk", "1.0", true}, {"1.0", "", false}};
    for (const auto& [version, other, precedes] : cases) {
        EXPECT_EQ(Application::PrecedesVersion(version, other), precedes) << version << " and " << other;
    }
}

TEST(FormatText, FillsNumberedPlacesAndSurvivesABadFormat) {
    const LogCapture log;
    // Inserted text is not scanned again, so the "{0}" passed as an argument appears as it is.
    EXPECT_EQ(FormatText("{1} of {0}, {1}%s", 5, "{0}"), "{0} of 5, {0}%s");
    EXPECT_EQ(FormatText("{{{0}}} {{0}}", 1.5f), "{1.5} {0}");
    EXPECT_EQ(log.Text(), "");
    // A place without an argument, a name and a lone brace are left as written, while the valid
    // {0} is still filled and the problem is logged.
    EXPECT_EQ(FormatText("{2} {x} {0} {", 5), "{2} {x} 5 {");
    EXPECT_TRUE(log.Contains("placeholder"));
}

using UtilsTest = EngineTest;

TEST_F(UtilsTest, AShuffleIsAlwaysOneCycle) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string letters = "abc";
        ListExtensions::Shuffle(letters);
        seen.insert(letters);
    }
    // Every letter must leave its place, and of the six orders of "abc" only these two do that.
    // Fifty rounds make it very unlikely to miss one of them.
    EXPECT_THAT(seen, testing::ElementsAre("bca", "cab"));
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>()), 0);
}

TEST_F(UtilsTest, TheVendorIdIsMadeOnceAndKept) {
    m_platform->m_device.m_id = "abc";
    EXPECT_EQ(VendorID::get(), "900150983CD24FB0D6963F7D28E17F72");
    m_platform->m_device.m_id = "n/a";
    // This device id is not usable, so an id is made up. With no save manager registered it cannot
    // be kept, and each call gives another.
    EXPECT_NE(VendorID::get(), VendorID::get());

    SaveDataManager save;
    save.Initialise(nullptr);
    Keystone::Instance().InitialiseCoreKeystone({&save});
    const std::string id = VendorID::get();
    EXPECT_THAT(id, testing::MatchesRegex("com.fernlow.tarnwick:[0-9A-F]{32}"));
    EXPECT_EQ(VendorID::get(), id);
    // A stored empty text counts as an id and is returned, so no new one is made.
    save.SetString("vendor_id", {}, "");
    EXPECT_EQ(VendorID::get(), "");
}

// The work is taken by value so that it lives in the coroutine's frame while the thread runs. The
// result pointer must stay valid until the routine ends.
engine::Routine Work(engine::Action work, std::optional<bool>* failed) {
    const WaitForThreadedTask task(work);
    co_await task.Wait();
    *failed = task.Failed();
}

TEST_F(UtilsTest, AWorkerIsAwaitedCountedAndItsFailureSeen) {
    // The latch holds the first worker back, so the throwing one is sure to finish first and the
    // state in between can be checked.
    std::latch gate(1);
    std::optional<bool> slowFailed, throwerFailed;
    RoutineRunner::Instance()->Run(Work([&] { gate.wait(); }, &slowFailed));
    RoutineRunner::Instance()->Run(Work([] { throw std::runtime_error("broken"); }, &throwerFailed));
    EXPECT_TRUE(RunUntil([&] { return throwerFailed.has_value(); }));
    EXPECT_EQ(throwerFailed, true);
    // An unset result means the routine is still waiting, which differs from false, finished
    // without failure.
    EXPECT_EQ(slowFailed, std::nullopt);
    EXPECT_TRUE(m_platform->IsBusy());

    gate.count_down();
    EXPECT_TRUE(RunUntil([&] { return slowFailed.has_value(); }));
    EXPECT_EQ(slowFailed, false);
    EXPECT_FALSE(m_platform->IsBusy());
}

} // namespace
