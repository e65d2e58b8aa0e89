/*
 * Holds the settings as a macro list that makes no code until another macro is passed in as X. It
 * is expanded three times: into the static members, into the rows of the lookup table and into the
 * assignments that restore the defaults. One added line therefore gives a setting all three. Type
 * names such as IntGrid and the GameConfigDefaults functions are resolved where the list is
 * expanded, so they must be declared there; this file includes nothing itself.
 */
#pragma once
// The game's settings, one line each: kind, C++ type, name, default.
// GameConfig declares a static member per line and builds its by-name
// registry from the same list, so the two can never drift apart.
//
// Kinds: Bool, Int, Float, String, Color, Vector3, StringList, FloatList, IntGrid.
// Nothing is fetched from a host the build names: the addresses of what the
// game downloads are empty until the remote configuration (or the player)
// gives them. Pages a player opens with a tap keep their addresses.

#define RB_DOCS_HOST "https://docs.moonvault.example/"
// This and the host above must stay plain string literals, because the list joins them to other
// text by placing literals side by side. RB_DOCS_HOST "credits" becomes a single literal that way;
// a constant or a std::string in their place would not compile.
#define RB_ADVERTISED_APP_ID "com.ZandrikStd.Starvault"

// X must take its last argument as variadic, since braces do not protect commas from the
// preprocessor: {{1, 1}, {99999, 3}} arrives as four pieces, which __VA_ARGS__ joins again. No
// separator stands between entries, so each X supplies its own comma or semicolon. Every line but
// the last needs the closing backslash, and a // comment inside the list would swallow the lines
// after it. The name is also the lookup key, so renaming a setting breaks callers that use the old
// text. Defaults are evaluated again on each reset.
#define RB_GAME_CONFIG_FIELDS(X)                                                                                   \
  X(Bool, bool, AUTO_PLAY, false)                                                                                  \
  X(String, std::string, CHARACTER_CLOUD_URL, "")                                                                  \
  X(String, std::string, NOTE_CLOUD_URL, "")                                                                       \
  X(String, std::string, HEALTHBAR_CLOUD_URL, "")                                                                  \
  X(String, std::string, TOUCH_EFFECT_CLOUD_URL, "")                                                               \
  X(String, std::string, COMBO_TEXT_EFFECT_CLOUD_URL, "")                                                          \
  X(String, std::string, COUNT_DOWN_START_GAME_CLOUD_URL, "")                                                      \
  X(Int, int, SONG_DATA_VERSION, 5)                                                                                \
  X(Int, int, YOUTUBE_SONG_DATA_VERSION, 1)                                                                        \
  X(String, std::string, GAME_VERSION_STR, "5.4.3")                                                                \
  X(Int, int, NUMBER_SONG_OFFLINE, 40)                                                                             \
  X(Int, int, NUMBER_REVIVAL_TIME, 2)                                                                              \
  X(Int, int, NUMBER_TIME_PLAY_GAME_TO_LOGIN_GS, 1)                                                                \
  X(Int, int, SCORE_STAR_1, 10)                                                                                    \
  X(Int, int, SCORE_STAR_2, 20)                                                                                    \
  X(Int, int, SCORE_STAR_3, 1000)                                                                                  \
  X(Int, int, request_time_out, 15000)                                                                             \
  X(Int, int, NUMBER_ADS_TO_UNLOCK_SONG, 0)                                                                        \
  X(IntGrid, IntGrid, NUMBER_ADS_TO_UNLOCK_SONG_BY_SEGMENT, {{1, 1}, {1, 2}, {99999, 3}})                          \
  X(IntGrid, IntGrid, NUMBER_STAR_TO_UNLOCK_SONG_BY_SEGMENT, {{1, 1}, {99999, 3}})                                 \
  X(Int, int, NUMBER_STAR_TO_UNLOCK_SONG, 3)                                                                       \
  X(Int, int, NUMBER_SONG_LAST_UNLOCK, 2)                                                                          \
  X(Float, float, NUMBER_NOTE_STAR_1_RATIO, 0.25f)                                                                 \
  X(Float, float, NUMBER_NOTE_STAR_2_RATIO, 0.5f)                                                                  \
  X(Float, float, NUMBER_NOTE_STAR_3_RATIO, 1.0f)                                                                  \
  X(Color, Color, mainColor, GameConfigDefaults::MainColor())                                                      \
  X(Color, Color, disableColor, GameConfigDefaults::Rgb255(107, 107, 107))                                         \
  X(Vector3, Vector3, brighterOffset, GameConfigDefaults::BrighterOffset())                                        \
  X(Color, Color, buttonColor, GameConfigDefaults::Rgb255(0, 0, 0))                                                \
  X(Color, Color, uiButtonColor, GameConfigDefaults::Rgb255(8, 160, 221))                                          \
  X(Color, Color, brighterColor, GameConfigDefaults::BrighterColor())                                              \
  X(Color, Color, darkerColor, GameConfigDefaults::DarkerColor())                                                  \
  X(StringList, StringList, LIST_KEYS, {})                                                                         \
  X(StringList, StringList, LIST_SECRETS, {})                                                                      \
  X(Int, int, DEFAULT_GAME_DIFFICULT_MODE, 1)                                                                      \
  X(Float, float, DELAY_TIME_PLAY_MUSIC, 0.05f)                                                                    \
  X(Float, float, DELAY_TIME_CUSTOM_DEFAULT, 0.175f)                                                               \
  X(Int, int, NUMBER_TIME_PLAY_GAME_CAN_SHOW_ADS, 0)                                                               \
  X(Int, int, TIME_BETWEEN_TWO_ADS_VIDEO, 5)                                                                       \
  X(Int, int, TIME_BETWEEN_TWO_ADS_VIDEO_2, 60)                                                                    \
  X(Int, int, MAX_NUM_BOX_GEN, 16)                                                                                 \
  X(Int, int, TIME_PLAY_GAME_SHOW_RATE, 2)                                                                         \
  X(Int, int, TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS, 2)                                                            \
  X(Int, int, MAX_HEALTH, 30)                                                                                      \
  X(Float, float, MIN_TIME_CHANGE_FOCUS, 1.0f)                                                                     \
  X(Float, float, MIN_DIS_CHANGE_FOCUS, 1.0f)                                                                      \
  X(Float, float, TWO_DRUMMEL_MIN_TIME_CHANGE_FOCUS, 0.5f)                                                         \
  X(Float, float, TWO_DRUMMEL_MIN_DIS_CHANGE_FOCUS, 0.5f)                                                          \
  X(Float, float, DEFAULT_BOX_SPEED, 6.25f)                                                                        \
  X(Float, float, TWO_DRUMMEL_DEFAULT_BOX_SPEED, 5.0f)                                                             \
  X(Float, float, DEFAULT_BOX_SIZE, 1.6f)                                                                          \
  X(Float, float, OFFSET_BOX_TOUCHED, 1.5f)                                                                        \
  X(Float, float, LINE_POS_Y, -2.9f)                                                                               \
  X(Float, float, LANDSCAPE_LINE_POS_Y, -2.7f)                                                                     \
  X(Float, float, LANDSCAPE_HAS_BANNER_LINE_POS_Y, -2.0f)                                                          \
  X(Float, float, LINE_POS_Y_LOW, -4.5f)                                                                           \
  X(Float, float, LINE_POS_Y_HIGH, -2.0f)                                                                          \
  X(Float, float, PERFECT_LINE_POS_Y, 3.8f)                                                                        \
  X(Float, float, TWO_DRUMMEL_LINE_POS_Y, 4.2f)                                                                    \
  X(Float, float, TWO_DRUMMEL_HAS_BANNER_LINE_POS_Y, 3.8f)                                                         \
  X(Float, float, LINE_POS_Y_OFFSET_LOW, 2.0f)                                                                     \
  X(Float, float, LANDSCAPE_LINE_POS_Y_OFFSET, 1.3f)                                                               \
  X(Float, float, MAX_DEVICE_ASPECT, 0.6f)                                                                         \
  X(Float, float, DEFAULT_ORTHOGRAPHIC_SIZE, 3.2f)                                                                 \
  X(Float, float, DEFAULT_ORTHOGRAPHIC_SIZE_LANDSCAPE, 2.6f)                                                       \
  X(Int, int, MAX_HEALTH_LONG_NOTE_CHANGE, 3)                                                                      \
  X(Int, int, HEALTH_INCREASE_AMOUNT, 1)                                                                           \
  X(Int, int, HEALTH_DESCREASE_AMOUNT, 1)                                                                          \
  X(Float, float, MIN_TIME_SHOW_OP_AFTER_MY_NOTE, 0.5f)                                                            \
  X(Float, float, TIME_BETWEEN_2_NOTE_CAN_IGNORE, 0.01f)                                                           \
  X(Int, int, IS_SHOW_OP_NOTE_IN_TUTORIAL, 1)                                                                      \
  X(Int, int, IS_SHOW_MY_ADS_POPUP, 1)                                                                             \
  X(Int, int, IS_SHOW_CHARACTER, 1)                                                                                \
  X(Int, int, IS_SHOW_BANNER_IN_GAME, 0)                                                                           \
  X(Int, int, IS_USE_BACKUP_SERVER, 0)                                                                             \
  X(Int, int, NUM_BPM_CHANGE_FOCUS_CHARACTER, 4)                                                                   \
  X(Int, int, MAX_WEEK_SHOW_IN_GAME, 100000)                                                                       \
  X(Int, int, IS_SHOW_CHARCTER_SELECTION, 1)                                                                       \
  X(Float, float, BOOST_HEALTH_RATE, 2.0f)                                                                         \
  X(Float, float, BOOST_SPEED_DOWN_RATE, 0.8f)                                                                     \
  X(Float, float, BOOST_SPEED_UP_RATE, 2.0f)                                                                       \
  X(Int, int, IS_CALL_API_REQUEST, 1)                                                                              \
  X(Int, int, SONG_DATA_WEEK_SORT, 123456789)                                                                      \
  X(Int, int, CUSTOM_SONG_BEAT_CHANGE_PLAYER, 16)                                                                  \
  X(Int, int, NUM_LEVEL_SHOW_BANNER_IN_GAME, 20)                                                                   \
  X(Int, int, REPLAY_DIALOG_TYPE, 0)                                                                               \
  X(Float, float, MAX_MULTI_TOUCH_AREA, 2.0f)                                                                      \
  X(Int, int, TIME_PLAY_GAME_FREE_REVIVAL, 3)                                                                      \
  X(Int, int, TIME_PLAY_SONG_FREE_REVIVAL, 5)                                                                      \
  X(Float, float, TIME_UNDYING_AFTER_REVIVAL, 3.0f)                                                                \
  X(Float, float, TIME_MUSIC_ROLLBACK_AFTER_REVIVAL, 2.0f)                                                         \
  X(String, std::string, COUNTRY_NEED_CONTACT_ADMIN, "CN")                                                         \
  X(Int, int, TIME_BETWEEN_NORMAL_ADS_AND_APP_OPEN_ADS, 10)                                                        \
  X(Int, int, TIME_WAIT_LOAD_APP_OPEN_ADS, 1)                                                                      \
  X(Int, int, CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE, 0)                                                             \
  X(Int, int, USE_ALT_ADS_BANNER, 0)                                                                               \
  X(Int, int, DEFAULT_NOTE_DIRECTION, 0)                                                                           \
  X(Int, int, TWO_DRUMMEL_MAX_HEALTH, 200)                                                                         \
  X(Int, int, TWO_DRUMMEL_START_HEALTH, 50)                                                                        \
  X(Int, int, TWO_DRUMMEL_MODE_UNLOCK_WEEK, 0)                                                                     \
  X(Int, int, NODE_UP_MODE_UNLOCK_WEEk, 0)                                                                         \
  X(Int, int, CHALLENGE_UNLOCK_WEEK, 0)                                                                            \
  X(Int, int, BOUNCEWAY_MODE_UNLOCK_WEEK, 0)                                                                       \
  X(Int, int, SHOTTING_GAME_MODE_UNLOCK_WEEK, 0)                                                                   \
  X(Int, int, CHARACTER_TEST_MODE_UNLOCK_WEEK, -1)                                                                 \
  X(Int, int, IS_GO_TO_SCENE_GAME_IN_FIRST_TIME, 0)                                                                \
  X(Int, int, NUMBER_TIME_SHOW_APP_OPEN_ADS, 100)                                                                  \
  X(Int, int, IS_ENABLE_SONG_LEADERBOARD, 1)                                                                       \
  X(Float, float, SHOTTING_GAME_DEFAULT_BOX_SPEED, 8.0f)                                                           \
  X(Float, float, SHOTTING_GAME_OFFSET_BOX_TOUCHED, 1.0f)                                                          \
  X(Float, float, SHOTTING_GAME_LINE_POS_Y, -2.2f)                                                                 \
  X(String, std::string, MAIN_GAME_SCENE, "ShottingGame")                                                          \
  X(String, std::string, DEFAULT_GUN_ID, "gun-1")                                                                  \
  X(Float, float, MIN_TIME_SHOW_MY_NOTE, 0.035f)                                                                   \
  X(Float, float, MIN_TIME_MY_NOTE_CHANGE_LANE, 0.08f)                                                             \
  X(Int, int, OFFSET_MIDI_NOTE_ID_WRONG, 6)                                                                        \
  X(String, std::string, UNLOCK_CHARACTER_ID_DEFAULT, "hero,dax,lumi")                                             \
  X(Float, float, OFFSET_TIME_MUST_UPDATE_MUSIC_TIME, 0.4f)                                                        \
  X(Float, float, OFFSET_PAUSE_TUTORIAL_POS_Y, 0.1f)                                                               \
  X(Float, float, OFFSET_TIME_TURN_OFF_HERO_VOICE, 0.0f)                                                           \
  X(String, std::string, DISCORD_URL, "https://chat.moonvault.example/invite")                                     \
  X(String, std::string, FACEBOOK_URL, "https://social.moonvault.example/page")                                    \
  X(String, std::string, TIKTOK_URL, "")                                                                           \
  X(String, std::string, YOUTUBE_URL, "https://video.moonvault.example/channel")                                   \
  X(String, std::string, PRIVACY_POLICY_URL, "")                                                                   \
  X(Int, int, MAX_COMBO_SCORE_BONUS, 5)                                                                            \
  X(Int, int, CLOUD_ADS_BANNER_EXPIRED_HOURS, 24)                                                                  \
  X(Int, int, CLOUD_ADS_BANNER_FULL_ENABLE, 1)                                                                     \
  X(Int, int, AD_NETWORK_ADS_EXPIRED_MINUTES, 60)                                                                  \
  X(Int, int, ENABLE_STORE_ASSET_BUNDLE, 0)                                                                        \
  X(Int, int, STORE_ASSET_BUNDLE_DEBUG_1, 1)                                                                       \
  X(Float, float, TIME_FOOD_SONG, 30.0f)                                                                           \
  X(Int, int, MAX_HEALTH_FOOD_SONG, 100)                                                                           \
  X(Int, int, DEFAULT_HEALTH_INCREASE_FOOD, 3)                                                                     \
  X(Float, float, TIME_CHARACTER_TEST_SONG, 45.0f)                                                                 \
  X(Int, int, IS_LOGIN_BONUS_ENABLED, 1)                                                                           \
  X(Int, int, NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS, 5)                                                          \
  X(String, std::string, TUTORIAL_SONG_ID, "")                                                                     \
  X(Int, int, IS_SHOW_ANIMATION_START_END_IN_FREEPLAY, 1)                                                          \
  X(Int, int, IS_REWARD_ACHIEVEMENT_ENABLED, 1)                                                                    \
  X(Float, float, HP_BONUS_BY_LONG_NOTE_RATIO, 1.0f)                                                               \
  X(Int, int, IS_LOAD_ADS_SINGLE, 1)                                                                               \
  X(Int, int, IS_LOCK_NOTE_UP, 1)                                                                                  \
  X(Int, int, IS_LOCK_SWAP_CHARACTER, 1)                                                                           \
  X(Int, int, IS_COIN_SYSTEM_ENABLED, 1)                                                                           \
  X(Int, int, DEFAULT_PLAYER_COIN, 100)                                                                            \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG, 5)                                                                         \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_EASY, 3)                                                                    \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_HARD, 10)                                                                   \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_HELL, 15)                                                                   \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR, 5)                                                              \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_EASY, 3)                                                         \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HARD, 10)                                                        \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HELL, 15)                                                        \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME, 5)                                                           \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_EASY, 3)                                                      \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HARD, 10)                                                     \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HELL, 15)                                                     \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_BOUNCEWAY, 5)                                                               \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_CHALLENGE, 10)                                                              \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_CHALLENGE_EASY, 5)                                                          \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HARD, 15)                                                         \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HELL, 20)                                                         \
  X(Int, int, NUM_COIN_BONUS_EACH_SONG_CHARACTER_TEST, 5)                                                          \
  X(Int, int, NUM_COIN_UNLOCK_EACH_SONG, 120)                                                                      \
  X(Int, int, NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN, 5)                                                         \
  X(Int, int, NUM_COIN_INCREASE_FOR_EACH_SONG_NEED_UNLOCK, 60)                                                     \
  X(Int, int, NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN, 3)                                               \
  X(Int, int, NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK, 100)                                               \
  X(Int, int, NUM_COIN_UNLOCK_CHARACTER_DEFAULT, 180)                                                              \
  X(Int, int, NUM_HOUR_EXPIRE_SONGDATA, 12)                                                                        \
  X(Int, int, NUM_HOUR_EXPIRE_SONGDATA_ADS, 48)                                                                    \
  X(Int, int, NUM_HOUR_EXPIRE_DOWNLOAD_DATA, 999999)                                                               \
  X(Int, int, ENABLE_TO_LOAD_SONG_DATA, 1)                                                                         \
  X(String, std::string, SONG_DATA_URL, "")                                                                        \
  X(String, std::string, SONG_DATA_BACKUP_URL, "")                                                                 \
  X(Int, int, ENABLE_TO_LOAD_SONG_DATA_ADS, 1)                                                                     \
  X(String, std::string, SONG_DATA_ADS_URL, "")                                                                    \
  X(String, std::string, DEFAULT_SONG_ADS_TARGET_URL,                                                              \
    "https://store.moonvault.example/search?q=" RB_ADVERTISED_APP_ID)                                              \
  X(Int, int, DISABLE_ALL, 0)                                                                                      \
  X(Int, int, ENABLE_ALL, 1)                                                                                       \
  X(Int, int, CUSTOM_MAP_OR_SONG_ENABLE, 1)                                                                        \
  X(Int, int, CUSTOM_MAP_ENABLE, 2)                                                                                \
  X(Int, int, CUSTOM_SONG_ENABLE, 3)                                                                               \
  X(Int, int, CUSTOM_HEALTH_BAR_ENABLE, 1)                                                                         \
  X(Int, int, CUSTOM_TOUCH_EFFECT_ENABLE, 1)                                                                       \
  X(Int, int, CUSTOM_COMBO_TEXT_ENABLE, 1)                                                                         \
  X(Int, int, CUSTOM_SONG_OPTION_ENABLE, 0)                                                                        \
  X(Int, int, CUSTOM_SONG_OPTION_2_ENABLE, 1)                                                                      \
  X(Int, int, UNLOCK_CUSTOM_SONG_OPTION_DEFAULT, 1)                                                                \
  X(Int, int, COUNT_DOWN_START_GAME_ENABLE, 1)                                                                     \
  X(Int, int, ENABLE_DOWNLOAD_CHARACTER_BUTTON, 0)                                                                 \
  X(Int, int, ENABLE_DOWNLOAD_SONG_BUTTON, 1)                                                                      \
  X(Int, int, ENABLE_RECOMMEND_SONG_IN_RESULT, 1)                                                                  \
  X(Float, float, CAMERA_DEFAULT_WIDTH, 3.2f)                                                                      \
  X(Float, float, TIME_WAIT_YOUTUBE_LOAD, 5.0f)                                                                    \
  X(Int, int, HELL_MODE_ENEMY_DAMAGE, 2)                                                                           \
  X(Int, int, HELL_MODE_ENEMY_DAMAGE_MIN_HEALTH, 5)                                                                \
  X(Int, int, HELL_MODE_MIN_SPEED, 3)                                                                              \
  X(Int, int, TAP_AREA_POS_SETTING, 1)                                                                             \
  X(Float, float, AD_NETWORK_ADS_VOLUME, 0.5f)                                                                     \
  X(String, std::string, AD_NETWORK_BANNER_ID, "")                                                                 \
  X(String, std::string, AD_NETWORK_FULL_ID, "")                                                                   \
  X(String, std::string, AD_NETWORK_REWARD_ID, "")                                                                 \
  X(String, std::string, AD_NETWORK_REWARD_FULL_ID, "")                                                            \
  X(String, std::string, AD_NETWORK_OPEN_ADS_ID, "")                                                               \
  X(String, std::string, WEEK_ID_HAS_NEW_VERSION, "")                                                              \
  X(String, std::string, NEW_VERSION_GAME_URL, "")                                                                 \
  X(Int, int, BANNER_IMAGE_CACHE_IN_HOURS, 72)                                                                     \
  X(String, std::string, NEW_VERSION_GAME_DIALOG_MESSAGE,                                                          \
    "We have new version of {song_name} of {week_name}, do you want to try?")                                      \
  X(Int, int, IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK, 0)                                                             \
  X(Int, int, NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE, -1)                                                         \
  X(String, std::string, NEW_VERSION_GAME_URL_FORCE_UPDATE, "")                                                    \
  X(Int, int, DEFAULT_QUALITY_LEVEL, 2)                                                                            \
  X(Int, int, MODE_SELECT_3, 5)                                                                                    \
  X(Float, float, VOICE_BPM_BEFORE, 0.2f)                                                                          \
  X(Float, float, VOICE_BPM_AFTER, 0.5f)                                                                           \
  X(Float, float, ANIM_TIME, 0.1f)                                                                                 \
  X(Int, int, ADJUST_LATENCY_ENABLE, 1)                                                                            \
  X(Int, int, ADJUST_LATENCY_TIME_STEP, 10)                                                                        \
  X(Int, int, GET_MORE_COIN_BY_ADS_ENABLE, 1)                                                                      \
  X(Int, int, MAX_LATENCY_AUDIO_TIME, 1000)                                                                        \
  X(Float, float, DEFAULT_LATENCY_TIME, 0.0f)                                                                      \
  X(Float, float, DEFAULT_LATENCY_BLUETOOTH_TIME, 400.0f)                                                          \
  X(Float, float, COIN_BOOST_RATE_BY_ADS, 3.0f)                                                                    \
  X(FloatList, FloatList, LIST_COIN_BOOST_RATE_BY_ADS, {2, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 2})                    \
  X(Int, int, NUM_COIN_GET_MORE_BY_ADS, 10)                                                                        \
  X(Int, int, NUM_TIME_GET_MORE_COIN_BY_ADS_PER_DAY, 10)                                                           \
  X(Float, float, IS_GDPR_ENABLE, 0.0f)                                                                            \
  X(Int, int, SETTING_LANGUAGE_ENABLE, 1)                                                                          \
  X(StringList, StringList, LANGUAGES_CODE, {"de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "vi", "zh-CN"}) \
  X(StringList, StringList, LANGUAGES_NAME,                                                                        \
    {"Deutsch", "English", "Español", "Français", "Italiano", "日本語", "한국어", "Português", "русский язык",     \
     "Tiếng Việt", "繁體中文"})                                                                                    \
  X(Int, int, TIME_WAIT_LOAD_SONG_DATA, 5)                                                                         \
  X(Int, int, MAX_COIN_NEED_TO_UNLOCK_SONG, 300)                                                                   \
  X(Int, int, MAX_COIN_NEED_TO_UNLOCK_CHARACTER, 250)                                                              \
  X(Int, int, GACHA_SYSTEM_ENABLE, 1)                                                                              \
  X(Int, int, MAX_NUM_ITEM_BONUS_EACH_SONG, 20)                                                                    \
  X(Int, int, EVENT_XMAS, 0)                                                                                       \
  X(Int, int, GAME_RESULT, 0)                                                                                      \
  X(String, std::string, CREDIT_URL, RB_DOCS_HOST "credits")                                                       \
  X(Int, int, ENABLE_CHARACTER_SKILL, 0)                                                                           \
  X(Int, int, DOWNLOAD_WEEK_ENABLE, 1)                                                                             \
  X(Float, float, LANDSCAPE_CAMERA_ZOOM_OUT, 1.3f)                                                                 \
  X(Float, float, NUM_BEAT_COMBINE_NOTE, 0.36f)                                                                    \
  X(Float, float, NUM_BEAT_SHOW_SUB_CHAR, 0.13f)                                                                   \
  X(Int, int, RATE_APP_TOP_PERCENT, 10)                                                                            \
  X(Int, int, NUMBER_TIME_PLAY_GAME_TO_SHOW_BANNER_REWARD, 15)                                                     \
  X(Int, int, TIME_OUT_GAME_AFTER_CLICK_BANNER, 10)                                                                \
  X(Int, int, BANNER_CLICK_REWARD_ENABLE, 0)                                                                       \
  X(Int, int, PRACTICE_MODE_ENABLE, 1)                                                                             \
  X(Int, int, ENABLE_BANNER_IN_TWO_DRUMMEL, 1)                                                                     \
  X(Int, int, ENABLE_BANNER_IN_LANDSCAPE_CONTROL_2, 1)                                                             \
  X(Int, int, ENABLE_BANNER_IN_LANDSCAPE_CONTROL_3, 1)                                                             \
  X(Int, int, DEBUG_MODE_ENABLE, GameConfigDefaults::kDebugModeEnable)                                             \
  X(Int, int, IS_SHOW_ADS_WHEN_DOWNLOAD_SONG, 1)                                                                   \
  X(Int, int, CHARACTER_BUILDER_ENABLE, 1)                                                                         \
  X(Int, int, MULTI_NOTE_HIT_FADE_EFFECT_ENABLE, 1)                                                                \
  X(Float, float, MIN_TIME_SHOW_MULTI_NOTE_HIT_FADE_EFFECT, 0.076f)                                                \
  X(Int, int, IS_DOWNLOAD_BACKUP_DATA, 1)                                                                          \
  X(Int, int, TOP_PP_EACH_PLAYER, 20)                                                                              \
  X(Int, int, TOP_PLAYER_PP_RANKING, 100)                                                                          \
  X(Int, int, TOTAL_PLAYER_PP_RANKING, 1000)                                                                       \
  X(Int, int, NUM_PLAYER_PP_BEFORE, 2)                                                                             \
  X(Float, float, MAX_PP_RATIO_EASY, 1.0f)                                                                         \
  X(Float, float, MAX_PP_RATIO_NORMAL, 1.5f)                                                                       \
  X(Float, float, MAX_PP_RATIO_HARD, 2.0f)                                                                         \
  X(Float, float, MAX_PP_RATIO_HELL, 3.0f)                                                                         \
  X(String, std::string, PP_RANKING_TABLE_KEY, "pp10")                                                             \
  X(Int, int, PP_RANKING_ENABLE, 1)                                                                                \
  X(Int, int, TOP_PERCENT_PLAYER_CAN_SUBMIT_PP, 10)                                                                \
  X(Int, int, NUM_SONGS_NEW_IN_LIST, 100)                                                                          \
  X(Int, int, ENABLE_INTRO_TEXT, 1)                                                                                \
  X(Int, int, NUM_AD_ACCUMULATE_PER_REWARD, 3)                                                                     \
  X(Int, int, NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY, 7)                                                              \
  X(String, std::string, MEDIATION_ADS_ID, "")                                                                     \
  X(String, std::string, PP_RANKING_HELP_URL, RB_DOCS_HOST "pp-ranking")                                           \
  X(Int, int, EVENT_SYSTEM_ENABLE, 1)                                                                              \
  X(Int, int, MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK, 3)                                                             \
  X(Int, int, SONG_UI_CUSTOM, 1)                                                                                   \
  X(Int, int, MIN_HOUR_TO_SHOW_RATE_APP, 24)                                                                       \
  X(Int, int, DEFAULT_FPS, 120)                                                                                    \
  X(Int, int, CUSTOM_TAP_AREA_POSITION_ENABLE, 1)                                                                  \
  X(Int, int, LOCAL_ADS_BANNER_ENABLE, 1)                                                                          \
  X(String, std::string, LIST_MOD_ID_SORTED, "")                                                                   \
  X(Int, int, LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY, 0)                                                              \
  X(Int, int, USE_BANNER_ADS_NO_REFRESH_IN_GAME, 0)                                                                \
  X(Int, int, TIME_WAIT_DOWNLOAD_TO_CHANGE_SERVER, 20)                                                             \
  X(Float, float, MIN_TIME_BETWEEN_TWO_TURN, 2.0f)                                                                 \
  X(String, std::string, GUIDE_USE_VPN_URL, RB_DOCS_HOST "download-help")                                          \
  X(Float, float, NOTE_SCALE_RATIO, 1.0f)                                                                          \
  X(Int, int, SONG_MUSIC_PREVIEW_ENABLE, 1)                                                                        \
  X(Int, int, SHOW_COMBO_IN_TURN_ENABLE, 1)                                                                        \
  X(String, std::string, CUSTOM_CHARACTER_CLOUD_URL, "")                                                           \
  X(Int, int, PLAYER_INFO_CLOUD_ENABLE, 1)                                                                         \
  X(String, std::string, PLAYER_INFO_TABLE_KEY, "PlayerInfo1")                                                     \
  X(Int, int, NUM_LOOP_CHARACTER_SHOW_ADS, 5)                                                                      \
  X(String, std::string, HTML5_GAME_URL, "")                                                                       \
  X(Int, int, IS_USE_ALT_NETWORK_BANNER, 0)                                                                        \
  X(Int, int, IS_FORCE_SHOW_ALT_NETWORK_ADS, 0)                                                                    \
  X(Int, int, IS_GET_BANNER_FROM_CLOUD_CONFIG, 0)
