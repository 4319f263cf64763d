/*
 * Builds the gear and the factory that makes a new settings panel each time the gear opens one.
 * The panel consists of a dimmer, a cross, and a menu with two audio switches and the way home.
 * What is to scale in goes through AddHolder in the order cross, menu, rows, and AddRow works out
 * a row's height from how many came before.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "gameplay/board/menus/quit_level.h"
#include "gameplay/board/menus/settings_menu.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr Placement kGearPlace = AtTopRight(100, 104).Sized(130, 136);
/// The menu hangs below the gear, from the right edge of the screen, and unfolds from its corner there.
constexpr Placement kMenuPlace = AtTopRight(30, 250).Pivoted(Edge::kTopRight).Sized(600, 650);
constexpr float kFirstRow = 210, kPitch = 152;

/// Each row's holder is what scales in, so that a quick tap does not fight with that.
Object& AddHolder(Gameplay_SettingsPanel& panel, Object& parent, Placement placement) {
    Object& holder = parent.AddChild("Row", placement);
    // The order of this list is also the order in which the parts unfold.
    panel.buttons.push_back(holder);
    return holder;
}

/// A wide button with its icon on the left and its label beside it.
Ref<JuicyButton> AddRow(Gameplay_SettingsPanel& panel, Object& menu, std::string name, ButtonLook look,
                        std::string_view icon, std::string_view key) {
    // The 2 stands for the cross and the menu, which must already be in the list; with fewer, the
    // unsigned subtraction would wrap round to a huge number. The three rows land at 210, 362 and
    // 514.
    const float y = kFirstRow + kPitch * static_cast<float>(panel.buttons.size() - 2);
    Object& holder = AddHolder(panel, menu, AtTop(y).Sized(500, 136));
    const auto button = kit::Button(holder, std::move(name), look, Fill(), key);
    kit::Picture(button->object(), "Icon", icon, AtLeft(78, 6).Sized(88));
    // Replaces the label's placement to leave room for the icon on its left.
    button->textField->object().Place(Fill({140, 18, 34, 30}));
    return button;
}

template <class Switch>
void AddSwitch(Gameplay_SettingsPanel& panel, Object& menu, std::string name, std::string_view icon,
               std::string_view key) {
    const auto button = AddRow(panel, menu, std::move(name), ButtonLook::Green, icon, key);
    Object& root = button->object();
    Object& stroke = kit::Picture(root, "Off", "ui/bar_coral", AtLeft(78, 12).Sized(96, 14))->object();
    stroke.SetLocalRotation(45);

    const auto view = root.Add<Switch>();
    view->button = button;
    view->skin = root.Add<UISkin>();
    // Both lists are indexed by the look that ShowLook picks: look 0 is the green button without
    // the stroke, look 1 the grey one with it.
    view->skin->images = {{button->image(), {LoadSprite("ui/button_green"), LoadSprite("ui/button_grey")}}};
    view->skin->objectEnables = {{stroke, {false, true}}};
}

Ref<Gameplay_SettingsPanel> BuildSettingsPanel(Object& parent, const WarningPrefabsSO& warnings) {
    Object& root = kit::ScreenCanvas(parent, "SettingsPanel", {SortingLayer::Popup, 0});
    const auto view = root.Add<Gameplay_SettingsPanel>();
    view->canvas = root.Get<Canvas>();
    view->bg = kit::Dimmer(root);
    view->bgShowTD = TweenDataFloat(0.6f, 0.2f).StartingAt(0);
    view->buttonShowTD = TweenDataFloat(1, 0.25f, Ease::OutBack).StartingAt(0);
    // With five holders the last one starts at 0.2 and, at 0.25 long, is done at 0.45.
    view->buttonShowDelay = 0.05f;

    // The cross takes the gear's place, so that a second tap there closes the menu again.
    Object& cross = AddHolder(*view, root, kGearPlace);
    // The dimmer counts as a close button too, so a tap beside the menu closes it.
    view->closeButtons = {kit::MakeTapArea(view->bg->object()),
                          kit::IconButton(cross, "CloseButton", ButtonLook::Coral, "ui/icon_close", Fill())};
    Object& menu = kit::Panel(AddHolder(*view, root, kMenuPlace), "Menu", Fill());
    kit::Ribbon(menu, "Title", AtTop(34).Sized(460, 150), "level_menu_title");

    // Rows take their places in the order of these calls, so moving a call moves its row.
    AddSwitch<Gameplay_MusicButton>(*view, menu, "MusicButton", "ui/icon_music", "level_menu_music");
    AddSwitch<Gameplay_SoundButton>(*view, menu, "SoundButton", "ui/icon_sound", "level_menu_sound");

    const auto button = AddRow(*view, menu, "HomeButton", ButtonLook::Blue, "ui/icon_home", "level_menu_home");
    const auto home = button->object().Add<Gameplay_HomeButton>();
    home->button = button;
    // The home button needs the panel in order to close it before it asks about leaving.
    home->settingsPanel = view;
    home->warningPrefabsSO = warnings;
    return view;
}

}  // namespace

Ref<Gameplay_SettingsButton> BuildSettingsButton(Object& canvas, WarningPrefabsSO warnings) {
    Object& root = canvas.AddChild("SettingsButton", kGearPlace);
    const auto view = root.Add<Gameplay_SettingsButton>();
    view->button = kit::IconButton(root, "Button", ButtonLook::Blue, "ui/icon_gear", Fill());
    // The warnings are captured by value because the factory is called long after this function
    // has returned.
    view->settingsPanelPrefab = [warnings](Object& parent) { return BuildSettingsPanel(parent, warnings); };
    view->showTD = TweenDataFloat(1, 0.35f, Ease::OutBack);
    view->hideTD = TweenDataFloat(0, 0.2f, Ease::InBack);
    // The gear stays invisible until OnShowGameUI makes it scale up to 1.
    root.SetLocalScale(0);
    return view;
}

}  // namespace kio
