#pragma once
// The pictures of the inverter tree: 0 the bus ("Inverters"), 1 an inverter, 2 the current inverter.
namespace vcl {
class TImageList;
}

inline constexpr int TreeImageBus = 0;
inline constexpr int TreeImageInverter = 1;
inline constexpr int TreeImageCurrent = 2;
inline constexpr int TreeImageSize = 25;

// Replaces the list's pictures with the three tree pictures, drawn pixel by pixel at the list's size.
void DrawTreeImages(vcl::TImageList& list);
