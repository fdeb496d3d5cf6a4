#include "playtest/autopilots/line_planner.h"

#include "engine/base/math.h"

#include <array>

// The road's width is cut into cells and the time ahead into steps. Every cell of every step gets a cost, and the
// cheapest way through is found from the last step backward.

namespace pellion {
namespace {

constexpr int stepCount = 30;
constexpr float stepTime = 0.1f;    // seconds
constexpr float cellWidth = 0.25f;  // metres
constexpr int middleCell = 26;
constexpr int cellCount = 2 * middleCell + 1;
constexpr int farthestMove = 2;  // cells in a step: a little less than the bike can do
constexpr int aimStep = 1;

constexpr float bikeHalfWidth = 0.42f;  // metres, with some to spare
constexpr float bikeHalfLength = 1.5f;
constexpr float comfortableGap = 0.45f;

constexpr float crashCost = 1000;
constexpr float squeezeCost = 8;
constexpr float strayingCost = 0.4f;
constexpr float movingCost = 0.1f;

template <class T>
using Grid = std::array<std::array<T, cellCount>, stepCount>;

float xOf(int cell)
{
    return static_cast<float>(cell - middleCell) * cellWidth;
}

float timeOf(int step)
{
    return static_cast<float>(step) * stepTime;
}

/// The cell nearest to `x`, which may lie off the road.
int cellAt(float x)
{
    return static_cast<int>(std::lround(x / cellWidth)) + middleCell;
}

/// Negative inside.
float gapTo(Span span, float x)
{
    return std::max(span.least - x, x - span.most);
}

class Planner {
public:
    Planner(const RoadAhead& road, float finalSpeed, float acceleration)
    {
        float speed = road.speed;
        for (int step = 1; step <= stepCount; ++step) {
            speed = moveTowards(speed, finalSpeed, acceleration * stepTime);
            travelled_[step] = travelled_[step - 1] + speed * stepTime;
        }

        for (auto& row : cost_) {
            for (int cell = 0; cell < cellCount; ++cell)
                row[cell] = strayingCost * clamp(gapTo(road.preferred, xOf(cell)) * 4, 0, 2);
        }
        for (const Obstacle& obstacle : road.obstacles)
            avoid(obstacle);
        for (const Prize& prize : road.prizes)
            seek(prize);
    }

    Line lineFrom(float x)
    {
        Grid<int> next{};
        for (int step = stepCount - 2; step >= 0; --step) {
            const std::array<float, farthestMove + 1> moving = movingCosts(step);
            const auto& after = cost_[step + 1];
            auto& best = next[step];
            // Staying put wins a tie, and otherwise the leftmost of the cheapest, as the moves are tried from the left.
            std::array<float, cellCount> least{};
            for (int cell = 0; cell < cellCount; ++cell) {
                best[cell] = cell;
                least[cell] = after[cell] + moving[0];
            }
            for (int offset = -farthestMove; offset <= farthestMove; ++offset) {
                if (offset == 0)
                    continue;
                const float cost = moving[std::abs(offset)];
                for (int cell = std::max(-offset, 0); cell < std::min(cellCount - offset, cellCount); ++cell) {
                    const bool cheaper = after[cell + offset] + cost < least[cell];
                    least[cell] = cheaper ? after[cell + offset] + cost : least[cell];
                    best[cell] = cheaper ? cell + offset : best[cell];
                }
            }
            for (int cell = 0; cell < cellCount; ++cell)
                cost_[step][cell] += least[cell];
        }

        Line line;
        int cell = clamp(cellAt(x), 0, cellCount - 1);
        for (int step = 0; step < stepCount; ++step) {
            if (step == aimStep)
                line.aim = xOf(cell);
            line.danger += danger_[step][cell];
            cell = next[step][cell];
        }
        return line;
    }

private:
    void avoid(const Obstacle& obstacle)
    {
        for (int step = 0; step < stepCount; ++step) {
            // Two steps early, so that a move has settled by the time that it matters.
            const int from = std::max(step - 1, 0);
            const int to = std::min(step + 2, stepCount);
            const auto rearAt = [&](int at) {
                return obstacle.along.least + obstacle.speed.least * timeOf(at) - travelled_[at];
            };
            const auto frontAt = [&](int at) {
                return obstacle.along.most + obstacle.speed.most * timeOf(at) - travelled_[at];
            };
            if (std::min(rearAt(from), rearAt(to)) > bikeHalfLength ||
                std::max(frontAt(from), frontAt(to)) < -bikeHalfLength)
                continue;

            const float drifted = clamp(obstacle.drift * timeOf(to), -obstacle.driftLimit, obstacle.driftLimit);
            const Span taken{obstacle.across.least + std::min(drifted, 0.0f),
                             obstacle.across.most + std::max(drifted, 0.0f)};
            const float urgency = 1 / (1 + timeOf(step));
            // Beyond a comfortable gap a cell costs nothing more, so only the cells near the obstacle are visited.
            const float reach = bikeHalfWidth + comfortableGap;
            const int first = std::max(cellAt(taken.least - reach) - 1, 0);
            const int last = std::min(cellAt(taken.most + reach) + 1, cellCount - 1);
            for (int cell = first; cell <= last; ++cell) {
                const float gap = gapTo(taken, xOf(cell)) - bikeHalfWidth;
                if (gap >= comfortableGap)
                    continue;
                const float danger = gap < 0 ? urgency * (1 - gap) : 0;
                const float squeeze = clamp01(1 - gap / comfortableGap);
                danger_[step][cell] += danger;
                cost_[step][cell] += danger * crashCost + squeeze * squeeze * squeezeCost;
            }
        }
    }

    void seek(const Prize& prize)
    {
        const auto aheadAt = [&](int at) { return prize.ahead + prize.speed * timeOf(at) - travelled_[at]; };
        for (int step = 0; step < stepCount; ++step) {
            if (aheadAt(std::max(step - 1, 0)) < 0 || aheadAt(std::min(step + 2, stepCount)) > 0)
                continue;
            for (int cell = 0; cell < cellCount; ++cell) {
                if (gapTo(prize.across, xOf(cell)) <= 0)
                    cost_[step][cell] -= prize.worth;
            }
        }
    }

    /// By the cells moved in the step. Moving costs a little more with every step that it is put off, or the bike
    /// would leave it to the last moment.
    static std::array<float, farthestMove + 1> movingCosts(int step)
    {
        std::array<float, farthestMove + 1> costs{};
        for (int cells = 0; cells <= farthestMove; ++cells)
            costs[cells] = static_cast<float>(cells) * movingCost * (1 + timeOf(step));
        return costs;
    }

    std::array<float, stepCount + 1> travelled_{};
    Grid<float> cost_{};
    Grid<float> danger_{};
};

}  // namespace

Line planLine(const RoadAhead& road, float finalSpeed, float acceleration)
{
    return Planner(road, finalSpeed, acceleration).lineFrom(road.x);
}

}  // namespace pellion
