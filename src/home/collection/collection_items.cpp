/*
 * Builds the cells of the collection's grids and keeps them in step with the player's record. A
 * builder makes the objects and sets the index and sprite table, then `Start` paints the cell from
 * `User::cur()`. Background cells also listen for a change of the selection, which a tap makes
 * once the picture has been downloaded; tile cells take no taps and only show whether they are
 * unlocked.
 */
#include "home/collection/collection_items.h"

#include "core/designer/sprite_tables.h"
#include "core/localization/strings.h"
#include "core/remote_assets/gameplay_bg_addressables_manager.h"
#include "core/services/services.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "home/rewards/visuals/reward_looks.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

/// The picture number of a background, or nothing for one that the table lacks.
std::optional<int> PictureOf(int bgIndex) {
    const std::vector<int>& pictures = Rules::general.gameplayBgs();
    // Both ends are checked, so an index off the table is no error: with 8 entries, 0 to 7 pass,
    // while -1 and 8 give nothing.
    if (bgIndex < 0 || bgIndex >= std::ssize(pictures)) return std::nullopt;
    return pictures[bgIndex];
}

}  // namespace

// The last unlocked index is itself open: at 3, cells 0 to 3 are unlocked and 4 is locked.
bool Collection_Bg::IsLocked() const { return User::cur().lastUnlockedBg < bgIndex; }

bool Collection_Bg::IsSelected() const { return User::cur().SelectedBg() == bgIndex; }

void Collection_Bg::Start() {
    UpdateVisual();
    User::cur().OnSelectedBgChanged.Add(this, &Collection_Bg::SetSelection);
    SetSelection();
    button->onClick.Add(this, &Collection_Bg::OnClick);
}

void Collection_Bg::OnDestroy() { User::cur().OnSelectedBgChanged.Remove(this, &Collection_Bg::SetSelection); }

void Collection_Bg::UpdateVisual() {
    // The table's number picks the sprite, not the index: if entry 2 holds 7, cell 2 shows sprite
    // 7. An index off the table is passed on as -1.
    ShowSpriteAt(*bg, *miniBgSprites, PictureOf(bgIndex).value_or(-1));
    // The selection event doesn't lead here, so a background unlocked later shows its picture only
    // after another call.
    bg->object().SetActive(!IsLocked());
    bgLocked->SetActive(IsLocked());
}

void Collection_Bg::SetSelection() {
    selectedOutline->SetActive(IsSelected());
    selectedBacking->SetActive(IsSelected());
}

Task<> Collection_Bg::OnClick() {
    const std::optional<int> picture = PictureOf(bgIndex);
    if (IsLocked() || IsSelected() || !picture) co_return;
    bool downloaded = false;
    {
        // The inner block ends the icon's life before the outcome is handled, so the popup doesn't
        // open under it.
        const LoadingIcon loading(0.5f);
        downloaded = co_await GameplayBgAddressablesManager::DownloadBg("bg" + std::to_string(*picture));
    }
    if (downloaded) {
        User::cur().SetSelectedBg(bgIndex);
        co_return;
    }
    // `OnClick` itself is the callback, so a new try passes the lock, selection and picture checks
    // again.
    Services::popupManager->ShowNoInternetPopup(Bind(this, &Collection_Bg::OnClick), {}, true,
                                                Strings::Get("background_no_internet_text"));
}

bool Collection_Tile::IsUnlocked() const { return User::cur().lastUnlockedTile >= tileIndex; }

void Collection_Tile::UpdateVisual() {
    ShowSpriteAt(*tileRenderer, *tiles, tileIndex);
    tileRenderer->object().SetActive(IsUnlocked());
    block->SetActive(IsUnlocked());
    lockIcon->SetActive(!IsUnlocked());
}

Ref<Collection_Bg> BuildCollectionBg(Object& parent, int bgIndex) {
    Object& root = kit::Slot(parent, "Background" + std::to_string(bgIndex), Centered().Sized(kBgSize.x, kBgSize.y));
    const auto item = root.Add<Collection_Bg>();
    item->bgIndex = bgIndex;
    item->miniBgSprites = &SpriteArraySO::Get("small_backgrounds");
    // A gold slot in place of the ivory one, round the picture.
    item->selectedBacking = kit::Slot(root, "Selected", Fill(), "ui/slot_selected");
    item->bg = kit::Picture(root, "Picture", "bg_thumbs/bg0", At(0, 4));
    item->bg->object().SetLocalScale(0.88f);
    Object& locked = kit::Slot(root, "Locked", Fill(), "ui/slot_locked");
    kit::Picture(locked, "Lock", "ui/lock", Centered().Sized(120));
    item->bgLocked = locked;
    item->selectedOutline = kit::Picture(root, "Tick", "ui/tick", AtTopRight(12, 12).Sized(92))->object();
    item->button = kit::MakeButton(root);
    return item;
}

Ref<Collection_Tile> BuildCollectionTile(Object& parent, int tileIndex) {
    Object& root = parent.AddChild("Tile" + std::to_string(tileIndex), Centered().Sized(kTileSize.x, kTileSize.y));
    const auto item = root.Add<Collection_Tile>();
    item->tileIndex = tileIndex;
    item->tiles = &SpriteArraySO::Get("tiles");
    // Body and face shrink together through this parent; the lock hangs on the root and keeps its
    // 110.
    Object& tile = root.AddChild("Picture", Centered());
    tile.SetLocalScale(0.75f);
    item->block = kit::Picture(tile, "Body", "tiles/body")->object();
    item->tileRenderer = kit::Picture(tile, "Face", "tiles/face_0");
    item->lockIcon = kit::Picture(root, "Lock", "ui/lock", Centered().Sized(110))->object();
    return item;
}

}  // namespace kio
