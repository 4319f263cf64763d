/*
 * Builds a scrolling list and fills it with random records shown by two kinds of row. The builder
 * makes the view and gives the tester its settings and both prefabs; Start then creates the
 * optimizer for the chosen direction and hands it the records. A record's prefabIndex picks the
 * prefab, and with it the row class whose Init shows the record, so index and record type must
 * agree.
 */
#include "ui/dev/scroll_optimizer_tester.h"

#include "core/localization/strings.h"
#include "data/rules/general_rules.h"
#include "platform/random/random.h"
#include "platform/text/format.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"

namespace kio {
namespace {

/// A row with `valueField` on its left and the field `second` on its right.
template <class Row>
Prefab<ScrollRow> TestRow(const char* sprite, Ref<Text> Row::* second) {
    // The lambda keeps the bare sprite pointer, so the string must outlive the prefab, as a
    // literal does.
    return [=](Object& parent) {
        Object& root = kit::Row(parent, "Row", TopBand(ScrollOptimizerTester::kRowHeight), sprite);
        const auto row = root.Add<Row>();
        row->valueField = kit::Label(root, "Value", TextStyle::Heading, AtLeft(150, 6).Sized(200, 84));
        (*row).*second = kit::Label(root, "Second", TextStyle::Heading, AtRight(300, 6).Sized(500, 84));
        return row;
    };
}

}  // namespace

void ScrollOptimizerTester::Start() {
    // The direction is fixed here: changing isInverse later does not replace the optimizer.
    scrollOptimizer_ = isInverse ? std::make_unique<ScrollOptimizerInverse<TestData>>()
                                 : std::make_unique<ScrollOptimizer<TestData>>();
    ScrollOptimizer<TestData>::Records records;
    for (int i = 0; i < count; ++i) records.push_back(RandomRecord(i));
    // The order of this list gives prefabIndex its meaning: 0 is prefab, 1 is prefab2.
    scrollOptimizer_->Init(records, scroll, {prefab, prefab2}, layout);
}

std::shared_ptr<ScrollOptimizerTester::TestData> ScrollOptimizerTester::RandomRecord(int value) {
    const int kind = Random::Range(0, 2);
    std::shared_ptr<TestData> record = std::make_shared<TestData1>();
    if (kind == 1) {
        const auto& backgrounds = Rules::general.gameplayBgs();
        // The modulo starts over when value runs past the list: with 4 backgrounds, value 6 takes
        // the one at index 2. The list must not be empty.
        const int bg = backgrounds[static_cast<std::size_t>(value) % backgrounds.size()];
        auto named = std::make_shared<TestData2>();
        named->str = Strings::Get(Format("collection_bg_name{0}", bg));
        record = std::move(named);
    }
    record->value = value;
    record->prefabIndex = kind;
    // Both kinds of row are this tall: a record without its height would lie under the next one.
    record->height = kRowHeight;
    return record;
}

void ScrollOptimizedContentTest::Init(const ScrollOptimizerTester::TestData& data) {
    valueField->SetText(std::to_string(data.value));
    // Levels are shown counting from 1, so value 0 reads as level 1.
    Strings::SetText(valueField2, Strings::Format("level", data.value + 1));
}

void ScrollOptimizedContentTest1::Init(const ScrollOptimizerTester::TestData& data) {
    valueField->SetText(std::to_string(data.value));
    // Casting to a reference throws std::bad_cast for another record type, so prefabIndex 1 may go
    // only with TestData2.
    Strings::SetText(strField, dynamic_cast<const ScrollOptimizerTester::TestData2&>(data).str);
}

Ref<ScrollOptimizerTester> BuildScrollOptimizerTester(Object& parent, int count, bool isInverse) {
    using enum ScrollRectSimple::Anchor;
    const auto scroll = kit::ScrollView(parent, "List", Fill(), isInverse ? Top : Bottom);
    const auto tester = scroll->object().Add<ScrollOptimizerTester>();
    tester->scroll = scroll;
    tester->count = count;
    tester->isInverse = isInverse;
    tester->prefab = TestRow("ui/row", &ScrollOptimizedContentTest::valueField2);
    tester->prefab2 = TestRow("ui/row_blue", &ScrollOptimizedContentTest1::strField);
    return tester;
}

}  // namespace kio
