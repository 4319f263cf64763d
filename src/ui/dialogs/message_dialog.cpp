/*
 * Builds a dialog that grows with its message, whose room lies between an optional stage above and
 * a strip for buttons below.
 */
#include "ui/dialogs/message_dialog.h"

#include "engine/canvas/masks.h"
#include "ui/kit/kit.h"
#include "ui/text_effects/text_auto_resize.h"

namespace kio {
namespace {

constexpr float kButtonRow = 200;
constexpr float kGap = 36;
constexpr float kLowestMessage = 130;

}  // namespace

MessageDialogParts BuildMessageDialog(Object& parent, std::string name, const kit::DialogOptions& options,
                                      float stageHeight) {
    MessageDialogParts dialog{kit::Dialog(parent, std::move(name), options)};
    // Without a height the stage stays empty, so a caller may use it only after asking for one.
    if (stageHeight > 0) dialog.stage = BuildStage(*dialog.body, stageHeight);

    Object& room = dialog.body->AddChild("MessageRoom", Fill({0, stageHeight, 0, kButtonRow}));
    const auto label = kit::Label(room, "Message", TextStyle::Body, Centered());
    // The width comes from the room's present size; 60 less leaves 30 on either side of the
    // centred label.
    label->object().SetSizeDelta({room.size().x - 60, 0});
    dialog.message = label->object().Add<TextAutoResize>();
    dialog.message->extraSize = 2;
    dialog.message->minSizeEnabled = true;
    dialog.message->minSize = kLowestMessage;
    // The height needed besides the message: 200 + 72 = 272 without a stage, 672 with one of 400.
    kit::GrowWith(dialog, label->object(), stageHeight + kButtonRow + 2 * kGap);
    return dialog;
}

Object& BuildStage(Object& body, float height) {
    Object& stage = kit::Inset(body, "Stage", TopBand(height, 0, 14));
    Object& light = stage.AddChild("Light", Fill(8));
    light.Add<RectClip>();
    kit::Rays(light, Centered().Sized(860), Theme::kIvory);
    return stage;
}

}  // namespace kio
