#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "gameplay/board/menus/quit_level.h"
#include "gameplay/board/menus/settings_menu.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr Placement kGearPlace = AtTopRight(100, 104).Sized(130, 136);
constexpr float kPitch = 160;

/// Each row's holder is what scales in, so that a quick tap does not fight with that.
Ref<JuicyButton> AddRow(Gameplay_SettingsPanel& panel, std::string name, ButtonLook look, std::string_view icon) {
    const float y = -kPitch * static_cast<float>(panel.buttons.size());
    Object& holder = panel.object().AddChild("Row", kGearPlace.Moved(0, y));
    panel.buttons.push_back(holder);
    return kit::IconButton(holder, std::move(name), look, icon, Fill());
}

template <class Switch>
void AddSwitch(Gameplay_SettingsPanel& panel, std::string name, std::string_view icon) {
    const auto button = AddRow(panel, std::move(name), ButtonLook::Green, icon);
    Object& root = button->object();
    Object& stroke = kit::Picture(root, "Off", "ui/bar_coral", At(0, 9).Sized(112, 16))->object();
    stroke.SetLocalRotation(45);

    const auto view = root.Add<Switch>();
    view->button = button;
    view->skin = root.Add<UISkin>();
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
    view->buttonShowDelay = 0.05f;
    view->closeButtons = {kit::MakeTapArea(view->bg->object()),
                          AddRow(*view, "CloseButton", ButtonLook::Coral, "ui/icon_close")};

    AddSwitch<Gameplay_MusicButton>(*view, "MusicButton", "ui/icon_music");
    AddSwitch<Gameplay_SoundButton>(*view, "SoundButton", "ui/icon_sound");

    const auto button = AddRow(*view, "HomeButton", ButtonLook::Blue, "ui/icon_home");
    const auto home = button->object().Add<Gameplay_HomeButton>();
    home->button = button;
    home->settingsPanel = view;
    home->warningPrefabsSO = warnings;
    return view;
}

}  // namespace

Ref<Gameplay_SettingsButton> BuildSettingsButton(Object& canvas, WarningPrefabsSO warnings) {
    Object& root = canvas.AddChild("SettingsButton", kGearPlace);
    const auto view = root.Add<Gameplay_SettingsButton>();
    view->button = kit::IconButton(root, "Button", ButtonLook::Blue, "ui/icon_gear", Fill());
    view->settingsPanelPrefab = [warnings](Object& parent) { return BuildSettingsPanel(parent, warnings); };
    view->showTD = TweenDataFloat(1, 0.35f, Ease::OutBack);
    view->hideTD = TweenDataFloat(0, 0.2f, Ease::InBack);
    root.SetLocalScale(0);
    return view;
}

}  // namespace kio
