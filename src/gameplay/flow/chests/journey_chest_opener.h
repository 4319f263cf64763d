#pragma once

#include <optional>

#include "core/designer/sprite_tables.h"
#include "data/rewards/chest_rewards.h"
#include "gameplay/flow/chests/win_chest_opener.h"

namespace kio {

class Text;

/// Shows a newly unlocked background, and the two tile faces that may come with it. Claiming selects the background.
class JourneyChestOpener : public WinChestOpener {
public:
    Ref<Object> background;
    Ref<Object> tile0;
    Ref<Object> tile1;
    Ref<Image> bgRenderer;
    Ref<Image> tile0Renderer;
    Ref<Image> tile1Renderer;
    Ref<Text> bgNameField;
    const SpriteArraySO* miniBgSprites = nullptr;
    const SpriteArraySO* tiles = nullptr;
    float itemPopDelay = 0.15f;

    /// `targetChest` is the chest's picture on the win panel. Completes, with true, when it has closed.
    Task<bool> Open(const JourneyChestRewards& rewards, const Object& targetChest);
    /// Downloads the background, selects it and closes. Without a connection the player may retry, or keep the old one.
    Task<> ActivateNewBg();
    void Close() { Finish(); }

private:
    Task<> PopCoin() override;
    void Claim() override { ActivateNewBg(); }

    JourneyChestRewards rewards_;
    /// The picture's number; none for an index outside the table.
    std::optional<int> bgId_;
    bool hasTiles_ = false;
};

/// Its chest is "rewards/chest_journey".
Ref<JourneyChestOpener> BuildJourneyChestOpener(Object& parent);

}  // namespace kio
