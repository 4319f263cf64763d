/*
 * Draws a team's emblem from a shared table and runs the grid popup in which a player picks one.
 * The grid is built from the same table that the renderer reads, so the index a button answers
 * with can go straight back into Init. The popup answers through a promise, which a grid button or
 * the close button resolves.
 */
#include "social/teams/team_emblem.h"

#include "core/designer/sprite_tables.h"
#include "engine/canvas/image.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

constexpr Vec2 kEmblemSize{200, 200};
constexpr int kColumns = 4;
constexpr Vec2 kCellPitch{200, 214};

}  // namespace

TeamEmblemRenderer& TeamEmblemRenderer::Init(int index) {
    const int count = emblemCount();
    if (count == 0) return Init();
    // With 12 entries, -1 and 12 both become 0. The field keeps this corrected index, not the one
    // passed in.
    emblem = index >= 0 && index < count ? index : 0;
    const TeamEmblemDataSO::TeamEmblemData& entry = emblemData->emblems[emblem];
    // Init() without an index switches both pictures off, so a renderer cleared earlier would stay
    // blank without these two lines.
    bgRenderer->SetEnabled(true);
    emblemRenderer->SetEnabled(true);
    bgRenderer->SetColor(entry.bgColor);
    emblemRenderer->SetSprite(entry.emblem);
    emblemRenderer->SetColor(entry.emblemColor);
    return *this;
}

// The stored index stays as it was; only the pictures go.
TeamEmblemRenderer& TeamEmblemRenderer::Init() {
    bgRenderer->SetEnabled(false);
    emblemRenderer->SetEnabled(false);
    return *this;
}

int TeamEmblemRenderer::emblemCount() const { return emblemData ? static_cast<int>(emblemData->emblems.size()) : 0; }

Ref<TeamEmblemRenderer> BuildTeamEmblem(Object& parent, std::string name, Placement placement) {
    Object& root = parent.AddChild(std::move(name), placement.OrSized(kEmblemSize));
    const auto view = root.Add<TeamEmblemRenderer>();
    view->emblemData = &TeamEmblemDataSO::Get();
    view->bgRenderer = kit::Picture(root, "Background", "teams/shield", Fill());
    view->bgRenderer->SetPreserveAspect(true);
    view->emblemRenderer = kit::Picture(root, "Emblem", "teams/lotus", Fill({36, 30, 36, 46}));
    view->emblemRenderer->SetPreserveAspect(true);
    view->Init(0);
    return view;
}

Task<std::optional<int>> Teams_ChooseEmblemPopup::Open() {
    promise_ = Promise<std::optional<int>>(this);
    const auto answer = promise_.task();
    popup->Open();
    for (int i = 0; i < std::ssize(emblemButtons); ++i) {
        // The index is captured by value, as the loop has moved on by the time of a click.
        emblemButtons[i]->onClick.Add(this, [this, i] {
            promise_.Resolve(std::optional<int>(i));
            popup->Close();
        });
    }
    popup->OnClosedViaCloseButton.Add(this, [this] { promise_.Resolve(std::optional<int>()); });
    return answer;
}

Ref<Teams_ChooseEmblemPopup> BuildChooseEmblemPopup(Object& parent) {
    const int count = static_cast<int>(TeamEmblemDataSO::Get().emblems.size());
    // Rounds up, so that a part-filled row counts: 9 emblems give (9 + 3) / 4 = 3 rows, 8 give 2.
    const int rows = (count + kColumns - 1) / kColumns;
    const auto dialog = kit::Dialog(parent, "Teams_ChooseEmblemPopup",
                                    {.titleKey = "team_choose_emblem", .height = 300 + rows * kCellPitch.y});
    const auto view = dialog.root->Add<Teams_ChooseEmblemPopup>();
    view->popup = dialog.popup;
    Object& grid =
        kit::Inset(*dialog.body, "Emblems", Centered().Sized(kColumns * kCellPitch.x + 24, rows * kCellPitch.y + 24));
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // Centres the rows on the middle of the grid: 3 rows sit at 214, 0 and -214, the first on
        // top.
        const Placement cell =
            InRow(i % kColumns, kColumns, kCellPitch.x, (static_cast<float>(rows - 1) / 2 - row) * kCellPitch.y);
        Object& slot = kit::Slot(grid, "Emblem" + std::to_string(i), cell.Sized(190, 200));
        BuildTeamEmblem(slot, "Emblem", Centered().Sized(160))->Init(i);
        view->emblemButtons.push_back(kit::MakeButton(slot));
    }
    return view;
}

}  // namespace kio
