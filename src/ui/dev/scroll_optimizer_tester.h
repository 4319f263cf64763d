#pragma once

#include <memory>
#include <string>

#include "ui/scroll/scroll_optimizer.h"

namespace kio {

class Text;

/// A bench for the virtualised list: a random mix of two kinds of row, one with a level and one with the name of a
/// background.
class ScrollOptimizerTester : public Component {
public:
    struct TestData : ScrollOptimizedDataBase {
        int value = 0;
    };
    struct TestData1 : TestData {
        float value2 = 3;
    };
    struct TestData2 : TestData {
        std::string str;
    };

    class ScrollOptimizedContentTestBase : public ScrollOptimizedContent<TestData> {
    public:
        Ref<Text> valueField;
    };

    static constexpr float kRowHeight = 162;

    ScrollLayout layout;
    int count = 3;
    bool isInverse = true;
    Ref<ScrollRectSimple> scroll;
    /// The rows of `TestData1` and of `TestData2`.
    Prefab<ScrollRow> prefab;
    Prefab<ScrollRow> prefab2;

    void AddItem(int value) { scrollOptimizer_->AddItem(RandomRecord(value)); }
    void RemoveItem(int index) { scrollOptimizer_->RemoveItem(index); }
    int itemCount() const { return scrollOptimizer_->count(); }

    void Start() override;

private:
    static std::shared_ptr<TestData> RandomRecord(int value);

    std::unique_ptr<ScrollOptimizer<TestData>> scrollOptimizer_;
};

class ScrollOptimizedContentTest : public ScrollOptimizerTester::ScrollOptimizedContentTestBase {
public:
    Ref<Text> valueField2;

    void Init(const ScrollOptimizerTester::TestData& data) override;
};

class ScrollOptimizedContentTest1 : public ScrollOptimizerTester::ScrollOptimizedContentTestBase {
public:
    Ref<Text> strField;

    void Init(const ScrollOptimizerTester::TestData& data) override;
};

/// The bench with its view and rows, filling `parent`.
Ref<ScrollOptimizerTester> BuildScrollOptimizerTester(Object& parent, int count, bool isInverse);

}  // namespace kio
