#include "services/house/question_form.h"

#include <array>

#include "core/localization/strings.h"
#include "engine/text/text.h"
#include "services/consent/terms_and_privacy_text.h"
#include "services/house/system_screen.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

// The first four are localization keys; `pose` is the mascot's and `icon` a picture.
struct Wording {
    std::string_view title, text, yes, no, pose, icon;
};

Wording WordingOf(StandInPresenter::Question question) {
    using enum StandInPresenter::Question;
    if (question == NotificationPermission) {
        return {"permission_title", "permission_text", "permission_allow", "permission_deny", "gift", "ui/icon_bell"};
    }
    // Whatever is not Consent gets the privacy wording here, so another kind of question needs its
    // own case above.
    const bool first = question == Consent;
    return {first ? "consent_form_title" : "privacy_title",
            first ? "consent_form_text" : "privacy_form_text",
            "consent_form_allow",
            "consent_form_deny",
            first ? "wave" : "think",
            "ui/icon_lock"};
}

}  // namespace

void QuestionForm::Start() {
    // The builder sets the buttons after adding the component, so they are read here.
    yesButton->onClick.Add(this, [this] { Answer(true); });
    noButton->onClick.Add(this, [this] { Answer(false); });
}

Task<> QuestionForm::Answer(bool yes) {
    // The input blocker lies below this form, so a second tap can arrive while it closes.
    if (!popup->isOpen()) co_return;
    co_await popup->Close();
    onAnswer(yes);
}

Ref<QuestionForm> BuildQuestionForm(Object& parent, StandInPresenter::Question question) {
    const Wording wording = WordingOf(question);
    const auto dialog = kit::Dialog(parent, "QuestionForm",
                                    {.titleKey = wording.title,
                                     .height = 1100,
                                     .ribbon = ButtonLook::Blue,
                                     .frame = "ui/panel_blue",
                                     .closable = false});
    MakeSystemScreen(*dialog.popup);
    Object& body = *dialog.body;

    Object& stage = kit::Inset(body, "Stage", TopBand(380, 10, 14));
    kit::Mascot(stage, wording.pose, At(-130, 0).Sized(330, 340));
    Object& emblem = kit::Picture(stage, "Emblem", "ui/round_gold", At(190, 0).Sized(200, 216))->object();
    kit::Picture(emblem, "Icon", wording.icon, At(0, 12).Sized(124));

    const auto text = kit::Resized(kit::Label(body, "Text", TextStyle::Body, TopBand(300, 410, 20)), 42);
    // The privacy link goes into the text as markup; the script added below makes it respond to
    // taps.
    Strings::SetTextViaKeyFormat(text, wording.text, PrivacyLink(Strings::Get("consent_privacy")));
    text->object().Add<GdprTermsAndPrivacyTextScript>();

    const auto view = dialog.root->Add<QuestionForm>();
    view->popup = dialog.popup;
    // Centres 416 apart and widths of 396 leave a gap of 20 between the buttons.
    const auto no = kit::Button(body, "NoButton", ButtonLook::Blue, AtBottom(90, -208).Sized(396, 156), wording.no);
    const auto yes = kit::Button(body, "YesButton", ButtonLook::Green, AtBottom(90, 208).Sized(396, 156), wording.yes);
    // One size for both labels, even when one translation is longer.
    Text::ShrinkTogether(std::array{no->textField, yes->textField});
    view->noButton = no;
    view->yesButton = yes;
    return view;
}

}  // namespace kio
