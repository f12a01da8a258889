#pragma once
// The sword hero `duz`: the hero template "duz" (body, hit volumes, animator
// with every state and clip event the kit names, both skins, the sword path
// "Eposition" and the bone "上半身"), its blast, flying sword, magic blade and
// the display sword of the transformation's end,
// its effects with the two sword-flow streams, the resource widget and the
// roster asset "Heroes/duz".
namespace content {

inline constexpr const char* kDuzTemplate = "duz";
inline constexpr const char* kDuzBlastTemplate = "DuzBlast";
inline constexpr const char* kDuzSwordTemplate = "DuzFlyingSword";
inline constexpr const char* kDuzBladeTemplate = "DuzMagicBlade";
inline constexpr const char* kDuzDisplaySwordTemplate = "DuzDisplaySword";
inline constexpr const char* kDuzWidgetTemplate = "Resource3";
inline constexpr const char* kDuzInfoPath = "Heroes/duz";

void RegisterDuzContent();

}  // namespace content
