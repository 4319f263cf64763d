#include "app/debug/debug_layer.h"
#include "app/debug/test_tools.h"
#include "core/debug/debug_options.h"
#include "core/debug/gizmos.h"
#include "support/services_test.h"

namespace kio {
namespace {

using DebugTest = ServicesTest;

template <char Name>
struct Page : DebugOptionsContainerBaseGeneric<Page<Name>> {
    Page() { this->options = {{std::string(1, Name), [] {}}}; }
};

TEST_F(DebugTest, ThePanelShowsOnePageAtATime) {
    const auto layer = Instantiate(BuildDebugLayer, PersistentRoot());
    StepFrame();
    EXPECT_FALSE(layer->panel->activeSelf());

    Page<'A'>::Open();
    const auto button = layer->page->Find("A");
    Page<'A'>::Open();
    StepFrame();
    EXPECT_TRUE(button && button->activeInHierarchy());

    Page<'B'>::Open();
    StepFrame();
    EXPECT_FALSE(button);
    EXPECT_FALSE(Page<'A'>::instance().isOpen());
    EXPECT_TRUE(layer->page->Find("B"));

    DebugOptionsContainerBase::Close();
    EXPECT_FALSE(layer->panel->activeSelf());
}

TEST_F(DebugTest, GuideShapesFollowTheirDrawers) {
    const auto gizmos = Spawn<Gizmos>();
    const auto marker = Spawn<ShowTransformPosition>();
    marker->object().SetPosition({2, 3});
    StepFrame();
    EXPECT_LT(Distance(gizmos->bounds().center(), {2, 3}), 1e-4);
    marker->SetEnabled(false);
    StepFrame();
    EXPECT_TRUE(gizmos->mesh().vertices.empty());
}

TEST_F(DebugTest, SizeTexts) {
    EXPECT_EQ(TestButton::SizeSuffix(999, 1), "999.0 bytes");
    EXPECT_EQ(TestButton::SizeSuffix(1000, 1), "1.0 KB");
    EXPECT_EQ(TestButton::SizeSuffix(2'000'000, 1), "1.9 MB");
    EXPECT_EQ(TestButton::SizeSuffix(-2048, 0), "-2 KB");
}

}  // namespace
}  // namespace kio
