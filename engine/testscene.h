#pragma once
// The engine's own demo scenes, built from engine parts only. The binary shows
// them while no game registers its scenes, and the script tests play against them.
//
// TEST1: a coloured background, a zone to TEST2 (slides in from the right),
// buttons that start and stop a looped sound on channel 3 (the file is
// missing, so it plays silently), a button that asks a question in a native
// alert and shows the answer, a box a finger drags about, a hidden zone at
// alpha 0 that still counts taps, and a picture that is missing (so its
// placeholder shows). TEST2: another background, a shake counter and a zone
// back to TEST1. On exit the demo writes what it counted to
// "testscene.txt" in the documents folder.

#include <string>

namespace engine {

class Engine;

inline constexpr const char* kTestScene1 = "TEST1";
inline constexpr const char* kTestScene2 = "TEST2";
// The channel the demo's looped sound plays on.
inline constexpr int kTestSceneLoopChannel = 3;
// The file (in the documents folder) the demo writes on exit.
inline constexpr const char* kTestSceneReport = "testscene.txt";

// Where the demo's zones are, in content units (scripts and tests tap them).
struct TestSceneLayout {
    static constexpr float kNextX = 430, kNextY = 285;      // TEST1 -> TEST2
    static constexpr float kPlayX = 80, kPlayY = 75;        // start the loop
    static constexpr float kStopX = 80, kStopY = 130;       // stop the loop
    static constexpr float kAskX = 80, kAskY = 185;         // open the alert
    static constexpr float kBoxX = 330, kBoxY = 160;        // the box's centre at first
    static constexpr float kBoxSize = 50;
    static constexpr float kHiddenX = 450, kHiddenY = 25;   // the alpha-0 zone
    static constexpr float kBackX = 50, kBackY = 285;       // TEST2 -> TEST1
};

// Registers TEST1 and TEST2 with the engine's scene manager (and the exit
// report on its system events).
void registerTestScenes(Engine& engine);

}  // namespace engine
