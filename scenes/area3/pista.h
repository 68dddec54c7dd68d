#pragma once
// The clue close-ups of the road to the hatter's house: the first look notes
// the clue in the notebook, and a touch on it says what the heroine thinks.

#include <string>

#include "shell/kit.h"

namespace area3 {

inline void pistaCercana(shell::SceneBuilder& s, const char* pista, shell::Clave clave, std::string padre) {
    s.noteClue(pista);
    shell::Message* idea = s.message(clave, shell::kGreen, 3000);
    s.zone({310, 320}, shell::TopLeft{118, 0}, [idea] { idea->show(); });
    s.back(std::move(padre));
}

}  // namespace area3
