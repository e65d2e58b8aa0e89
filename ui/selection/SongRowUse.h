#pragma once
// Puts a row of a song-picking list (custom songs, maps) in use: the song's
// content is fetched first unless the row is the list's default, then the
// row's id is stored as the one in use and the marks and buttons redrawn.
#include <memory>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/selection/CharacterSelect.h"

namespace game {

class Song;

engine::Routine UseSongRow(engine::Ref<CharacterSelect> list, engine::Ref<CharacterSelectCell> row,
                           std::shared_ptr<Song> song, bool fetch);

}  // namespace game
