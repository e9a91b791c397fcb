#pragma once
// Everything the running game knows about the level being played. The tick is its only writer
// while a level runs; the renderer only reads it; saved games store almost all of it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/level/level.h"

namespace zx {

struct Robot {
    std::int32_t kind = 0; // 1 pink, 2 yellow, 3 green; +16 while destroyed; 0 when gone
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t targetX = 0;
    std::int32_t targetY = 0;
    std::int32_t step = 0;
    std::int32_t heading = 0;
    std::int32_t targetHeading = 0;
    std::int32_t stepDelta = 0;
    std::int32_t turnDelta = 0;
    std::int32_t wait = 0;
    std::int32_t detour = 0;

    bool operator==(const Robot&) const = default;
};
inline constexpr std::size_t RobotFieldCount = 12;

// Robot kinds as the game numbers them (actorKind − 1).
enum RobotKind : std::int32_t { RobotPink = 1, RobotYellow = 2, RobotGreen = 3 };
inline constexpr std::int32_t RobotDestroyedFlag = 16;

// Timed player sequences: (type << 16) + ticks.
enum SequenceType : std::int32_t { SequenceTeleport = 1, SequenceDeath = 2, SequenceFall = 3 };
constexpr std::int32_t sequenceType(std::int32_t sequence) { return sequence >> 16; }
constexpr std::int32_t sequenceTicks(std::int32_t sequence) { return sequence & 0xFFFF; }
constexpr std::int32_t makeSequence(std::int32_t type, std::int32_t ticks) { return (type << 16) + ticks; }

// Parts of the status panel that a tick asks to redraw. Bits 0-5 are the key colours.
enum PanelFlag : std::uint32_t {
    PanelKeyColours = 0x3F,
    PanelEnergyLives = 0x40,
    PanelScore = 0x80,
    PanelItems = 0x100,
    PanelMission = 0x200,
};
constexpr std::uint32_t panelKeyBit(std::int32_t colour) { return 1u << colour; }

inline constexpr std::int32_t VanishSlots = 20;
inline constexpr std::int32_t NoSound = -1;

struct GameState {
    // Level
    Level level;
    std::int32_t levelKind = 1;

    // Player
    std::int32_t playerX = 0;
    std::int32_t playerY = 0;
    std::int32_t playerStep = 0;
    std::int32_t playerHeading = 0;
    std::int32_t playerTargetHeading = 0;
    std::int32_t playerStepDelta = 0;
    std::int32_t playerTurnDelta = 0;
    std::int32_t playerSequence = 0;
    std::int32_t playerPixelX = 0;
    std::int32_t playerPixelY = 0;
    std::int32_t targetX = 0;
    std::int32_t targetY = 0;
    std::int32_t teleportArmed = 0;
    std::int32_t walkBlocked = 0;
    std::int32_t restartX = 0;
    std::int32_t restartY = 0;

    // Robots
    std::int32_t robotCount = 0;
    std::vector<Robot> robots;

    // Counters
    std::array<std::int32_t, 6> keys{};
    std::int32_t bombs = 0;
    std::int32_t repairSets = 0;
    std::array<std::int32_t, 6> padlocksOpened{};
    std::array<std::int32_t, 6> diamondsCollected{};
    std::array<std::int32_t, 3> robotsDestroyed{}; // index kind − 1
    std::array<std::int32_t, VanishSlots> vanishList{};
    std::int32_t vanishCount = 0;
    std::int32_t score = 0;
    std::int32_t energy = 0;
    std::int32_t lives = 0;
    std::int32_t missionDone = 0;
    std::int32_t exitCounter = 0;
    std::int32_t tickCount = 0;
    std::int32_t elapsedMs = 0;

    // Per-tick outputs, rebuilt at the start of every tick
    std::int32_t soundToPlay = NoSound;
    std::int32_t scoreAtTickStart = 0;
    std::uint32_t panelChanged = 0;
};

// Counters that a long game or a saved game can push to the end of their 32-bit range (the score,
// the game time) stop there instead of overflowing; the files store them as they are.
constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Recomputes playerPixelX/Y from the field, the step and the heading.
void updatePlayerPixels(GameState& g);

} // namespace zx
