#pragma once
// The item ids by name, as scenes give and want them. One name an id, in id
// order; the catalogue (shell/catalogo.h) gives each its icon and name key.

namespace shell {

// clang-format off
inline constexpr int kLlaveDeOro        = 1;   // golden key
inline constexpr int kLlaveDePlata      = 2;   // silver key
inline constexpr int kEspatula          = 3;   // spatula
inline constexpr int kLlaveMorada       = 4;   // purple key
inline constexpr int kCuchillo          = 5;   // knife
inline constexpr int kPiedraAmarilla    = 6;   // yellow stone
inline constexpr int kPiedraVerde       = 7;   // green stone
inline constexpr int kPiedraRoja        = 8;   // red stone
inline constexpr int kHacha             = 9;   // axe
inline constexpr int kPico              = 10;  // pickaxe (a tool: kept when used)
inline constexpr int kBaston            = 11;  // staff
inline constexpr int kMadero            = 12;  // log
inline constexpr int kCuchara           = 13;  // spoon
inline constexpr int kTablon            = 14;  // plank
inline constexpr int kLlaveDeMetal      = 15;  // metal key
inline constexpr int kRoca              = 16;  // rock with a hook
inline constexpr int kBarraDeMetal      = 17;  // metal bar (a tool)
inline constexpr int kRegaderaVacia     = 18;  // empty watering can
inline constexpr int kCubo              = 19;  // bucket
inline constexpr int kTaza              = 20;  // tea cup
inline constexpr int kLlaveDeBronce     = 21;  // bronze key
inline constexpr int kRemo              = 22;  // oar
inline constexpr int kEngranaje         = 23;  // gear
inline constexpr int kManecilla         = 24;  // door handle
inline constexpr int kTetera            = 25;  // teapot
inline constexpr int kMaderaCortada     = 26;  // cut wood
inline constexpr int kSoplador          = 27;  // blower (a tool)
inline constexpr int kEspejoDeMano      = 28;  // hand mirror
inline constexpr int kDesarmador        = 29;  // screwdriver
inline constexpr int kManivela          = 30;  // crank
inline constexpr int kAlicate           = 31;  // pliers
inline constexpr int kBala              = 32;  // cannonball
inline constexpr int kPalanca           = 33;  // lever
inline constexpr int kEmblemaRedondo    = 34;  // circular emblem
inline constexpr int kMazo              = 35;  // mallet
inline constexpr int kEspadaVorpica     = 36;  // vorpal sword
inline constexpr int kDinamita          = 37;  // dynamite
inline constexpr int kLlaveDeCorazones  = 38;  // key of hearts
inline constexpr int kLlaveFlotante     = 39;  // floating key
inline constexpr int kLingote           = 40;  // gold ingot
inline constexpr int kYunque            = 41;  // anvil
inline constexpr int kLlaveReal         = 42;  // royal key
inline constexpr int kCanaDePescar      = 43;  // fishing rod
inline constexpr int kAzucar            = 44;  // sugar lumps
inline constexpr int kPicahielo         = 45;  // ice pick
inline constexpr int kZafiro            = 46;  // sapphire
inline constexpr int kEsmeralda         = 47;  // emerald
inline constexpr int kRubi              = 48;  // ruby
inline constexpr int kDiamante          = 49;  // diamond
inline constexpr int kRuna1             = 50;  // stone runes 1 to 4
inline constexpr int kRuna2             = 51;
inline constexpr int kRuna3             = 52;
inline constexpr int kRuna4             = 53;
inline constexpr int kEmblemaNegro      = 54;  // black emblem
inline constexpr int kEmblemaBlanco     = 55;  // white emblem
inline constexpr int kTrozo1            = 56;  // mirror shards 1 to 8
inline constexpr int kTrozo2            = 57;
inline constexpr int kTrozo3            = 58;
inline constexpr int kTrozo4            = 59;
inline constexpr int kTrozo5            = 60;
inline constexpr int kTrozo6            = 61;
inline constexpr int kTrozo7            = 62;
inline constexpr int kTrozo8            = 63;
inline constexpr int kRegaderaLlena     = 64;  // full watering can
inline constexpr int kCetro             = 65;  // sceptre
inline constexpr int kLlaveInglesa      = 66;  // wrench
inline constexpr int kCorona            = 67;  // crown
inline constexpr int kPalancaSuelta     = 68;  // the lever taken back out of its rock slot
// clang-format on

}  // namespace shell
