/*
 * Works out the coins paid for a race from score, collected coins and vehicle bonus.
 */
#include "race/track/Strategy.h"

#include <algorithm>
#include <cmath>

#include "data/operation/OperationManager.h"

namespace TempoDrive {

namespace {

// Nearest integer, halves to the even neighbour (the default rounding mode).
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int Strategy::GetCoin(int score, int coinCount, float vehicleBuff) {
    return GetCoin(score, coinCount, vehicleBuff, OperationManager::rc_score_to_coin_ratio());
}

int Strategy::GetCoin(int score, int coinCount, float vehicleBuff, float scoreToCoinRatio) {
    // With a ratio of 0.05, a score of 1234 gives 61.7, rounded to 62; 30 coins and a buff of 0.5
    // then pay 1.5 * 92 = 138. A score of 0 still counts as 10.
    const int fromScore = std::clamp(RoundHalfEven(scoreToCoinRatio * static_cast<float>(score)), 10, 200);
    return RoundHalfEven((vehicleBuff + 1.0f) * static_cast<float>(coinCount + fromScore));
}

}  // namespace TempoDrive
