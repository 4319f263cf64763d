/*
 * Pins down the order of component callbacks and the arithmetic of object transforms. Probe writes
 * each lifecycle callback to a shared trace, and tests step frames, then compare the text, so a
 * changed order fails as well as a missing call. Objects come from scene builders or Instantiate,
 * both of which run BuildProbe before the component is created. The last two tests use no probes
 * and check layout, reparenting and zero scale through positions and rects.
 */
#include "engine/object/scene.h"
#include "support/engine_test.h"

namespace kio {
namespace {

std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

class Probe : public Component {
public:
    // BuildProbe sets the label after Add returns, so an OnCreate that ran too early would show up
    // as "unset.create".
    std::string label = "unset";
    Action onDestroy;

private:
    void Note(const char* what) const { trace += label + "." + what + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
};

Ref<Probe> BuildProbe(Object& parent, const std::string& label) {
    auto probe = parent.AddChild(label).Add<Probe>();
    probe->label = label;
    return probe;
}

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_NEAR(Distance(actual, expected), 0, 1e-3); }

class Objects : public EngineTest {};

TEST_F(Objects, SceneLoadCreatesAllBeforeAnyStartsAndSparesSurvivors) {
    Scenes::Define(0, {"First", [](Object& root) { BuildProbe(root, "a"), BuildProbe(root, "b"); }});
    // The single preload step takes a frame of its own, so progress is 0.5 after one step and the
    // scene is swapped in the next.
    Scenes::Define(1, {"Second", [](Object&) {}, {[] { trace += "preload "; }}});
    Scenes::OnLoaded().Add(kForever, [] { trace += "loaded "; });

    Scenes::Load(0);
    StepFrame();
    EXPECT_EQ(TakeTrace(),
              "a.create a.enable b.create b.enable loaded a.start b.start a.update b.update a.late b.late ");

    SceneRoot().Find("a")->KeepAcrossScenes();
    Scenes::Load(1);
    StepFrame();
    EXPECT_EQ(Scenes::progress(), 0.5f);
    TakeTrace();
    StepFrame();
    // The survivor is not created, enabled or started again, it just goes on updating.
    EXPECT_EQ(TakeTrace(), "b.disable b.destroy loaded a.update a.late ");

    QuitEngine();
    EXPECT_EQ(TakeTrace(), "a.pause a.quit a.disable a.destroy ");
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(Objects, InactiveParentHoldsBackCreationAndOwnFlagsAreKept) {
    Object& parent = SceneRoot().AddChild("Parent");
    parent.SetActive(false);
    const auto shown = Instantiate(BuildProbe, parent, "a");
    // Its own flag is off, so activating the parent later does not create it, and it gets no
    // destroy callback either.
    Instantiate(BuildProbe, parent, "never")->object().SetActive(false);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    StepFrame();
    // Toggling between frames calls disable and enable at once but does not repeat start.
    parent.SetActive(false);
    parent.SetActive(true);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.start a.update a.late a.disable a.enable a.update a.late ");

    parent.DestroyNow();
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy ");
    EXPECT_FALSE(shown);
}

TEST_F(Objects, DestructionMayBeDelayedPartialOrStartedFromItsOwnCallback) {
    const auto outer = Instantiate(BuildProbe, SceneRoot(), "outer");
    const auto inner = Instantiate(BuildProbe, outer->object(), "inner");
    const auto alone = Instantiate(BuildProbe, SceneRoot(), "alone");
    // Destroys a child that is already going down with its parent and adds a new one to the dying
    // object. Inner must still be destroyed just once, and Late must not survive.
    outer->onDestroy = [&] {
        inner->object().DestroyNow();
        outer->object().AddChild("Late");
    };
    outer->DestroyObject(0.5f);
    alone->DestroyComponent();

    StepFor(0.4);
    EXPECT_TRUE(outer && !alone);
    StepFor(0.1);
    EXPECT_THAT(trace, testing::EndsWith("outer.disable inner.disable outer.destroy inner.destroy "));
    // What remains is the object of "alone", which lost just its component.
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(Objects, LayoutFollowsTheParentAtOnce) {
    Object& panel = SceneRoot().AddChild("Panel", At(100, 0).Sized(400, 200).Pivoted(Edge::kBottomLeft));
    Object& body = panel.AddChild("Body", Fill({.left = 10, .top = 20, .right = 30, .bottom = 40}));
    Object& corner = body.AddChild("Corner", AtTopRight(5, 5));
    // The panel spans (100, 0) to (500, 200). Insets of 10 left and 40 below give (110, 40), and
    // 400 - 40 by 200 - 60 gives 360 by 140. The corner sits 5 inside the top right (470, 180).
    EXPECT_EQ(body.worldRect(), (Rect{110, 40, 360, 140}));
    EXPECT_EQ(corner.position(), Vec3(465, 175));

    panel.SetSize({800, 200});
    EXPECT_EQ(corner.position(), Vec3(865, 175));
    body.SetOffsetMin({0, 0});
    EXPECT_EQ(body.worldRect(), (Rect{100, 0, 770, 180}));
    corner.SetLocalPosition({0, 0});
    // Local position counts from the parent's centre, anchored position from its top right corner,
    // which is half of 770 by 180 away.
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-385, -90));
}

TEST_F(Objects, ReparentingKeepsTheWorldAndScaleZeroIsSafe) {
    Object& turned = SceneRoot().AddChild("Turned", At(10, 20).Sized(300));
    turned.SetLocalScale(2);
    turned.SetLocalRotation(90);
    Object& item = SceneRoot().AddChild("Item", AtTopLeft(0, 0).Sized(50));
    item.SetPosition({14, 20, -3});
    item.SetParent(turned);
    ExpectNear(item.position(), {14, 20, -3});
    // The world offset (4, 0) turned back by 90 degrees is (0, -4), and halved for the scale it is
    // (0, -2). Depth is not scaled.
    ExpectNear(item.localPosition(), {0, -2, -3});
    ExpectNear(item.worldRect().size(), {50, 50});
    // An object cannot become the child of its own descendant.
    EXPECT_THROW(turned.SetParent(item), CheckedError);

    turned.SetLocalScale(0);
    // A parent of scale zero has no inverse, so this move is dropped and the old local position
    // returns with the scale.
    item.SetPosition({500, 500, -3});
    ExpectNear(turned.ToLocal({7, 7}), {});
    turned.SetLocalScale(2);
    ExpectNear(item.position(), {14, 20, -3});
}

}  // namespace
}  // namespace kio
