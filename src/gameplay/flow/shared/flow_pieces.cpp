#include "gameplay/flow/shared/flow_pieces.h"

#include "core/utils/listeners.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

class CoinBalance : public Component {
public:
    Ref<Text> amountField;

    void Start() override { Utils::AddListenerAndExecute(User::cur().OnGoldChanged, this, &CoinBalance::Refresh); }

private:
    void Refresh() const { amountField->SetText(Utils::ToStringWithSpaces(User::cur().Gold())); }
};

}  // namespace

LevelLook LookOf(LevelType levelType) {
    switch (levelType) {
        case LevelType::Hard: return {ButtonLook::Coral, "ui/panel_coral"};
        case LevelType::SuperHard: return {ButtonLook::Purple, "ui/panel_purple"};
        case LevelType::Challenge: return {ButtonLook::Blue, "ui/panel_blue"};
        case LevelType::Bonus: return {ButtonLook::Gold, "ui/panel_gold"};
        case LevelType::Normal: break;
    }
    return {ButtonLook::Coral, "ui/panel"};
}

void BuildCoinBalance(Object& screen) {
    const auto pill = kit::Pill(screen, "Balance", AtTopLeft(215, 115).Sized(300, 84), "ui/coin");
    pill.root->Add<CoinBalance>()->amountField = pill.label;
}

}  // namespace kio
