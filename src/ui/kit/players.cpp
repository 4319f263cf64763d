/*
 * Assembles the pieces that present a player: avatar, rank medal and name. Each builder makes the
 * pictures and labels, then hands them to a widget component along with the sprites, colours and
 * looks it switches between; choosing among them is left to that widget. Sizes derived from the
 * placement are worked out once, while building, so a piece resized later keeps its old inner
 * proportions.
 */
#include "ui/kit/players.h"

#include <utility>

#include "core/designer/sprite_tables.h"
#include "engine/assets/assets.h"
#include "engine/canvas/groups.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/kit.h"
#include "ui/text_effects/text_animator.h"
#include "ui/text_effects/text_colors.h"
#include "ui/widgets/player_badges.h"
#include "ui/widgets/ui_skin.h"

namespace kio::kit {
namespace {

constexpr Color kDarkWood = Color::Hex(0x6B4220);

// Makes the sparkles for gilded letters; Gilded passes this function on as the effect's prefab, to
// be called with the parent to build under. At 4 a second, living 0.7 seconds on average, about
// three show at a time. Each grows to full size at 40 percent of its life and shrinks away again.
Ref<Object> BuildGlints(Object& parent) {
    Object& root = parent.AddChild("Glints");
    const auto glints = root.Add<ParticleSystem>(ParticleEffect{.looping = true,
                                                                .prewarm = true,
                                                                .rateOverTime = 4,
                                                                .shape = EmitterShape::Box(1, 1),
                                                                .sprites = {LoadSprite("fx/sparkle")},
                                                                .colors = {kWhite, Theme::kLightGold},
                                                                .lifetime = {0.5f, 0.9f},
                                                                .size = {20, 36},
                                                                .spin = {-60, 60},
                                                                .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
    // Behind the letters, which the name's sorting group draws first: the shine shows round them, not on them.
    glints->sortingOrder = -1;
    return root;
}

}  // namespace

Ref<PlayerIconRenderer> Avatar(Object& parent, std::string name, Placement placement) {
    Object& root = parent.AddChild(std::move(name), placement.OrSized({140, 140}));
    // The pictures keep their native sizes, so a child scales them to the placement.
    Object& art = root.AddChild("Art");
    const auto view = root.Add<PlayerIconRenderer>();
    view->iconRenderer = Picture(art, "Icon", "avatars/normal_0");
    const Ref<Image> frame = Picture(art, "Frame", "avatars/frame_0");
    // The frame's native height is the measure: were it 200 tall, a 140 avatar would scale its art
    // by 0.7. The icon shares the scale, so the two stay matched.
    art.SetLocalScale(root.size().y / frame->object().size().y);

    view->skin = root.Add<UISkin>();
    // The first state reuses the sprite the frame already shows. The order of the sprites is the
    // order of the skin's states.
    view->skin->images = {{frame, {frame->sprite(), LoadSprite("avatars/frame_1"), LoadSprite("avatars/frame_2")}}};
    // The view holds pointers to these tables, not copies.
    view->iconSprites = &SpriteArraySO::Get("player_icons");
    view->iconGoldSprites = &SpriteArraySO::Get("golden_player_icons");
    return view;
}

Ref<RankBadgeRenderer> RankBadge(Object& parent, std::string name, Placement placement) {
    const Ref<Image> medal = Picture(parent, std::move(name), "ui/rank_other", placement.OrSized({120, 120}));
    Object& root = medal->object();
    const float side = root.size().y;
    const auto view = root.Add<RankBadgeRenderer>();
    // The number's box and font follow the medal's height: at 120 the box is 76.8 x 67.2 and the
    // font 45.6, shrinking to 14.4 at the least. The format is a new one, so nothing set by the
    // Number style carries over.
    view->rankText = Label(root, "Rank", TextStyle::Number, Centered().Sized(side * 0.64f, side * 0.56f));
    view->rankText->SetFormat({.fontSize = side * 0.38f, .minFontSize = side * 0.12f, .wraps = false});

    const TextLook onMedal = Theme::Outlined(kDarkWood);
    view->skin = root.Add<UISkin>();
    // Pictures, colours and looks are parallel lists of four states: the three medals, then the
    // plain badge the picture was made with. Keep them in step; the last state has brown digits
    // without an outline, the others white ones with it.
    view->skin->images = {
        {medal, {LoadSprite("ui/rank_1"), LoadSprite("ui/rank_2"), LoadSprite("ui/rank_3"), medal->sprite()}}};
    view->skin->textFields = {
        {view->rankText, {kWhite, kWhite, kWhite, Theme::kBrown}, {onMedal, Theme::Outlined(), onMedal, {}}}};
    return view;
}

Ref<TextAnimator> PlayerName(Object& parent, std::string name, Placement placement) {
    const Ref<Text> label = Label(parent, std::move(name), TextStyle::Name, placement);
    // The Name style is brown and has no outline, so both are replaced here.
    label->SetColor(kWhite);
    label->SetLook(Theme::Outlined(kDarkWood));
    return Gilded(label);
}

Ref<TextAnimator> Gilded(Ref<Text> label) {
    label->object().Add<SortingGroup>()->inCanvasOrder = true;
    const auto animator = label->object().Add<TextAnimator>();
    animator->goldenTextStaticSO = GoldenTextStaticSO::Get();
    animator->goldenTextDynamicSO = GoldenTextDynamicSO::Get();
    // Has to follow the assignment above, which would overwrite it.
    animator->goldenTextDynamicSO.particleFxPrefab = BuildGlints;
    return animator;
}

Ref<GoldenTextField> GoldenSwitch(Ref<Text> label) {
    const auto field = label->object().Add<GoldenTextField>();
    field->data = GoldenTextFieldSO::Get();
    // Takes the look the label has now as its normal one, so give the label its look before
    // calling this.
    field->data.materialNormal = label->look();
    return field;
}

}  // namespace kio::kit
