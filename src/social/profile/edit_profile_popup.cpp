/*
 * Shows a grid of avatars beside a name field and hands the chosen pair back through a task. The
 * builder makes one cell for each sprite; Start then wires the cells, the buttons and the field,
 * and a click on a cell moves the selection mark to it. OpenAsync makes the promise that both
 * endings resolve: the close button with none, a name of accepted length with the choice. It
 * therefore has to run before either ending can give an answer.
 */
#include "social/profile/edit_profile_popup.h"

#include <algorithm>

#include "core/designer/sprite_tables.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/object/prefab.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "engine/tween/tweens.h"
#include "platform/text/strings.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr int kColumns = 6;
constexpr float kCellPitch = 136;
constexpr float kCellSize = 128;

}  // namespace

TournamentEditProfileIcon& TournamentEditProfileIcon::Init(int cellIndex, const Sprite& sprite,
                                                           std::function<void(int)> onSelected) {
    // The native size comes from the sprite, so the sprite has to be set first.
    iconRenderer->SetSprite(sprite);
    iconRenderer->SetNativeSize();
    index = cellIndex;
    OnSelected = std::move(onSelected);
    return *this;
}

void TournamentEditProfileIcon::Start() {
    button->onClick.Add(this, [this] {
        // Looked up at the click, not when the listener is added, so Init may run before or after
        // Start.
        if (OnSelected) OnSelected(index);
    });
}

void TournamentEditProfileIcon::EnableSelectedIcon() { skin->Init(1); }
void TournamentEditProfileIcon::DisableSelectedIcon() { skin->Init(0); }

Task<std::optional<TournamentEditProfilePopup::Result>> TournamentEditProfilePopup::OpenAsync() {
    promise_ = Promise<std::optional<Result>>(this);
    // The task is taken before the popup opens, so the caller already holds it when an answer
    // comes.
    const auto answer = promise_.task();
    popup->Open();
    return answer;
}

void TournamentEditProfilePopup::Start() {
    // The shorter of the two lists decides, so neither is read past its end: 12 icons and 10
    // sprites wire 10 cells.
    const int count = std::min<int>(std::ssize(icons), std::ssize(iconSprites));
    for (int i = 0; i < count; ++i) {
        icons[i]->Init(i, iconSprites[i], [this](int index) { OnSelectionChanged(index); });
        icons[i]->DisableSelectedIcon();
    }
    // Has to agree with the initial selectedIconIndex of 0, because OnSelectionChanged clears the
    // mark of that cell first.
    if (count > 0) icons[0]->EnableSelectedIcon();
    editNameButton->onClick.Add(this, [this] { nameInputField->Focus(); });
    continueButton->onClick.Add(this, &TournamentEditProfilePopup::OnContinueClick);
    popup->OnClosedViaCloseButton.Add(this, [this] { promise_.Resolve(std::optional<Result>()); });
    nameInputField->onSubmit.Add(this, [this](const std::string&) { OnContinueClick(); });
}

void TournamentEditProfilePopup::OnSelectionChanged(int index) {
    if (index == selectedIconIndex || index < 0 || index >= std::ssize(icons)) return;
    icons[selectedIconIndex]->DisableSelectedIcon();
    selectedIconIndex = index;
    icons[selectedIconIndex]->EnableSelectedIcon();
}

void TournamentEditProfilePopup::OnContinueClick() {
    const int length = CharacterCount(nameInputField->text());
    if (length < kMinLength || length > kMaxLength) {
        Tweens::Kill(nameInputField->object());
        Services::popupManager->ShowFloatingText(Strings::Format("name_too_short", kMinLength));
        return;
    }
    CloseWithChoice();
}

Task<> TournamentEditProfilePopup::CloseWithChoice() {
    // Name and avatar are read before the close is awaited, so nothing that happens during the
    // closing changes the answer. The caller goes on only after the popup has closed.
    Result choice{nameInputField->text(), selectedIconIndex};
    co_await popup->Close();
    promise_.Resolve(std::optional<Result>(std::move(choice)));
}

