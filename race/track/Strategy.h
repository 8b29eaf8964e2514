#pragma once

namespace TempoDrive {

// Race rewards.
class Strategy {
public:
    // Coins paid for a race: N((vehicleBuff + 1) * (coinCount + clamp(N(rc_score_to_coin_ratio * score),
    // 10, 200))), N rounding to the nearest integer with halves to even.
    static int GetCoin(int score, int coinCount, float vehicleBuff);
    // The same with the coin ratio given.
    static int GetCoin(int score, int coinCount, float vehicleBuff, float scoreToCoinRatio);
};

}  // namespace TempoDrive
