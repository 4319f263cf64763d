/*
 * Builds the bar at the top of the level screen: one hidden stage track for each stage count from
 * one to three, a hidden time plate and a title. BuildBar supplies a track with its fill, its
 * nodes and the fill amounts at which stages end, and BuildStageBar hooks these up to the
 * component. The canvas group starts at alpha 0, so nothing is seen until it is faded in.
 */
#include "engine/audio/audio_source.h"
#include "engine/canvas/groups.h"
#include "gameplay/board/hud/stage_bar.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

constexpr int kMostStages = 3;

Gameplay_StageBar::Bar BuildBar(Object& parent, int stageCount) {
    // One stage gives a width of 310, two give 380 and three give 450.
    const float width = 240 + 70 * static_cast<float>(stageCount);
    Object& root = kit::Picture(parent, "Stages", "board/stage_track", At(-8, 62).Sized(width, 48))->object();
    root.SetActive(false);
    // The fill reaches a little past its end on the left, so that it is never narrower than its own rounding.
    Object& lane = root.AddChild("Lane", Fill({40, 10, 18, 10}));
    // The leading 0 makes barPoints one longer than reachedNodes: three stages give 0, 1/3, 2/3
    // and 1.
    Gameplay_StageBar::Bar bar{.root = root, .barPoints = {0}};
    bar.fill = kit::Picture(lane, "Fill", "board/stage_fill", Fill({-30, 0, 0, 0}).Pivoted(Edge::kLeft))->object();
    bar.fill->SetAnchoredX(-30);
    for (int stage = 1; stage <= stageCount; ++stage) {
        const float end = static_cast<float>(stage) / static_cast<float>(stageCount);
        bar.barPoints.push_back(end);
        // The anchor is the same fraction as the bar point, so with two stages the nodes sit at
        // the middle and at the right end of the lane.
        Object& node = kit::Picture(lane, "Node", "board/stage_node", At({end, 0.5f}, 0, 0))->object();
        bar.reachedNodes.push_back(kit::Picture(node, "Reached", "board/stage_node_done")->object());
    }
    return bar;
}

}  // namespace

Ref<Gameplay_StageBar> BuildStageBar(Object& parent) {
    Object& root = parent.AddChild("StageBar", AtTop(246));
    const auto view = root.Add<Gameplay_StageBar>();
    view->showTD = TweenDataFloat(1, 0.3f);
    view->hideTD = TweenDataFloat(0, 0.25f);
    view->warningColorChangeTD = TweenDataColor(Color::Hex(0xFF6B5E), 0.5f, Ease::InOutSine).StartingAt(kWhite);
    view->allItems = root.Add<CanvasGroup>();
    view->allItems->alpha = 0;
    view->tickAudioSource = root.Add<AudioSource>();
    view->tickAudioSource->clip = LoadClip("board/tick");

    // The filler at index 0 lets the loop's push_back put the bar for a count at that very index.
    view->stageBars.resize(1);
    for (int count = 1; count <= kMostStages; ++count) view->stageBars.push_back(BuildBar(root, count));

    view->timeBar = kit::Picture(root, "TimeBar", "board/plate", At(14, 0).Sized(236, 72))->object();
    view->timeBar->SetActive(false);
    kit::Picture(*view->timeBar, "Stopwatch", "board/stopwatch", AtLeft(8, 4).Sized(88));
    view->timeText = kit::Label(*view->timeBar, "Time", TextStyle::Number, At(20, 2).Sized(160, 62));
    view->levelText = kit::Resized(kit::Label(root, "Title", TextStyle::Title, At(0, 150).Sized(620, 116)), 80);
    return view;
}

}  // namespace kio
