#pragma once

#include "engine/object/component.h"

namespace kio {

class GoldPanel;
class Home_PlayButton;
class LifePanel;
class LotusPanel;
class MenuManager;
class TabController;
class Tabs;

/// The home scene's main objects. A getter is a `CheckedError` in any other scene: test `instance` first.
class MenuServiceLocator : public Component {
public:
    static inline Ref<MenuServiceLocator> instance;

    struct References {
        Ref<MenuManager> menuManager;
        Ref<GoldPanel> coinPanel;
        Ref<LifePanel> lifePanel;
        Ref<LotusPanel> lotusPanel;
        Ref<Home_PlayButton> playButton;
        Ref<TabController> tabController;
        /// Flying effects go under it.
        Ref<Object> homeCanvas;
        // These belong to the challenges page, and are empty without it.
        Ref<Component> ticketPanel;
        Ref<Object> arcadeTab;
        Ref<Tabs> tabEvents;
    };
    References references;

    static Ref<MenuManager> menuManager() { return instance->references.menuManager; }
    static Ref<GoldPanel> coinPanel() { return instance->references.coinPanel; }
    static Ref<LifePanel> lifePanel() { return instance->references.lifePanel; }
    static Ref<LotusPanel> lotusPanel() { return instance->references.lotusPanel; }
    static Ref<Home_PlayButton> playButton() { return instance->references.playButton; }
    static Ref<TabController> tabController() { return instance->references.tabController; }
    static Ref<Object> homeCanvas() { return instance->references.homeCanvas; }
    static Ref<Component> ticketPanel() { return instance->references.ticketPanel; }
    static Ref<Object> arcadeTab() { return instance->references.arcadeTab; }
    static Ref<Tabs> tabEvents() { return instance->references.tabEvents; }

    void OnCreate() override { instance = this; }
};

}  // namespace kio
