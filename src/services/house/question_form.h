#pragma once

#include "engine/object/component.h"
#include "engine/task/task.h"
#include "platform/standins/presenter.h"

namespace kio {

class ButtonBase;
class Popup;

/// A yes-or-no question that a stand-in asks in place of its service: it lies above everything, and must be answered.
class QuestionForm : public Component {
public:
    std::function<void(bool yes)> onAnswer;
    Ref<Popup> popup;
    Ref<ButtonBase> yesButton;
    Ref<ButtonBase> noButton;

    void Start() override;

private:
    Task<> Answer(bool yes);
};

Ref<QuestionForm> BuildQuestionForm(Object& parent, StandInPresenter::Question question);

}  // namespace kio
