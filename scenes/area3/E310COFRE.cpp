// The chest's lid: five picture tiles in a row, each turned on to its next
// picture by a tap. The right row of pictures opens the chest.

#include <array>
#include <memory>

#include "engine/log.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

constexpr int kCaras = 5;
constexpr float kTileX[] = {44, 142, 240.12f, 338.25f, 436.25f};
constexpr float kTileY = 144.5f;
// The picture each tile must show, from the left.
constexpr int kSolucion[] = {5, 3, 4, 1, 2};

using Ficha = std::array<engine::DisplayObject*, kCaras>;

// The tile's picture shown now (1 to 5), read from the stack.
int cara(const Ficha& f) {
    for (int k = 0; k < kCaras; ++k)
        if (f[k]->alpha == 1) return k + 1;
    return 0;
}

void E310COFRE(SceneBuilder& s) {
    auto fichas = std::make_shared<std::array<Ficha, 5>>();
    for (int t = 0; t < 5; ++t) {
        for (int k = 0; k < kCaras; ++k) {
            auto* foto = s.prop("Graficos/e310p" + std::to_string(k + 1) + ".jpg", {87, 93}, Centre{kTileX[t], kTileY},
                                k == 0 ? Start::Shown : Start::Faded, Pivot::centre());
            foto->xScale = foto->yScale = 0.7f;
            (*fichas)[t][k] = foto;
        }
    }
    s.sounds({"Audio/AbrirMecanismo.wav", "Audio/SItem.wav"});
    for (int t = 0; t < 5; ++t) {
        s.zone({80, 80}, Centre{kTileX[t], kTileY}, [&s, fichas, t] {
            s.play("Audio/AbrirMecanismo.wav");
            Ficha& f = (*fichas)[t];
            const int k = cara(f);
            f[k - 1]->alpha = 0;
            f[k % kCaras]->alpha = 1;
            bool abierto = true;
            for (int i = 0; i < 5; ++i) abierto = abierto && cara((*fichas)[i]) == kSolucion[i];
            if (abierto) {
                s.set("cmabierto");
                s.play("Audio/SItem.wav");
            } else {
                engine::consoleLine("incorrecto");
            }
            return false;
        });
    }
    s.back("E310IMADRIGUERA");
}

const bool registrado = registrarEscena("E310COFRE", &E310COFRE);

}  // namespace
}  // namespace area3
