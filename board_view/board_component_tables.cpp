// The board's picture and material name tables, by picture index.
#include "board_view/board_component.h"

namespace board_view {

// Maps a picture index to the asset name that ChangeSprite or ChangeMaterial appends to a folder
// path before loading. Position is the key, so moving an entry changes which picture an index
// shows. The numbers do not simply follow the index: index 11 holds c_40, index 12 holds c_13 and
// index 39 holds c_12.
const std::array<std::string_view, 40> BoardComponent::TabDefFruitSpritesName = {
    "c_01", "c_02", "c_03", "c_04", "c_05", "c_06", "c_07", "c_08", "c_09", "c_10",
    "c_11", "c_40", "c_13", "c_14", "c_15", "c_16", "c_17", "c_18", "c_19", "c_20",
    "c_21", "c_22", "c_23", "c_24", "c_25", "c_26", "c_27", "c_28", "c_29", "c_30",
    "c_31", "c_32", "c_33", "c_34", "c_35", "c_36", "c_37", "c_38", "c_39", "c_12",
};

// Indexes 0-8 are the c names, 9-17 the t names, 18-26 the w names and 27-33 the doubled letters.
const std::array<std::string_view, 34> BoardComponent::TabDefMaterialsMahjongName = {
    "mjpng_c1", "mjpng_c2", "mjpng_c3", "mjpng_c4", "mjpng_c5", "mjpng_c6", "mjpng_c7", "mjpng_c8", "mjpng_c9",
    "mjpng_t1", "mjpng_t2", "mjpng_t3", "mjpng_t4", "mjpng_t5", "mjpng_t6", "mjpng_t7", "mjpng_t8", "mjpng_t9",
    "mjpng_w1", "mjpng_w2", "mjpng_w3", "mjpng_w4", "mjpng_w5", "mjpng_w6", "mjpng_w7", "mjpng_w8", "mjpng_w9",
    "mjpng_ee", "mjpng_ss", "mjpng_ww", "mjpng_nn", "mjpng_cc", "mjpng_ff", "mjpng_bb",
};

// Copies the array above, so it must stay defined after it.
const std::array<std::string_view, 34> BoardComponent::TabDefMahjongSpritesName = TabDefMaterialsMahjongName;

// Must be as long as the mahjong table, whose size is the bound ChangeSprite checks for both.
// Numbers jump: index 28 is ch_30, index 29 is ch_32.
const std::array<std::string_view, 34> BoardComponent::TabDefXmasSpritesName = {
    "ch_02", "ch_03", "ch_04", "ch_05", "ch_06", "ch_07", "ch_08", "ch_09", "ch_10", "ch_11",
    "ch_12", "ch_13", "ch_14", "ch_15", "ch_16", "ch_17", "ch_18", "ch_19", "ch_20", "ch_21",
    "ch_22", "ch_23", "ch_24", "ch_25", "ch_26", "ch_27", "ch_28", "ch_29", "ch_30", "ch_32",
    "ch_33", "ch_34", "ch_36", "ch_37",
};

// Filled for the dessert theme; nothing reads it yet.
const std::array<std::string_view, 36> BoardComponent::TabDefMaterialsDessertName = {
    "DeMat_01", "DeMat_02", "DeMat_03", "DeMat_04", "DeMat_05", "DeMat_06", "DeMat_07", "DeMat_08", "DeMat_09",
    "DeMat_10", "DeMat_11", "DeMat_12", "DeMat_13", "DeMat_14", "DeMat_15", "DeMat_16", "DeMat_17", "DeMat_18",
    "DeMat_19", "DeMat_20", "DeMat_21", "DeMat_22", "DeMat_23", "DeMat_24", "DeMat_25", "DeMat_26", "DeMat_27",
    "DeMat_28", "DeMat_29", "DeMat_30", "DeMat_31", "DeMat_32", "DeMat_33", "DeMat_34", "DeMat_35", "DeMat_36",
};

}  // namespace board_view
