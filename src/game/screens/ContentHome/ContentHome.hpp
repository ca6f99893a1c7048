#pragma once

#include <vector>

#include "game/screens/FullScreen.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"

namespace game {

class ClientSlot;
struct SlotData;

/// The game's first screen: the title, the menu, and the three places of the gym's floor from which
/// the player picks the client to train.
class ContentHome : public FullScreen {
public:
    explicit ContentHome(QVContentStack& stack);

private:
    void onStart() override;
    void onStop() override;

    void addTitle();
    void addMenu();
    void addSlots();

    /// A menu action, with the sound that goes before it.
    static Action menuAction(const SoundInfo& sound, Action action);

    void play(const SlotData& slot);
    void buy(const SlotData& slot);
    void openMedals();
    void askForInterstitial();
    void askForOpinion();

    Ref<ExperienceBar> expBar_;
    Ref<CreditButton> softCurrencyButton_;
    std::vector<Ref<ClientSlot>> slots_;
};

}  // namespace game
