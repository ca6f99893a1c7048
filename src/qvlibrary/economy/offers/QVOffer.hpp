#pragma once

#include <chrono>

#include <nlohmann/json.hpp>

#include "qvlibrary/economy/QVProduct.hpp"
#include "qvlibrary/persistence/clocks/QVRealWorldClocks.hpp"

namespace qv {

class QVOffer;

// Both carry the offer's id.
inline const Signal<std::string> kQVOfferUpdatedNotification{"kQVOfferUpdatedNotification"};
inline const Signal<std::string> kQVOfferStopedNotification{"kQVOfferStopedNotification"};

struct OfferConfig {
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    using Tests = std::vector<std::function<bool(const QVOffer&)>>;

    struct Discount {
        double value = 0;  ///< For whoever shows the offer.
        QVProduct product;
        Hours duration{};  ///< From the offer's start.
    };

    QVProduct product;
    std::optional<Discount> discount;
    Hours duration{};
    Hours delay{};  ///< From a stop to the next start of the same version.
    Json version;
    Tests conditions;  ///< All must hold for it to start and to go on.
    Tests triggers;    ///< All must hold for it to start.
    bool keepActiveAfterBuy = false;
    std::function<void(QVOffer&)> onStart;
    std::function<void(QVOffer&)> onStop;
    std::function<void(QVOffer&)> onDidBuy;
};

/// A product that is offered for some hours of wall-clock time. Its clock is saved, so after a
/// restart the first tick makes it active again.
class QVOffer final : public QVGameObject {
public:
    struct Params {
        QVRealWorldClocks& realWorldClocks;  ///< Must outlive the offer.
        std::string offerId;
        OfferConfig offerConfig;
        std::string saveFilename;
    };

    struct DiscountState {
        double value = 0;
        const QVProduct* product = nullptr;
        bool active = false;
        std::optional<Millis> remainingTime;
    };

    /// Starts itself as a game object.
    explicit QVOffer(Params params);

    const std::string& offerId() const { return offerId_; }
    bool active() const { return active_; }

    /// To the end of the run, as of the last tick.
    Seconds remainingSeconds() const { return remaining_; }

    /// Starts or stops the offer if it is due. A tick gives the time since the start.
    void update(std::optional<Seconds> elapsed = {});
    void startOffer();
    void stopOffer();
    void buy();

    const QVProduct& getProduct() const { return config_.product; }

    /// The discount's product while that runs.
    const QVProduct& getOfferedProduct() const;
    std::optional<DiscountState> getDiscount() const;
    const Json& getCurrentVersion() const { return config_.version; }

    /// Null when it was never bought.
    Json getLastVersionPurchased() const;

private:
    void onStart() override;
    bool holds(const OfferConfig::Tests& tests) const;
    bool hasRested() const;
    void tick(const RealWorldClock& clock);
    void didBuy(const QVProduct& product);
    void endRun();
    void save() const;

    QVRealWorldClocks& clocks_;
    std::string offerId_;
    OfferConfig config_;
    std::string saveFilename_;
    Json saveData_;
    bool active_ = false;
    std::optional<Millis> discountRemaining_;
    Seconds remaining_{};
};

}  // namespace qv
