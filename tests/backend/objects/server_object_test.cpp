/*
 * Tests how server objects move between JSON tables and C++ fields through the mappings that each
 * class registers. Piece and Sample cover the kinds of field and the uses of a key, and Parsed
 * turns JSON text into a filled object. GenerateHashTable then reads the fields back as a table,
 * whole or for upload, while SaveFields and RestoreFields make the round trip through a saved
 * file. The factory tests run on the engine fixture, because registrations last for one run; the
 * last test covers queries on store documents.
 */
#include "backend/documents/bank.h"
#include "backend/documents/gdpr_consent_record.h"
#include "backend/documents/inventory.h"
#include "backend/documents/product.h"
#include "backend/objects/server_object_factory.h"
#include "backend/objects/server_object_mappings.h"
#include "core/json/text.h"
#include "support/engine_test.h"

namespace {

using namespace VXServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Piece : ServerObjectBase {
    // The defaults differ from each other and from the values sent, so a test can tell a field
    // that was left alone from one that was set.
    int32_t a = 1;
    int32_t b = 2;

    void AddMappings(ServerObjectMappings& mappings) const override {
        mappings.Add({{"a", &Piece::a, KeyUse::Uploadable}, {"b", &Piece::b}});
    }
};

/// One field of every kind.
struct Sample : ServerObjectDocument {
    std::string text = "kept";
    int32_t narrow = 9;
    int64_t wide = 9;
    float real = 9;
    bool flag = false;
    json::Table raw;
    std::shared_ptr<Piece> part;
    std::vector<int32_t> numbers = {9};
    std::vector<Piece> parts;
    std::vector<std::vector<int64_t>> ranges;
    std::map<std::string, std::map<std::string, int32_t>> counts;
    double local = 0;

