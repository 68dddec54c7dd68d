// The two tile puzzles behind the paintings: twelve square tiles of the
// picture in three rows of four, each turned a quarter clockwise by a tap.
// With every tile upright the painting counts as solved. Each entry starts
// from the same scrambled turns; the tiles stay live after a solution.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kColumnas[] = {149.5f, 224.5f, 299.5f, 374.5f};
constexpr float kFilas[] = {83.75f, 158.75f, 233.75f};
constexpr char kLetras[] = {'a', 'b', 'c'};

struct Baldosas {
    const char* imagen;    // tile pictures: this, the row letter, the column digit, ".jpg"
    int inicio[3][4];      // each tile's rotation on entry, rows a to c
    const char* flag;      // the painting solved
    const char* cuadro;    // the painting's close-up
};
// clang-format off
constexpr Baldosas kPuzzles[] = {
    {"Graficos/e414",  {{90, 270, 180, 90},  {180, 90, 270, 180}, {90, 180, 90, 270}},  "parbolr",  "E413CUADROI"},  // E414PB, the tree
    {"Graficos/e414t", {{270, 180, 90, 90},  {270, 90, 180, 270}, {180, 0, 90, 180}},   "pfloresr", "E416CUADROD"},  // E414PA, the flowers
};
// clang-format on

template <int i>
void baldosas(SceneBuilder& s) {
    const Baldosas& b = kPuzzles[i];
    s.background("Graficos/E414PBG.jpg");  // both puzzles share one picture
    auto tiles = std::make_shared<std::vector<engine::DisplayObject*>>();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const std::string path = std::string(b.imagen) + kLetras[r] + std::to_string(c + 1) + ".jpg";
            auto* tile = s.prop(path, {75, 75}, Centre{kColumnas[c], kFilas[r]}, Start::Shown, Pivot::centre());
            tile->rotation = static_cast<float>(b.inicio[r][c]);
            tiles->push_back(tile);
        }
    s.back(b.cuadro);
    s.sounds({"Audio/ColocarMetal.wav", "Audio/SItem.wav"});

    for (engine::DisplayObject* tile : *tiles) {
        s.on(tile, [&s, tiles, tile, flag = b.flag] {
            s.play("Audio/ColocarMetal.wav");
            tile->rotation = std::fmod(tile->rotation + 90, 360.0f);
            for (const engine::DisplayObject* t : *tiles)
                if (t->rotation != 0) return;
            s.set(flag);
            s.play("Audio/SItem.wav");
        });
    }
}

const bool registrados[] = {registrarEscena("E414PB", &baldosas<0>), registrarEscena("E414PA", &baldosas<1>)};

}  // namespace
}  // namespace area4