Ref<TournamentEditProfilePopup> BuildTournamentEditProfilePopup(Object& parent) {
    const auto dialog =
        kit::Dialog(parent, "TournamentEditProfilePopup", {.titleKey = "profile_title", .height = 1260});
    const auto view = dialog.root->Add<TournamentEditProfilePopup>();
    view->popup = dialog.popup;
    kit::Label(*dialog.body, "Message", TextStyle::Body, AtTop(80).Sized(780, 140), "profile_text");

    view->iconSprites = SpriteArraySO::Get("player_icons").data;
    const int count = static_cast<int>(view->iconSprites.size());
    // Rounds up, so a part-filled last row counts: 14 avatars give 19 / 6 = 3 rows, 12 give 17 / 6
    // = 2.
    const int rows = (count + kColumns - 1) / kColumns;
    // Half the height of the rows goes into the position, so the top edge stays at 198 and the
    // grid grows downwards: 2 rows have their centre at 346 and a height of 296, 3 rows 414 and
    // 432.
    Object& grid =
        kit::Inset(*dialog.body, "Avatars",
                   AtTop(190 + rows * kCellPitch / 2 + 20).Sized(kColumns * kCellPitch + 24, rows * kCellPitch + 24));
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // Rows are placed around the middle of the grid: 3 rows lie at 136, 0 and -136, 2 rows at
        // 68 and -68. Without the cast, integer division would lose the half step of an even
        // number of rows.
        const Placement cell =
            InRow(i % kColumns, kColumns, kCellPitch, (static_cast<float>(rows - 1) / 2 - row) * kCellPitch);
        Object& root = kit::Slot(grid, "Avatar" + std::to_string(i), cell.Sized(kCellSize));
        const auto icon = root.Add<TournamentEditProfileIcon>();
        Object& art = root.AddChild("Art");
        icon->iconRenderer = kit::Picture(art, "Icon", "avatars/normal_0");
        // Only the child with the picture is scaled; the slot, the tick and the button on the root
        // keep their size.
        art.SetLocalScale(0.6f);
        const Ref<Image> backing = root.Get<Image>();
        const Ref<Object> tick = kit::Picture(root, "Tick", "ui/tick", AtTopRight(14, 14).Sized(52))->object();
        icon->skin = root.Add<UISkin>();
        icon->skin->images = {{backing, {LoadSprite("ui/slot"), LoadSprite("ui/slot_selected")}}};
        icon->skin->objectEnables = {{tick, {false, true}}};
        icon->button = kit::MakeButton(root);
        view->icons.push_back(icon);
    }

    Object& field = kit::Inset(*dialog.body, "NameField", AtBottom(270, -70).Sized(620, 130));
    view->nameInputField = field.AddChild("Input", Fill({30, 16, 30, 16})).Add<TextField>();
    view->nameInputField->characterLimit = TournamentEditProfilePopup::kMaxLength;
    view->nameInputField->label().SetFontSize(56);
    view->nameInputField->label().SetColor(Theme::kBrown);
    Strings::SetText(view->nameInputField->placeholder(), Strings::Get("change_name_placeholder"));
    view->nameInputField->placeholder().SetFontSize(50);
    view->nameInputField->placeholder().SetColor(Theme::kSoftBrown);
    view->editNameButton =
        kit::IconButton(*dialog.body, "EditButton", ButtonLook::Blue, "ui/icon_edit", AtBottom(270, 320));

    view->continueButton = kit::Button(*dialog.body, "ContinueButton", ButtonLook::Green, AtBottom(95), "ok");
    return view;
}

Task<std::optional<TournamentEditProfilePopup::Result>> AskForProfile() {
    return Instantiate(BuildTournamentEditProfilePopup, SceneRoot())->OpenAsync();
}

}  // namespace kio
