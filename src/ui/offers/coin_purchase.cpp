/*
 * Handles paying with coins and shows the balance. A purchase changes the user's gold, and
 * CoinBalance, which listens for that change, redraws the amount; the two public builders differ
 * only in placement.
 */
#include "ui/offers/coin_purchase.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/utils/listeners.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

class CoinBalance : public Component {
public:
    Ref<Text> amountField;

    // Also runs Refresh at once, so the amount is there before the first change.
    void Start() override { Utils::AddListenerAndExecute(User::cur().OnGoldChanged, this, &CoinBalance::Refresh); }

private:
    void Refresh() const { amountField->SetText(Utils::ToStringWithSpaces(User::cur().Gold())); }
};

void BuildBalance(Object& parent, Placement placement) {
    const auto pill = kit::Pill(parent, "Balance", placement, "ui/coin");
    pill.root->Add<CoinBalance>()->amountField = pill.label;
}

}  // namespace

bool SpendCoinsOrOpenShop(int price, const Prefab<>& shopPanelPrefab) {
    // A balance equal to the price is enough: 300 coins pay for 300 and leave 0.
    if (User::cur().Gold() >= price) {
        User::cur().AddGold(-price);
        AudioManagerExtension::Play(LoadClip("rewards/spend"));
        return true;
    }
    if (shopPanelPrefab) {
        shopPanelPrefab.Instantiate();
    } else {
        AudioManagerExtension::Play(LoadClip("ui/denied"));
        Services::popupManager->ShowFloatingText(Strings::Get("not_enough_coins"));
    }
    // False also after the shop opens. The purchase is not resumed, so the caller has to ask
    // again.
    return false;
}

void BuildCoinBalance(Object& screen) { BuildBalance(screen, AtTopLeft(215, 115).Sized(300, 84)); }

void BuildStageCoinBalance(Object& stage) { BuildBalance(stage, AtTopLeft(150, 54).Sized(260, 76)); }

}  // namespace kio
