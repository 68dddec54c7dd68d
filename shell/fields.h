#pragma once
// The 364 fields of the game state that the state file keeps, in the file's
// order, with the value each takes on a fresh start. One row a field; the
// comment names the scene that sets a flag and what the flag records.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace shell {

// What a field holds; the file keeps every kind alike as text.
enum class FieldKind { Scene, Language, Music, Progress, Clue, Slot, Visited, Volume };

// A field's value on a fresh start: a text or a number.
struct Fresh {
    constexpr Fresh(const char* t) : text(t), isText(true) {}
    constexpr Fresh(double n) : number(n) {}
    constexpr Fresh(int n) : number(n) {}
    std::string_view text;
    double number = 0;
    bool isText = false;
};

// One saved field: its place in the file (1-based), name, kind and fresh value.
struct Field {
    int position;
    std::string_view name;
    FieldKind kind;
    Fresh fresh;
};

namespace fields_table {
using enum FieldKind;

// clang-format off
inline constexpr Field kFields[] = {
    // What to resume and how it sounds
    {  1, "escena",            Scene,    "EINTRO"},           // the scene to resume; "EINTRO" while no game is started
    {  2, "idioma",            Language, "en"},               // language of every text: "es", "en", "fr" or "it"; fresh: the device's
    {  3, "pista",             Music,    "Audio/intro.mp3"},  // the music file, always "Audio/intro.mp3"

    // Progress flags: one step of a puzzle, one pick-up, one placed item, one animation played
    {  4, "llaveorot",         Progress, 0},                  // E102LLAVE: golden key taken from the hall table; item 1 given
    {  5, "ppabierta",         Progress, 0},                  // E101SALON: tiny door in the hall opened with the golden key; item 1 consumed
    {  6, "espatulat",         Progress, 0},                  // E103SECRETER: spatula taken from the desk drawer; item 3 given
    {  7, "cajonabierto",      Progress, 0},                  // E103SECRETER: desk drawer unlocked with the silver key; item 2 consumed
    {  8, "llavept",           Progress, 0},                  // E108LIBROM: silver key taken from the purple book; item 2 given
    {  9, "plmorador",         Progress, 0},                  // E108LMORADO: purple shelf book-order puzzle solved
    { 10, "plazulr",           Progress, 0},                  // E107LAZUL: blue shelf book-order puzzle solved
    { 11, "plrojor",           Progress, 0},                  // E106LROJO: red shelf book-order puzzle solved
    { 12, "mapatomado",        Progress, 0},                  // E104MAPA: wall map torn off with the spatula, number code revealed; item 3 consumed
    { 13, "botellatomada",     Progress, 0},                  // E106LIBROR: bottle in the red book drunk
    { 14, "llavemt",           Progress, 0},                  // E111MESA: purple key taken from the garden table; item 4 given
    { 15, "pmabierta",         Progress, 0},                  // E110PUERTA: garden door opened with the purple key; item 4 consumed
    { 16, "hongotomado",       Progress, 0},                  // E114HONGO: mushroom bitten: heroine back to normal size
    { 17, "dagatomada",        Progress, 0},                  // E112ARBOLZ: knife pulled from the note in the tree top; item 5 given
    { 18, "prtomada",          Progress, 0},                  // E109ENTRADA: red stone taken at the garden entrance; item 8 given
    { 19, "pvtomada",          Progress, 0},                  // E112ARBOLZ: green stone taken from the tree-top container; item 7 given
    { 20, "presuelta",         Progress, 0},                  // E115PIEDRAZ: sliding stone puzzle solved
    { 21, "patomada",          Progress, 0},                  // E115PIEDRA: yellow stone taken from the solved stone puzzle; item 6 given
    { 22, "acolocado",         Progress, 0},                  // E117TRONCO: yellow stone placed in the top socket of the log; item 6 consumed
    { 23, "rcolocado",         Progress, 0},                  // E117TRONCO: red stone placed in the left socket of the log; item 8 consumed
    { 24, "vcolocado",         Progress, 0},                  // E117TRONCO: green stone placed in the right socket of the log; item 7 consumed
    { 25, "prresuelto",        Progress, 0},                  // E117TRONCO: log wheel puzzle solved: stepping stones rise in the pond
    { 26, "egazul",            Progress, 0},                  // E119RIO: river ice broken with the ice pick (sapphire exposed); item 45 consumed
    { 27, "gemaat",            Progress, 0},                  // E119RIO: sapphire taken from the broken ice; item 46 given
    { 28, "cascadad",          Progress, 0},                  // E122PALANCA: cavern waterfall stopped by the lever
    { 29, "palancac",          Progress, 0},                  // E122PALANCA: lever placed in the rock slot by the waterfall; item 33 consumed
    { 30, "cofrepa",           Progress, 0},                  // E202COFRE: chest in the passage opened with the metal key; item 15 consumed
    { 31, "trozo1c",           Progress, 0},                  // E120ESPEJO: mirror shard 1 placed in the broken mirror; item 56 consumed
    { 32, "trozo2c",           Progress, 0},                  // E120ESPEJO: mirror shard 2 placed in the broken mirror; item 57 consumed
    { 33, "trozo3c",           Progress, 0},                  // E120ESPEJO: mirror shard 3 placed in the broken mirror; item 58 consumed
    { 34, "trozo4c",           Progress, 0},                  // E120ESPEJO: mirror shard 4 placed in the broken mirror; item 59 consumed
    { 35, "trozo5c",           Progress, 0},                  // E120ESPEJO: mirror shard 5 placed in the broken mirror; item 60 consumed
    { 36, "trozo6c",           Progress, 0},                  // E120ESPEJO: mirror shard 6 placed in the broken mirror; item 61 consumed
    { 37, "trozo7c",           Progress, 0},                  // E120ESPEJO: mirror shard 7 placed in the broken mirror; item 62 consumed
    { 38, "trozo8c",           Progress, 0},                  // E120ESPEJO: mirror shard 8 placed in the broken mirror; item 63 consumed
    { 39, "remousado",         Progress, 0},                  // E123LAGO: oar fitted to the lake boat; item 22 consumed
    { 40, "rocapicada",        Progress, 0},                  // E203BOSQUES: rock holding the staff broken with the pickaxe; item 10 kept
    { 41, "bastontomado",      Progress, 0},                  // E203BOSQUES: staff taken from the broken rock; item 11 given
    { 42, "hachatomada",       Progress, 0},                  // E204TRONCO: axe taken from the chopping block; item 9 given
    { 43, "muroabierto",       Progress, 0},                  // E204TRONCO: brick wall before the mine broken with the mallet; item 35 consumed
    { 44, "tablac",            Progress, 0},                  // E209TABLA: plank nailed over the broken step of the tree; item 14 consumed
    { 45, "picotomado",        Progress, 0},                  // E205MINA: pickaxe taken in the mine; item 10 given
    { 46, "bastonusado",       Progress, 0},                  // E118SENDERO: staff used to hook the floating barrel; item 11 consumed
    { 47, "egemav",            Progress, 0},                  // E208RAMA: rope of the hanging emerald cut with the knife; item 5 consumed
    { 48, "gemavt",            Progress, 0},                  // E214ICARRETA: emerald taken from the cart; item 47 given
    { 49, "manecillac",        Progress, 0},                  // E216PUERTA: handle fitted to the cabin door; item 24 consumed
    { 50, "troncotomado",      Progress, 0},                  // E304POZO: log by the well taken; item 12 given
    { 51, "manivelac",         Progress, 0},                  // E304POZO: crank fitted on the well; item 30 consumed
    { 52, "cuboc",             Progress, 0},                  // E304POZO: bucket hung on the well hook; item 19 consumed
    { 53, "egroja",            Progress, 0},                  // E305CHIMENEA: fireplace fire put out with the full watering can (ruby exposed); item 64 consumed
    { 54, "gemart",            Progress, 0},                  // E305CHIMENEA: ruby taken from the fireplace; item 48 given
    { 55, "cucharat",          Progress, 0},                  // E408CUBETA: spoon taken from the bucket; item 13 given
    { 56, "tablasq",           Progress, 0},                  // E306COCINA: planks pried off the kitchen oven with the metal bar; item 17 kept
    { 57, "tablat",            Progress, 0},                  // E306COCINA: loose plank taken in the kitchen; item 14 given
    { 58, "llavepct",          Progress, 0},                  // E307CUARTO: metal key taken from the magic chest of drawers; item 15 given
    { 59, "rocat",             Progress, 0},                  // E421ESPADA: rock with an embedded hook taken; item 16 given
    { 60, "mabierta",          Progress, 0},                  // E309CANDADO: burrow padlock opened
    { 61, "barrat",            Progress, 0},                  // E310IMADRIGUERA: metal bar taken in the burrow; item 17 given
    { 62, "regaderat",         Progress, 0},                  // E311SENDERO: empty watering can taken on the path; item 18 given
    { 63, "cerrojoa",          Progress, 0},                  // E315CERROJO: gear bolt of the hatter's door opened with the gear; item 23 consumed
    { 64, "tazat",             Progress, 0},                  // E320TE: tea cup taken from the tea table; item 20 given
    { 65, "armarioa",          Progress, 0},                  // E317TALLER: workshop cabinet unlocked with the bronze key; item 21 consumed
    { 66, "calentadora",       Progress, 0},                  // E317TALLER: heater opened with the pliers; item 31 consumed
    { 67, "llaveat",           Progress, 0},                  // E317TALLER: bronze key taken from the heater; item 21 given
    { 68, "psresuelto",        Progress, 0},                  // E318SOMBREROS: hat shelf puzzle solved (workshop panel slides, oar shown)
    { 69, "remot",             Progress, 0},                  // E317TALLER: oar taken from the workshop panel; item 22 given
    { 70, "armariofa",         Progress, 0},                  // E319MEZZANINE: floating wardrobe unlocked with the floating key; item 39 consumed
    { 71, "espejo6t",          Progress, 0},                  // E319MEZZANINE: mirror shard 6 taken from the floating wardrobe; item 61 given
    { 72, "engranajet",        Progress, 0},                  // E212MIRADORD: gear taken at the right lookout; item 23 given
    { 73, "manecillat",        Progress, 0},                  // E316ESCRITORIO: door handle taken from the desk; item 24 given
    { 74, "teterat",           Progress, 0},                  // E218COCINA: hot teapot taken from the stove; item 25 given
    { 75, "maderac",           Progress, 0},                  // E218COCINA: cut wood put into the kitchen stove; item 26 consumed
    { 76, "fuegoe",            Progress, 0},                  // E218COCINA: kitchen stove lit with the blower; item 27 kept
    { 77, "mcolocada",         Progress, 0},                  // E204TRONCO: log placed on the chopping block; item 12 consumed
    { 78, "mcortada",          Progress, 0},                  // E204TRONCO: log on the block chopped with the axe; item 9 consumed
    { 79, "maderact",          Progress, 0},                  // E204TRONCO: cut wood taken from the chopping block; item 26 given
    { 80, "espejo1t",          Progress, 0},                  // E220RELOJES: mirror shard 1 taken from the clock-room compartment; item 56 given
    { 81, "sopladort",         Progress, 0},                  // E220RELOJES: blower taken in the clock room; item 27 given
    { 82, "reloj1a",           Progress, 0},                  // E221RELOJ1: clock 1 of the clock room set right (E221RELOJ1)
    { 83, "reloj2a",           Progress, 0},                  // E222RELOJ2: clock 2 of the clock room set right (E222RELOJ2)
    { 84, "reloj3a",           Progress, 0},                  // E223RELOJ3: clock 3 of the clock room set right (E223RELOJ3)
    { 85, "reloj4a",           Progress, 0},                  // E224RELOJ4: clock 4 of the clock room set right (E224RELOJ4)
    { 86, "reloj5a",           Progress, 0},                  // E225RELOJ5: clock 5 of the clock room set right (E225RELOJ5)
    { 87, "espejot",           Progress, 0},                  // E226HABITACION: hand mirror taken in the bedroom; item 28 given
    { 88, "panela",            Progress, 0},                  // E210COPA: tree-top panel pried off with the metal bar; item 17 kept
    { 89, "desarmadort",       Progress, 0},                  // E306COCINA: screwdriver taken from the oven; item 29 given
    { 90, "manivelas",         Progress, 0},                  // E219MOLINO: mill crank freed with the screwdriver; item 29 consumed
    { 91, "manivelat",         Progress, 0},                  // E219MOLINO: mill crank taken; item 30 given
    { 92, "cubot",             Progress, 0},                  // E313SOMBRERERO: bucket taken at the hatter's house; item 19 given
    { 93, "alicatet",          Progress, 0},                  // E304POZO: pliers taken from the well bucket; item 31 given
    { 94, "balat",             Progress, 0},                  // E403CANON: cannonball taken at the cannon; item 32 given
    { 95, "palancas",          Progress, 0},                  // E404CARRUAJE: carriage brake lever loosened with the wrench; item 66 consumed
    { 96, "palancat",          Progress, 0},                  // E404CARRUAJE: carriage lever taken; item 33 given
    { 97, "emblemac",          Progress, 0},                  // E406PUERTA: round emblem placed in the tower door; item 34 consumed
    { 98, "emblemat",          Progress, 0},                  // E202COFRE: round emblem taken from the chest; item 34 given
    { 99, "eblancoc",          Progress, 0},                  // E409CABALLEROS: white emblem placed on the right knight; item 55 consumed
    {100, "enegroc",           Progress, 0},                  // E409CABALLEROS: black emblem placed on the left knight; item 54 consumed
    {101, "pcbabierta",        Progress, 0},                  // E411CERROJO: castle door bolt opened (dials solved or skip button)
    {102, "mazot",             Progress, 0},                  // E501ENTRADA: mallet taken at the entrance of the fifth area; item 35 given
    {103, "parbolr",           Progress, 0},                  // E414PB: tree painting tile puzzle solved
    {104, "pfloresr",          Progress, 0},                  // E414PA: flowers painting tile puzzle solved
    {105, "tronor",            Progress, 0},                  // E418JUEGO: board game solved: the throne can move
    {106, "animart",           Progress, 0},                  // E418SALON: throne slide animation already played
    {107, "pasajer",           Progress, 0},                  // E417PMURAL: mural button pattern solved: secret passage opens
    {108, "animarp",           Progress, 0},                  // E419CAMARA: passage rise animation already played
    {109, "muror1a",           Progress, 0},                  // E420PASAJE: rock wall of rune 1 broken with the pickaxe; item 10 kept
    {110, "runa1t",            Progress, 0},                  // E420PASAJE: stone rune 1 taken; item 50 given
    {111, "espadac",           Progress, 0},                  // E421ESPADA: vorpal sword placed on the pedestal; item 36 consumed
    {112, "espejo7t",          Progress, 0},                  // E421ESPADA: mirror shard 7 taken from under the pedestal; item 62 given
    {113, "runa1c",            Progress, 0},                  // E502MAZMORRA: rune set in the upper-left dungeon slot; item 51 consumed
    {114, "runa2c",            Progress, 0},                  // E502MAZMORRA: rune set in the lower-left dungeon slot; item 53 consumed
    {115, "runa3c",            Progress, 0},                  // E502MAZMORRA: rune set in the upper-right dungeon slot; item 50 consumed
    {116, "runa4c",            Progress, 0},                  // E502MAZMORRA: rune set in the lower-right dungeon slot; item 52 consumed
    {117, "espadat",           Progress, 0},                  // E503JABBER: vorpal sword taken from the monster remains; item 36 given
    {118, "espejoc",           Progress, 0},                  // E505ESPEJOS: hand mirror set on the mirror-hall pedestal; item 28 consumed
    {119, "antorcha",          Progress, 0},                  // E505ESPEJOS: all four mirror-hall torches lit
    {120, "teteral",           Progress, 0},                  // E507FOSO: teapot thrown into the bottomless pit; item 25 consumed
    {121, "lingotet",          Progress, 0},                  // E509FUENTE: gold ingot taken at the fountain; item 40 given
    {122, "palancacc",         Progress, 0},                  // E511PUERTAS: lever set into the rock slot by the stone doors; item 68 consumed
    {123, "ppcabiertas",       Progress, 0},                  // E514MURO: stone wall blown open (dynamite lit with the blower); item 27 kept
    {124, "yunquet",           Progress, 0},                  // E513YUNQUE: anvil taken; item 41 given
    {125, "muror2a",           Progress, 0},                  // E513YUNQUE: loose rocks in the anvil room broken with the pickaxe; item 10 kept
    {126, "runa2t",            Progress, 0},                  // E513YUNQUE: stone rune 2 taken; item 51 given
    {127, "espejo5t",          Progress, 0},                  // E514MURO: mirror shard 5 taken behind the blown wall; item 60 given
    {128, "murod",             Progress, 0},                  // E514MURO: dynamite pushed into the hole of the stone wall; item 37 consumed
    {129, "ventanar",          Progress, 0},                  // E407ITORRE: all four tower latches freed (hook puzzle solved)
    {130, "portonma",          Progress, 0},                  // E604PORTON: palace-grounds gate opened (three gears and planks puzzle solved)
    {131, "cofrela",           Progress, 0},                  // E607MESA: wooden chest on the table unlocked with the royal key; item 42 consumed
    {132, "dinamitat",         Progress, 0},                  // E607MESA: dynamite taken from the table chest; item 37 given
    {133, "puertaca",          Progress, 0},                  // E609PUERTA: palace door with the heart lock opened; item 38 consumed
    {134, "llavect",           Progress, 0},                  // E610PA3: heart key taken from the labyrinth pedestal; item 38 given
    {135, "puertaja",          Progress, 0},                  // E502MAZMORRA: dungeon door to the monster room unlocked (all four runes set)
    {136, "diamanteat",        Progress, 0},                  // E506TEMBLOR: diamond taken in the tremor cave; item 49 given
    {137, "tazal",             Progress, 0},                  // E507FOSO: tea cup thrown into the bottomless pit; item 20 consumed
    {138, "cucharal",          Progress, 0},                  // E507FOSO: spoon thrown into the bottomless pit; item 13 consumed
    {139, "azucarl",           Progress, 0},                  // E507FOSO: sugar lumps thrown into the bottomless pit; item 44 consumed
    {140, "llaveft",           Progress, 0},                  // E507FOSO: floating key taken above the pit; item 39 given
    {141, "canau",             Progress, 0},                  // E510AGUA: fishing rod used on the glint in the pool; item 43 consumed
    {142, "coronat",           Progress, 0},                  // E510AGUA: crown taken from the pool; item 67 given
    {143, "coronac",           Progress, 0},                  // E611PALACIO: crown placed in the palace-hall panel; item 67 consumed
    {144, "cetroc",            Progress, 0},                  // E611PALACIO: scepter placed in the palace-hall panel; item 65 consumed
    {145, "llavedt",           Progress, 0},                  // E614TRONO: royal key taken from the throne; item 42 given
    {146, "crabierto",         Progress, 0},                  // E616CERROJO: chest of the chest room unlocked (three-disc lock solved)
    {147, "cmabierto",         Progress, 0},                  // E310COFRE: chest picture lock solved
    {148, "canat",             Progress, 0},                  // E617INTERIOR: fishing rod taken from the chest; item 43 given
    {149, "runa3t",            Progress, 0},                  // E314PUERTA: stone rune 3 taken from the broken rocks; item 52 given
    {150, "terront",           Progress, 0},                  // E310INTERIOR: sugar lumps taken from the chest; item 44 given
    {151, "picat",             Progress, 0},                  // E310INTERIOR: ice pick taken from the chest; item 45 given
    {152, "pra",               Progress, 0},                  // E612TONG: gong tune played correctly (left-hall door opens)
    {153, "armariora",         Progress, 0},                  // E614PANEL: closet panel code entered (closet unlocked)
    {154, "espejo3t",          Progress, 0},                  // E613SEGUNDO: mirror shard 3 taken from the closet; item 58 given
    {155, "grojac",            Progress, 0},                  // E308LEONES: ruby set in the red lion socket; item 48 consumed
    {156, "gamarillac",        Progress, 0},                  // E308LEONES: diamond set in the yellow lion socket; item 49 consumed
    {157, "gverdec",           Progress, 0},                  // E308LEONES: emerald set in the green lion socket; item 47 consumed
    {158, "gazulc",            Progress, 0},                  // E308LEONES: sapphire set in the blue lion socket; item 46 consumed
    {159, "ramasa",            Progress, 0},                  // E308LEONES: lion puzzle solved, branches lowered
    {160, "espejo2t",          Progress, 0},                  // E308LEONES: mirror shard 2 taken from the lowered branches; item 57 given
    {161, "espejo8t",          Progress, 0},                  // E407ITORRE: mirror shard 8 taken from the tower chest; item 63 given
    {162, "enegrot",           Progress, 0},                  // E514MURO: black emblem taken by the wall; item 54 given
    {163, "eblancot",          Progress, 0},                  // E506TEMBLOR: white emblem taken in the tremor cave; item 55 given
    {164, "palancabt",         Progress, 0},                  // E122PALANCA: lever taken back out of the rock slot by the waterfall; item 68 given
    {165, "regaderac",         Progress, 0},                  // E121CAVERNA: empty watering can filled at the cavern waterfall; item 18 consumed
    {166, "regaderabt",        Progress, 0},                  // E121CAVERNA: full watering can taken; item 64 given
    {167, "muror4a",           Progress, 0},                  // E609PUERTA: rocks beside the palace door broken with the pickaxe; item 10 kept
    {168, "runa4t",            Progress, 0},                  // E609PUERTA: stone rune 4 taken; item 53 given
    {169, "muror3a",           Progress, 0},                  // E314PUERTA: rocks by the hatter's door broken with the pickaxe; item 10 kept
    {170, "cetrot",            Progress, 0},                  // E617INTERIOR: scepter taken from the chest; item 65 given
    {171, "cizallat",          Progress, 0},                  // E305CHIMENEA: wrench taken from the fireplace; item 66 given
    {172, "barrila",           Progress, 0},                  // E118BARRIL: barrel pried open with the metal bar; item 17 kept
    {173, "espejo4t",          Progress, 0},                  // E118BARRIL: mirror shard 4 taken from the barrel; item 59 given
    {174, "gancho1r",          Progress, 0},                  // E407ITORRE: tower hook 1 loaded with its weight (cannonball); item 32 consumed
    {175, "gancho2r",          Progress, 0},                  // E407ITORRE: tower hook 2 loaded with its weight (gold ingot); item 40 consumed
    {176, "gancho3r",          Progress, 0},                  // E407ITORRE: tower hook 3 loaded with its weight (anvil); item 41 consumed
    {177, "gancho4r",          Progress, 0},                  // E407ITORRE: tower hook 4 loaded with its weight (hooked rock); item 16 consumed
    {178, "maquina",           Progress, 0},                  // E211MADEROS: four-piece lock solved, flying machine released
    {179, "manimada",          Progress, 0},                  // E211MIRADORI: flying-machine rise animation already played

    // Clue flags: the digit names the notes page that shows the sketch
    {180, "pista1a",           Clue,     0},                  // E103CARTA: welcome letter; notes page 1 (EGUIA01)
    {181, "pista1b",           Clue,     0},                  // E104MAPA: number code of the torn map; notes page 1 (EGUIA01)
    {182, "pista1c",           Clue,     0},                  // E107LIBROA: picture in the blue book; notes page 1 (EGUIA01)
    {183, "pista2a",           Clue,     0},                  // E112CLAVE: loose page found in the tree; notes page 2 (EGUIA02)
    {184, "pista3a",           Clue,     0},                  // E215RELOJS: sundial time; notes page 3 (EGUIA03); the clock of E224RELOJ4 accepts its time only when this is 1
    {185, "pista3b",           Clue,     0},                  // E305INTERIOR: stopped pocket-watch time; notes page 3 (EGUIA03); the clock of E225RELOJ5 accepts its time only when this is 1
    {186, "pista3c",           Clue,     0},                  // E226HABITACION: bedside-clock time; notes page 3 (EGUIA03); the clock of E223RELOJ3 accepts its time only when this is 1
    {187, "pista3d",           Clue,     0},                  // E509FUENTE: underwater-clock time; notes page 3 (EGUIA03); the clock of E222RELOJ2 accepts its time only when this is 1
    {188, "pista3e",           Clue,     0},                  // E605JARDINES: garden-clock time; notes page 3 (EGUIA03); the clock of E221RELOJ1 accepts its time only when this is 1
    {189, "pista4a",           Clue,     0},                  // E320PISTA: paper with numbers; notes page 4 (EGUIA04)
    {190, "pista4b",           Clue,     0},                  // E312DECRETO: decree; notes page 4 (EGUIA04)
    {191, "pista5a",           Clue,     0},                  // E220NOTAS: sheet music; notes page 5 (EGUIA05)
    {192, "pista6a",           Clue,     0},                  // E413CUADROI: left painting code panel; notes page 6 (EGUIA06)
    {193, "pista6b",           Clue,     0},                  // E416CUADROD: right painting code panel; notes page 6 (EGUIA06)
    {194, "pista6c",           Clue,     0},                  // E205MINA: mine clue; notes page 6 (EGUIA06)
    {195, "pista7a",           Clue,     0},                  // E512PLANETAS: planets around a star; notes page 7 (EGUIA07)
    {196, "pista8a",           Clue,     0},                  // E603PIEDRA: symbols on the stone; notes page 8 (EGUIA08)
    {197, "pista8b",           Clue,     0},                  // E612ESPEJO: what the dusty mirror reflects; notes page 8 (EGUIA08)
    {198, "pista9a",           Clue,     0},                  // E614PISTA: note by the throne; notes page 9 (EGUIA09)
    {199, "pista9b",           Clue,     0},                  // E614RELOJ: clock with four hands; notes page 9 (EGUIA09)

    // Inventory slots: a copy of Inventario, item ids, 0 for empty
    {200, "slot1",             Slot,     0},
    {201, "slot2",             Slot,     0},
    {202, "slot3",             Slot,     0},
    {203, "slot4",             Slot,     0},
    {204, "slot5",             Slot,     0},
    {205, "slot6",             Slot,     0},
    {206, "slot7",             Slot,     0},
    {207, "slot8",             Slot,     0},
    {208, "slot9",             Slot,     0},
    {209, "slot10",            Slot,     0},
    {210, "slot11",            Slot,     0},
    {211, "slot12",            Slot,     0},
    {212, "slot13",            Slot,     0},
    {213, "slot14",            Slot,     0},
    {214, "slot15",            Slot,     0},
    {215, "slot16",            Slot,     0},
    {216, "slot17",            Slot,     0},
    {217, "slot18",            Slot,     0},
    {218, "slot19",            Slot,     0},
    {219, "slot20",            Slot,     0},

    // Visited flags: the scene has been entered at least once; the area maps read them
    {220, "E101SALONV",        Visited,  0},
    {221, "E102LLAVEV",        Visited,  0},
    {222, "E103CARTAV",        Visited,  0},
    {223, "E103SECRETERV",     Visited,  0},
    {224, "E104MAPAV",         Visited,  0},
    {225, "E105LIBREROV",      Visited,  0},
    {226, "E106LIBRORV",       Visited,  0},
    {227, "E106LROJOV",        Visited,  0},
    {228, "E107LAZULV",        Visited,  0},
    {229, "E107LIBROAV",       Visited,  0},
    {230, "E108LMORADOV",      Visited,  0},
    {231, "E108LIBROMV",       Visited,  0},
    {232, "E109ENTRADAV",      Visited,  0},
    {233, "E110PUERTAV",       Visited,  0},
    {234, "E111MESAV",         Visited,  0},
    {235, "E112ARBOLV",        Visited,  0},
    {236, "E112ARBOLZV",       Visited,  0},
    {237, "E112CLAVEV",        Visited,  0},
    {238, "E113ESTANQUEV",     Visited,  0},
    {239, "E114HONGOV",        Visited,  0},
    {240, "E115PIEDRAV",       Visited,  0},
    {241, "E115PIEDRAZV",      Visited,  0},
    {242, "E117TRONCOV",       Visited,  0},
    {243, "E118BARRILV",       Visited,  0},
    {244, "E118SENDEROV",      Visited,  0},
    {245, "E119RIOV",          Visited,  0},
    {246, "E120ESPEJOV",       Visited,  0},
    {247, "E121CAVERNAV",      Visited,  0},
    {248, "E122PALANCAV",      Visited,  0},
    {249, "E123LAGOV",         Visited,  0},
    {250, "E201PASAJEV",       Visited,  0},
    {251, "E202COFREV",        Visited,  0},
    {252, "E203BOSQUESV",      Visited,  0},
    {253, "E204TRONCOV",       Visited,  0},
    {254, "E205MINAV",         Visited,  0},
    {255, "E206BARBOL1V",      Visited,  0},
    {256, "E207BARBOL2V",      Visited,  0},
    {257, "E208RAMAV",         Visited,  0},
    {258, "E209TABLAV",        Visited,  0},
    {259, "E210COPAV",         Visited,  0},
    {260, "E211MADEROSV",      Visited,  0},
    {261, "E211MIRADORIV",     Visited,  0},
    {262, "E212MIRADORDV",     Visited,  0},
    {263, "E212VENTANAV",      Visited,  0},
    {264, "E213DCABANAV",      Visited,  0},
    {265, "E214CARRETAV",      Visited,  0},
    {266, "E215CABANAV",       Visited,  0},
    {267, "E215RELOJSV",       Visited,  0},
    {268, "E216ENTRADACV",     Visited,  0},
    {269, "E216PUERTAV",       Visited,  0},
    {270, "E217INTERIORV",     Visited,  0},
    {271, "E218COCINAV",       Visited,  0},
    {272, "E219MOLINOV",       Visited,  0},
    {273, "E220NOTASV",        Visited,  0},
    {274, "E220RELOJESV",      Visited,  0},
    {275, "E221RELOJ1V",       Visited,  0},
    {276, "E222RELOJ2V",       Visited,  0},
    {277, "E223RELOJ3V",       Visited,  0},
    {278, "E224RELOJ4V",       Visited,  0},
    {279, "E225RELOJ5V",       Visited,  0},
    {280, "E226HABITACIONV",   Visited,  0},
    {281, "E301VILLAV",        Visited,  0},
    {282, "E302CASAV",         Visited,  0},
    {283, "E303ENTRADAV",      Visited,  0},
    {284, "E304POZOV",         Visited,  0},
    {285, "E305CHIMENEAV",     Visited,  0},
    {286, "E305INTERIORV",     Visited,  0},
    {287, "E306COCINAV",       Visited,  0},
    {288, "E307CUARTOV",       Visited,  0},
    {289, "E308CAMINOV",       Visited,  0},
    {290, "E308LEONESV",       Visited,  0},
    {291, "E309CANDADOV",      Visited,  0},
    {292, "E309MADRIGUERAV",   Visited,  0},
    {293, "E310COFREV",        Visited,  0},
    {294, "E310IMADRIGUERAV",  Visited,  0},
    {295, "E311SENDEROV",      Visited,  0},
    {296, "E312DECRETOV",      Visited,  0},
    {297, "E312SENDERO2V",     Visited,  0},
    {298, "E313SOMBREREROV",   Visited,  0},
    {299, "E314PUERTAV",       Visited,  0},
    {300, "E315CERROJOV",      Visited,  0},
    {301, "E316ESCRITORIOV",   Visited,  0},
    {302, "E316INTERIORSV",    Visited,  0},
    {303, "E317TALLERV",       Visited,  0},
    {304, "E318SOMBREROSV",    Visited,  0},
    {305, "E319MEZZANINEV",    Visited,  0},
    {306, "E320TEV",           Visited,  0},
    {307, "E401HCASTILLOV",    Visited,  0},
    {308, "E402HCASTILLOBV",   Visited,  0},
    {309, "E403CANONV",        Visited,  0},
    {310, "E404CARRUAJEV",     Visited,  0},
    {311, "E405ETORREV",       Visited,  0},
    {312, "E406PUERTAV",       Visited,  0},
    {313, "E407ITORREV",       Visited,  0},
    {314, "E408ECASTILLOV",    Visited,  0},
    {315, "E409CABALLEROSV",   Visited,  0},
    {316, "E410PUERTAV",       Visited,  0},
    {317, "E411CERROJOV",      Visited,  0},
    {318, "E411INTERIORV",     Visited,  0},
    {319, "E412IZQUIERDAV",    Visited,  0},
    {320, "E413CUADROIV",      Visited,  0},
    {321, "E415DERECHAV",      Visited,  0},
    {322, "E416CUADRODV",      Visited,  0},
    {323, "E419CAMARAV",       Visited,  0},
    {324, "E418JUEGOV",        Visited,  0},
    {325, "E418SALONV",        Visited,  0},
    {326, "E420PASAJEV",       Visited,  0},
    {327, "E421ESPADAV",       Visited,  0},
    {328, "E501ENTRADAV",      Visited,  0},
    {329, "E502MAZMORRAV",     Visited,  0},
    {330, "E503JABBERV",       Visited,  0},
    {331, "E504HUBV",          Visited,  0},
    {332, "E504MURALV",        Visited,  0},
    {333, "E505ESPEJOSV",      Visited,  0},
    {334, "E506TEMBLORV",      Visited,  0},
    {335, "E507FOSOV",         Visited,  0},
    {336, "E507ROTULOV",       Visited,  0},
    {337, "E508HUBAGUAV",      Visited,  0},
    {338, "E509FUENTEV",       Visited,  0},
    {339, "E510AGUAV",         Visited,  0},
    {340, "E511PUERTASV",      Visited,  0},
    {341, "E512CUARTOV",       Visited,  0},
    {342, "E512PLANETASV",     Visited,  0},
    {343, "E513YUNQUEV",       Visited,  0},
    {344, "E514MUROV",         Visited,  0},
    {345, "E601TORREV",        Visited,  0},
    {346, "E602ENTRADAV",      Visited,  0},
    {347, "E603PIEDRAV",       Visited,  0},
    {348, "E604PORTONV",       Visited,  0},
    {349, "E605JARDINESV",     Visited,  0},
    {350, "E606SENDEROV",      Visited,  0},
    {351, "E607MESAV",         Visited,  0},
    {352, "E608FRENTEV",       Visited,  0},
    {353, "E609PUERTAV",       Visited,  0},
    {354, "E610LABERINTOV",    Visited,  0},
    {355, "E611PALACIOV",      Visited,  0},
    {356, "E612DERECHAV",      Visited,  0},
    {357, "E612ESPEJOV",       Visited,  0},
    {358, "E612IZQUIERDAV",    Visited,  0},
    {359, "E613SEGUNDOV",      Visited,  0},
    {360, "E614PANELV",        Visited,  0},
    {361, "E614TRONOV",        Visited,  0},
    {362, "E615COFREV",        Visited,  0},

    // Volumes
    {363, "vmusica",           Volume,   0.6},                // music volume (channel 20), 0 to 1
    {364, "vsonido",           Volume,   0.9},                // sound volume (master output), 0 to 1
};
// clang-format on

}  // namespace fields_table

using fields_table::kFields;

inline constexpr std::size_t kFieldCount = std::size(kFields);
static_assert(kFieldCount == 364, "the state file holds 364 values");
static_assert([] {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFields[i].position != static_cast<int>(i) + 1) return false;
    return true;
}(), "positions run 1, 2, 3... in table order");

}  // namespace shell