    bool KeepsResponseData() const override { return true; }
    void AddMappings(ServerObjectMappings& mappings) const override {
        // The base class registers first and so owns "object_id". The mapping of the same key to
        // text below comes too late and has no effect, which the test of lazy documents relies on.
        ServerObjectDocument::AddMappings(mappings);
        mappings.Add({
            {"object_id", &Sample::text},
            {"text", &Sample::text},
            {"narrow", &Sample::narrow},
            {"wide", &Sample::wide},
            {"real", &Sample::real},
            {"flag", &Sample::flag},
            {"raw", &Sample::raw},
            {"part", &Sample::part, KeyUse::Uploadable},
            {"numbers", &Sample::numbers},
            {"parts", &Sample::parts},
            {"ranges", &Sample::ranges},
            {"counts", &Sample::counts},
            {"local", &Sample::local, KeyUse::Local},
        });
    }
};

json::Table Table(std::string_view text) {
    return json::Read(text).value().TableOrEmpty();
}

// The true asks for the fields to be filled at once. With false, all but the identity waits until
// the object is used.
template <class T = Sample>
T Parsed(std::string_view text) {
    T object;
    object.ParseResponse(Table(text), true);
    return object;
}

TEST(ServerObject, ConvertsAValueOfTheWrongTypeOrKeepsTheField) {
    struct Case {
        const char* key;
        const char* sent;
        json::Value expected;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text may have spaces and
    // a plus sign, but must hold a whole number for a whole field. What does not fit leaves the
    // default: 2147483648 is one more than an int32_t holds, and 9.3E+18 lies above INT64_MAX.
    // Inside an array there is no old value to keep, so an element that cannot be converted
    // becomes 0.
    const Case cases[] = {
        {"narrow", "2.5", 2},
        {"narrow", "3.5", 4},
        {"narrow", R"(" +12 ")", 12},
        {"narrow", "-2147483648", INT32_MIN},
        {"narrow", R"("abc")", 9},
        {"narrow", R"("1.5")", 9},
        {"narrow", "2147483648", 9},
        {"narrow", "2147483648.0", 9},
        {"narrow", "true", 9},
        {"wide", R"("9223372036854775807")", INT64_MAX},
        {"wide", "9.3E+18", int64_t{9}},
        {"real", "3", 3.0f},
        {"real", R"("0.25")", 0.25f},
        {"real", R"("nan")", 9.0f},
        {"real", "1E+300", 9.0f},
        {"text", "7", "7"},
        {"text", "null", "kept"},
        {"text", "[1]", "kept"},
        {"flag", "1", false},
        {"flag", R"("true")", false},
        {"numbers", R"([1, 2.5, "3", {}])", json::List{1, 2, 3, 0}},
        {"numbers", "[]", json::List{9}},
        {"numbers", "4", json::List{9}},
    };
    for (const auto& [key, sent, expected] : cases) {
        const json::Table fields = Parsed(fmt::format(R"({{"{}":{}}})", key, sent)).GenerateHashTable(false);
        EXPECT_TRUE(fields.At(key) == expected) << key << " from " << sent << ": " << *json::Write(fields.At(key));
    }
}

TEST(ServerObject, ALaterTableMergesIntoRecordsAndDictionariesButReplacesArrays) {
    auto sample = Parsed(R"({"part":{"a":5}, "parts":[{}, {}], "counts":{"x":{"a":1, "b":2}}})");
    sample.ParseResponse(Table(R"({"part":{"b":6}, "parts":[null, {"a":7}, 3], "ranges":[[1, 2], [], 5],
                                   "counts":{"x":{"a":5, "b":"?", "c":null}}})"),
                         true);
    EXPECT_EQ(std::pair(sample.part->a, sample.part->b), std::pair(5, 6));
    // The two earlier elements are gone, and of the three new ones the null and the number make no
    // Piece.
    ASSERT_EQ(sample.parts.size(), 1u);
    EXPECT_EQ(sample.parts[0].a, 7);
    // An inner value that is no array still takes its place, as an empty list, so the positions of
    // the others hold.
    EXPECT_THAT(sample.ranges, ElementsAre(ElementsAre(1, 2), IsEmpty(), IsEmpty()));
    // "?" is no number, so b keeps its 2, and the null adds no entry for c.
    EXPECT_THAT(sample.counts["x"], ElementsAre(Pair("a", 5), Pair("b", 2)));
    // The answer kept beside the fields takes the later table in the same way.
    EXPECT_TRUE(*sample.ResponseData() == Table(R"({"part":{"a":5, "b":6}, "parts":[null, {"a":7}, 3],
                                                    "ranges":[[1, 2], [], 5], "counts":{"x":{"a":5, "b":"?"}}})"));

    // Through ParseResponseInternal an empty array empties the field, whereas through
    // ParseResponse, in the cases further up, it left the default in place.
    sample.ParseResponseInternal(Table(R"({"numbers":[]})"), true);
    EXPECT_THAT(sample.numbers, IsEmpty());
    // A value of the wrong type still creates the record, with its defaults, so the pointer is not
    // null here.
    EXPECT_EQ(Parsed(R"({"part":4})").part->b, 2);
}

TEST(ServerObject, ALazyDocumentKnowsOnlyItsIdentityUntilItIsUsed) {
    Sample sample;
    sample.ParseResponse(Table(R"({"object_id":"id", "updated_on":5, "narrow":1, "isTempObject":true})"), false);
    EXPECT_EQ(sample.GetObjectID(), "id");
    EXPECT_EQ(sample.updatedOn, 5);
    EXPECT_EQ(sample.narrow, 9);

    Sample clone;
    // Cloning counts as use: the copy has the narrow that was sent, though the source showed its
    // default just before.
    clone.Clone(sample);
    EXPECT_EQ(clone.narrow, 1);
    EXPECT_EQ(sample.text, "kept") << "the first registration of \"object_id\" wins";
    EXPECT_FALSE(sample.isTempObject) << "the back end cannot set a local field";
}

TEST(ServerObject, UploadsOnlyMarkedKeysAtEveryLevel) {
    // A key has to be marked at both levels. Sample marks part and Piece marks a alone, so b stays
    // out.
    EXPECT_EQ(json::Write(Parsed(R"({"part":{}})").GenerateHashTable(true)), R"({"part":{"a":1}})");

    constexpr auto ELEMENT = R"({"consent_id":"1.0", "status":"refused", "device_time":1700000000000})";
    auto record = Parsed<GDPRConsentRecord>(fmt::format(R"({{"consents":[{}]}})", ELEMENT));
    // The record marks nothing for upload, yet a single consent uploads all its keys, which is how
    // an agreement can be sent by itself.
    EXPECT_TRUE(record.GenerateHashTable(true).empty());
    EXPECT_EQ(json::Write(record.consents.at(0).GenerateHashTable(true)), ELEMENT);
}

TEST(ServerObject, SavedFieldsSurviveJsonTextExactly) {
    auto sample = Parsed(R"({"text":"", "real":0.1, "raw":{"k":[1]}, "parts":[{"b":3}], "ranges":[[], [4]]})");
    // A double cannot hold this number exactly, so it would come back changed if whole numbers
    // passed through one on the way.
    sample.wide = INT64_MAX - 1;
    // The default is a list with a 9 in it, so the emptiness itself has to be saved and restored.
    sample.numbers.clear();
    // The sum is not the double nearest to 0.3, so it survives only if enough digits are written.
    sample.local = 0.1 + 0.2;
    sample.isTempObject = true;

    Sample restored;
    restored.RestoreFields(Table(json::Write(sample.SaveFields()).value()));
    EXPECT_TRUE(restored.GenerateHashTable(false) == sample.GenerateHashTable(false));
    EXPECT_EQ(restored.part, nullptr);
    EXPECT_EQ(restored.local, sample.local);
    EXPECT_TRUE(restored.isTempObject);
}

TEST(ServerObject, OnlyALaterUpdateIsNewer) {
    const auto held = Parsed(R"({"updated_on":5})");
    // The comparison is strict: 6 replaces 5, but an equal number does not. With nothing held, an
    // object is newer even without a date.
    EXPECT_TRUE(Parsed(R"({"updated_on":6})").IsNewer(&held));
    EXPECT_FALSE(Parsed(R"({"updated_on":5})").IsNewer(&held));
    EXPECT_TRUE(Sample().IsNewer(nullptr));
}

using ServerObjectFactoryTest = EngineTest;

TEST_F(ServerObjectFactoryTest, TheFirstRegistrationOfANameOrAClassWinsForOneRun) {
    struct Derived : Sample {};
    ServerObjectFactory::RegisterType<Sample>("bank");
    ServerObjectFactory::RegisterType<Bank>("bank");
    // The new name is accepted, but the class keeps the type name of its first registration. An
    // object created as "sample" therefore says that it is a "bank".
    ServerObjectFactory::RegisterType<Sample>("sample");

    const auto document = ServerObjectFactory::CreateInstance("sample");
    document->Initialise("made-here");
    EXPECT_EQ(document->objectType, "bank");
    EXPECT_TRUE(document->isTempObject);
    EXPECT_NE(std::dynamic_pointer_cast<Sample>(ServerObjectFactory::CreateInstance("bank")), nullptr);
    EXPECT_EQ(ServerObjectFactory::CreateInstance("Bank"), nullptr);
    // The lookup goes by the exact class, so a subclass does not inherit its parent's name.
    EXPECT_FALSE(ServerObjectFactory::GetObjectType(typeid(Derived)));

    Restart();
    EXPECT_EQ(ServerObjectFactory::CreateInstance("bank"), nullptr);
}

TEST(StoreDocuments, QueriesCopeWithAbsentCostsEffectsAndBalances) {
    EXPECT_EQ(ProductExtensions::GetCost(Product()), -1);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(Product()), "");
    const auto product = Parsed<Product>(R"({"costs":[{"value":30, "related_code":"gem"}, {"value":1}],
                                             "side_effects":[{"related_code":"a"}, null, {"related_code":"b"}]})");
    // The first cost counts, for the value and the currency alike; the second, without a currency,
    // is not looked at.
    EXPECT_EQ(ProductExtensions::GetCost(product), 30);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(product), "gem");
    EXPECT_THAT(ProductExtensions::GetInventoryItemCodes(product), ElementsAre("a", "b"));

    const auto inventory = Parsed<Inventory>(R"({"balances":{"a":2}})");
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(inventory, "a"), 2);
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(inventory, "b"), 0);

    const auto currency = Parsed<Currency>(R"({"purchase_rules":[{"object_id":"rule", "quantity":3}]})");
    EXPECT_EQ(currency.purchaseRules.at(0).quantity, 3);
    // The rule's own object_id does not reach objectID, although quantity beside it is read.
    EXPECT_EQ(currency.purchaseRules.at(0).objectID, "");
}

} // namespace
