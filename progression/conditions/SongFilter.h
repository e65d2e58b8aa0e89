#pragma once
// A condition on the song played: one song of the current song list, by
// id or by position. It lends the song's name, singer and week to an
// achievement's texts and its opponent's icon as the avatar picture.
#include <memory>
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class Song;

class SongFilter : public BaseAchievementFilter, public IKeywordFilter, public IAvatarIconFilter {
 public:
  bool targetSpecificSong = false;
  int songIndex = 0;
  std::string songId;

  static std::shared_ptr<SongFilter> Create(int songIndex);

  bool TargetSpecificSong() const { return targetSpecificSong; }
  // Looked up afresh on every call. An index past the end logs an error and
  // gives the last song; none without a song list or for an unknown id.
  std::shared_ptr<Song> GetTargetSong() const;

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  // Without a target song the song's name reads empty.
  std::string Description() const override;
  // "~songName~", "~singer~" and "~week~"; without a target song the text
  // comes back unchanged.
  std::string ReplaceKeywords(const std::string& text) const final;
  std::shared_ptr<engine::Sprite> Icon() const final;

  static void DescribeFields(engine::FieldList<SongFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("targetSpecificSong", &SongFilter::targetSpecificSong);
    f.Add("songIndex", &SongFilter::songIndex);
    f.Add("songId", &SongFilter::songId);
  }
};

}  // namespace game
