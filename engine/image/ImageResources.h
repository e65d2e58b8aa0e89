#pragma once
// Lets Resources::Load read PNG and JPEG files as Texture2D and as whole-picture
// Sprites (centred pivot, 100 pixels per unit). Call at start-up; the loaders
// are standing ones, so calling again changes nothing. A PNG's pixels are
// decoded the first time something reads them (a damaged one is logged then
// and stays clear).
namespace engine {

void RegisterImageLoaders();

}  // namespace engine
