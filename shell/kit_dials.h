#pragma once
// The dial form of the scene kit: pictures that each turn a fixed step at
// once on a tap until they stand at a solution (the log's stone wheels, the
// burrow's padlock).

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "shell/kit.h"

namespace shell {

struct DialOptions {
    int step = 90;                  // degrees a tap
    std::string sound{};            // played on every turn
    std::vector<int> solution{};    // the angle of each dial that solves them
    std::function<void()> solved{}; // once a visit, the first time every dial stands at its angle
};

// Dials on the given pictures, each turning about its own pivot. An angle goes
// step, 2 step ... 360 and then step again: 360 looks like the start 0 but is
// kept apart from it. Each turn writes the new angle to the console, then
// tests the solution; the touch goes on to what lies beneath, so overlapping
// dials turn together, the upper first. Every visit starts at 0.
void dials(SceneBuilder& s, std::vector<engine::DisplayObject*> pictures, DialOptions options);

}  // namespace shell
