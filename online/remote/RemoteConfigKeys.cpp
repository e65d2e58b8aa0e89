/*
 * Carries the operators' values from remote keys onto GameConfig fields, one table row at a time.
 * Apply walks the table in order, and ApplyRow reads a row's key through RemoteConfig, turns the
 * text into the row's kind and writes the field. New numbers are first tested against a range
 * looked up by field name, and one outside it is logged and dropped; texts and colours have no
 * such test. The tables here are built once and then only read, so what a load changes lives in
 * GameConfig. The first row has to be applied before the others, because it sets how the remaining
 * ones are read.
 */
#include "online/remote/RemoteConfigKeys.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/Number.h"
#include "online/remote/RemoteConfig.h"

namespace game {

// Lists the rows in the order Apply writes them. The position of a row matters in two places: the
// load policy has to stay first, and where two rows write one field the later one has the last
// word. The table is a function-local static, built on the first call, so the reference returned
// stays good for the rest of the run.
const std::vector<RemoteConfigKey>& RemoteConfigKeys::Table() {
  using K = RemoteConfigKind;
  using F = RemoteFeature;
  // A row gives its number, its key, the GameConfig field and the kind, then optionally a
  // RemoteFeature and a former key. The field name has to be spelled exactly as GameConfig and
  // Ranges spell it, odd spellings such as NODE_UP_MODE_UNLOCK_WEEk included. Keys stay within 12
  // characters, since RemoteConfig logs an error for a longer one. Rows 227 and 228 write the same
  // fields as rows 180 and 181 and follow them, so a figure for this device model replaces the
  // general one.
  static const std::vector<RemoteConfigKey> table = {
      {1, "LLRCFM", "LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY", K::Int},
      {2, "maColor", "mainColor", K::Color},
      {3, "disColor", "disableColor", K::Color},
      {4, "brColor", "brighterColor", K::Color},
      {5, "buColor", "buttonColor", K::Color},
      {6, "daColor", "darkerColor", K::Color},
      {7, "NATUSONG", "NUMBER_ADS_TO_UNLOCK_SONG", K::Int},
      {8, "NSTUSONG", "NUMBER_STAR_TO_UNLOCK_SONG", K::Int},
      {9, "NTPGCSADS", "NUMBER_TIME_PLAY_GAME_CAN_SHOW_ADS", K::Int},
      {10, "TBTAVIDEO", "TIME_BETWEEN_TWO_ADS_VIDEO", K::Int},
      {11, "TBTAVIDEO2", "TIME_BETWEEN_TWO_ADS_VIDEO_2", K::Int},
      {12, "NTPGCSRATE", "TIME_PLAY_GAME_SHOW_RATE", K::Int},
      {13, "MNBGEN", "MAX_NUM_BOX_GEN", K::Int},
      {14, "TPGSCSA", "TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS", K::Int},
      {15, "MAXHEL", "MAX_HEALTH", K::Int},
      {16, "MAXHLNC", "MAX_HEALTH_LONG_NOTE_CHANGE", K::Int},
      {17, "HINSAM", "HEALTH_INCREASE_AMOUNT", K::Int},
      {18, "HDCSAM", "HEALTH_DESCREASE_AMOUNT", K::Int},
      {19, "ISOPNINTU", "IS_SHOW_OP_NOTE_IN_TUTORIAL", K::Int},
      {20, "ISSHADSPU", "IS_SHOW_MY_ADS_POPUP", K::Int},
      {21, "ISSHOWCHAR", "IS_SHOW_CHARACTER", K::Int},
      {22, "ISBINGAME", "IS_SHOW_BANNER_IN_GAME", K::Int},
      {23, "ISUSEBSER", "IS_USE_BACKUP_SERVER", K::Int},
      {24, "NUMBCFCHAR", "NUM_BPM_CHANGE_FOCUS_CHARACTER", K::Int},
      {25, "MAXWSIGAME", "MAX_WEEK_SHOW_IN_GAME", K::Int},
      {26, "ISSHCHSELEC", "IS_SHOW_CHARCTER_SELECTION", K::Int},
      {27, "ISCLLAPI", "IS_CALL_API_REQUEST", K::Int},
      {28, "SDWEEKSRT", "SONG_DATA_WEEK_SORT", K::Int},
      {29, "CTSBTCHPL", "CUSTOM_SONG_BEAT_CHANGE_PLAYER", K::Int},
      {30, "NUMLVSBING", "NUM_LEVEL_SHOW_BANNER_IN_GAME", K::Int},
      {31, "NUMREVIVAL", "NUMBER_REVIVAL_TIME", K::Int},
      {32, "REPLDLGTYPE", "REPLAY_DIALOG_TYPE", K::Int},
      {33, "ISGBANNERFU", "IS_GET_BANNER_FROM_CLOUD_CONFIG", K::Int},
      {34, "DGDMODE", "DEFAULT_GAME_DIFFICULT_MODE", K::Int},
      {35, "MAXHLFS", "MAX_HEALTH_FOOD_SONG", K::Int},
      {36, "DFHTHINCF", "DEFAULT_HEALTH_INCREASE_FOOD", K::Int},
      {37, "DBSPEED", "DEFAULT_BOX_SPEED", K::Float},
      {38, "DBSIZE", "DEFAULT_BOX_SIZE", K::Float},
      {39, "DTPMUSIC", "DELAY_TIME_PLAY_MUSIC", K::Float},
      {40, "DTCDEF", "DELAY_TIME_CUSTOM_DEFAULT", K::Float},
      {41, "MINTCF", "MIN_TIME_CHANGE_FOCUS", K::Float},
      {42, "MINDCF", "MIN_DIS_CHANGE_FOCUS", K::Float},
      {43, "OBOXT", "OFFSET_BOX_TOUCHED", K::Float},
      {44, "LINEPOSY", "LINE_POS_Y", K::Float},
      {45, "LINEPOSYHI", "LINE_POS_Y_HIGH", K::Float},
      {46, "LINEPOSYLOW", "LINE_POS_Y_LOW", K::Float},
      {47, "PLINEPOSY", "PERFECT_LINE_POS_Y", K::Float},
      {48, "LINEPOSYOLOW", "LINE_POS_Y_OFFSET_LOW", K::Float},
      {49, "LLINEPOSYO", "LANDSCAPE_LINE_POS_Y_OFFSET", K::Float},
      {50, "LLINEPOSY", "LANDSCAPE_LINE_POS_Y", K::Float},
      {51, "LHBLINEPOSY", "LANDSCAPE_HAS_BANNER_LINE_POS_Y", K::Float},
      {52, "MINTSOAMN", "MIN_TIME_SHOW_OP_AFTER_MY_NOTE", K::Float},
      {53, "MAXMTTAREA", "MAX_MULTI_TOUCH_AREA", K::Float},
      {54, "TIMEPGFR", "TIME_PLAY_GAME_FREE_REVIVAL", K::Int},
      {55, "TIMEPSFR", "TIME_PLAY_SONG_FREE_REVIVAL", K::Int},
      {56, "TIMEUDAR", "TIME_UNDYING_AFTER_REVIVAL", K::Float},
      {57, "TIMEMRBAR", "TIME_MUSIC_ROLLBACK_AFTER_REVIVAL", K::Float},
      {58, "COUNTRYNCA", "COUNTRY_NEED_CONTACT_ADMIN", K::Text},
      {59, "TBNAAAOA", "TIME_BETWEEN_NORMAL_ADS_AND_APP_OPEN_ADS", K::Int},
      {60, "TIMEWLAOA", "TIME_WAIT_LOAD_APP_OPEN_ADS", K::Int},
      {61, "TIMEB2NCI", "TIME_BETWEEN_2_NOTE_CAN_IGNORE", K::Float},
      {62, "CUSWPSM", "CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE", K::Int},
      {63, "UNAB", "USE_ALT_ADS_BANNER", K::Int},
      {64, "CLADSBNHRS", "CLOUD_ADS_BANNER_EXPIRED_HOURS", K::Int},
      {65, "CLADSBNFEN", "CLOUD_ADS_BANNER_FULL_ENABLE", K::Int},
      {66, "ADNETAEM", "AD_NETWORK_ADS_EXPIRED_MINUTES", K::Int},
      {67, "TIMEFOODS", "TIME_FOOD_SONG", K::Float},
      {68, "ISLOGINBE", "IS_LOGIN_BONUS_ENABLED", K::Int},
      {69, "NTPGCSOADS", "NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS", K::Int},
      {70, "TIMECTS", "TIME_CHARACTER_TEST_SONG", K::Float},
      {71, "TUTOSID", "TUTORIAL_SONG_ID", K::Text},
      {72, "ISASEIF", "IS_SHOW_ANIMATION_START_END_IN_FREEPLAY", K::Int},
      {73, "ISRAE", "IS_REWARD_ACHIEVEMENT_ENABLED", K::Int},
      {74, "ISLDADSSG", "IS_LOAD_ADS_SINGLE", K::Int},
      {75, "ISLOCKNTUP", "IS_LOCK_NOTE_UP", K::Int},
      {76, "ISLKSWCH", "IS_LOCK_SWAP_CHARACTER", K::Int},
      {77, "CAMDEFWITH", "CAMERA_DEFAULT_WIDTH", K::Float},
      {78, "TIMEYTLOAD", "TIME_WAIT_YOUTUBE_LOAD", K::Float},
      {79, "HELLMED", "HELL_MODE_ENEMY_DAMAGE", K::Int},
      {80, "HELLMEDMH", "HELL_MODE_ENEMY_DAMAGE_MIN_HEALTH", K::Int},
      {81, "HELLMMINS", "HELL_MODE_MIN_SPEED", K::Int},
      {82, "TAPPOSSET", "TAP_AREA_POS_SETTING", K::Int},
      {83, "ADSVOLUME", "AD_NETWORK_ADS_VOLUME", K::Float},
      {84, "TFDBSPEED", "TWO_DRUMMEL_DEFAULT_BOX_SPEED", K::Float},
      {85, "TFLINEPY", "TWO_DRUMMEL_LINE_POS_Y", K::Float},
      {86, "TFHBLINEPY", "TWO_DRUMMEL_HAS_BANNER_LINE_POS_Y", K::Float},
      {87, "TFMINTCF", "TWO_DRUMMEL_MIN_TIME_CHANGE_FOCUS", K::Float},
      {88, "TFMINDCF", "TWO_DRUMMEL_MIN_DIS_CHANGE_FOCUS", K::Float},
      {89, "TFMUW", "TWO_DRUMMEL_MODE_UNLOCK_WEEK", K::Int, std::nullopt, "TDMUW"},
      {90, "NUMUW", "NODE_UP_MODE_UNLOCK_WEEk", K::Int},
      {91, "CHMUW", "CHALLENGE_UNLOCK_WEEK", K::Int},
      {92, "IGTSGIFT", "IS_GO_TO_SCENE_GAME_IN_FIRST_TIME", K::Int},
      {93, "NTSAOD", "NUMBER_TIME_SHOW_APP_OPEN_ADS", K::Int},
      {94, "IENSLE", "IS_ENABLE_SONG_LEADERBOARD", K::Int},
      {95, "CHACU", "CHARACTER_CLOUD_URL", K::Text},
      {96, "HEACU", "HEALTHBAR_CLOUD_URL", K::Text},
      {97, "NOTCU", "NOTE_CLOUD_URL", K::Text},
      {98, "TOUEU", "TOUCH_EFFECT_CLOUD_URL", K::Text},
      {99, "CBTCU", "COMBO_TEXT_EFFECT_CLOUD_URL", K::Text},
      {100, "CDSGCU", "COUNT_DOWN_START_GAME_CLOUD_URL", K::Text},
      {101, "SONGDTURL", "SONG_DATA_URL", K::Text},
      {102, "SONGDTBURL", "SONG_DATA_BACKUP_URL", K::Text},
      {103, "SONGDTAURL", "SONG_DATA_ADS_URL", K::Text},
      {104, "MTSMN", "MIN_TIME_SHOW_MY_NOTE", K::Float},
      {105, "MTMNCL", "MIN_TIME_MY_NOTE_CHANGE_LANE", K::Float},
      {106, "THMUW", "BOUNCEWAY_MODE_UNLOCK_WEEK", K::Int},
      {107, "SGMUW", "SHOTTING_GAME_MODE_UNLOCK_WEEK", K::Int},
      {108, "OMNIW", "OFFSET_MIDI_NOTE_ID_WRONG", K::Int},
      {109, "UNLOCKCID", "UNLOCK_CHARACTER_ID_DEFAULT", K::Text},
      {110, "CTMUW", "CHARACTER_TEST_MODE_UNLOCK_WEEK", K::Int},
      {111, "OPTPY", "OFFSET_PAUSE_TUTORIAL_POS_Y", K::Float},
      {112, "OTMUMT", "OFFSET_TIME_MUST_UPDATE_MUSIC_TIME", K::Float},
      {113, "OTTOBFV", "OFFSET_TIME_TURN_OFF_HERO_VOICE", K::Float},
      {114, "CSDISU", "DISCORD_URL", K::Text},
      {115, "CSFBU", "FACEBOOK_URL", K::Text},
      {116, "CSTTU", "TIKTOK_URL", K::Text},
      {117, "CSYTU", "YOUTUBE_URL", K::Text},
      {118, "POLICYURL", "PRIVACY_POLICY_URL", K::Text},
      {119, "EGABL", "ENABLE_STORE_ASSET_BUNDLE", K::Int},
      {120, "GABDG", "STORE_ASSET_BUNDLE_DEBUG_1", K::Int},
      {121, "ICOINSE", "IS_COIN_SYSTEM_ENABLED", K::Int},
      {122, "NCOINBES", "NUM_COIN_BONUS_EACH_SONG", K::Int},
      {123, "NCOINBESE", "NUM_COIN_BONUS_EACH_SONG_EASY", K::Int},
      {124, "NCOINBESHA", "NUM_COIN_BONUS_EACH_SONG_HARD", K::Int},
      {125, "NCOINBESHE", "NUM_COIN_BONUS_EACH_SONG_HELL", K::Int},
      {126, "NCOINBESWC", "NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR", K::Int},
      {127, "NCOINBESWCE", "NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_EASY", K::Int},
      {128, "NCOINBESWCHA", "NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HARD", K::Int},
      {129, "NCOINBESWCHE", "NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HELL", K::Int},
      {130, "NCOINBESC", "NUM_COIN_BONUS_EACH_SONG_CHALLENGE", K::Int},
      {131, "NCOINBESCE", "NUM_COIN_BONUS_EACH_SONG_CHALLENGE_EASY", K::Int},
      {132, "NCOINBESCHA", "NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HARD", K::Int},
      {133, "NCOINBESCHE", "NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HELL", K::Int},
      {134, "NCOINBESCT", "NUM_COIN_BONUS_EACH_SONG_CHARACTER_TEST", K::Int},
      {135, "NCOINBESSG", "NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME", K::Int},
      {136, "NCOINBESSGE", "NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_EASY", K::Int},
      {137, "NCOINBESSGHA", "NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HARD", K::Int},
      {138, "NCOINBESSGHE", "NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HELL", K::Int},
      {139, "NCOINBESTH", "NUM_COIN_BONUS_EACH_SONG_BOUNCEWAY", K::Int},
      {140, "NCOINUES", "NUM_COIN_UNLOCK_EACH_SONG", K::Int},
      {141, "NSBSMUBC", "NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN", K::Int},
      {142, "NCIFESNU", "NUM_COIN_INCREASE_FOR_EACH_SONG_NEED_UNLOCK", K::Int},
      {143, "NCBCMUBC", "NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN", K::Int},
      {144, "NCIFECNU", "NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK", K::Int},
      {145, "NCUCHARD", "NUM_COIN_UNLOCK_CHARACTER_DEFAULT", K::Int},
      {146, "CUSTOMMOS", "CUSTOM_MAP_OR_SONG_ENABLE", K::Int, F::CUSTOM_MAP_OR_SONG},
      {147, "CSONGOE", "CUSTOM_SONG_OPTION_ENABLE", K::Int},
      {148, "CSONGOE2", "CUSTOM_SONG_OPTION_2_ENABLE", K::Int},
      {149, "UCSOD", "UNLOCK_CUSTOM_SONG_OPTION_DEFAULT", K::Int},
      {150, "CHEALTHBARE", "CUSTOM_HEALTH_BAR_ENABLE", K::Int, F::CUSTOM_HEALTH_BAR_ENABLE},
      {151, "CTOUCHEFFE", "CUSTOM_TOUCH_EFFECT_ENABLE", K::Int, F::CUSTOM_TOUCH_EFFECT_ENABLE},
      {152, "CCOMBOTE", "CUSTOM_COMBO_TEXT_ENABLE", K::Int, F::CUSTOM_COMBO_TEXT_ENABLE},
      {153, "COUNTDOWNSGE", "COUNT_DOWN_START_GAME_ENABLE", K::Int, F::COUNT_DOWN_START_GAME_ENABLE},
      {154, "WEEKIDHNV", "WEEK_ID_HAS_NEW_VERSION", K::Text},
      {155, "NEWVGURL", "NEW_VERSION_GAME_URL", K::Text},
      {156, "NEWVGDM", "NEW_VERSION_GAME_DIALOG_MESSAGE", K::Text},
      {157, "ISSFUWCW", "IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK", K::Int},
      {158, "NWEEKCWSFU", "NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE", K::Int},
      {159, "NEWVGFUURL", "NEW_VERSION_GAME_URL_FORCE_UPDATE", K::Text},
      {160, "BICINH", "BANNER_IMAGE_CACHE_IN_HOURS", K::Int},
      {161, "NHEXSONG", "NUM_HOUR_EXPIRE_SONGDATA", K::Int},
      {162, "NHEDD", "NUM_HOUR_EXPIRE_DOWNLOAD_DATA", K::Int},
      {163, "ETLSD", "ENABLE_TO_LOAD_SONG_DATA", K::Int},
      {164, "ETLSDA", "ENABLE_TO_LOAD_SONG_DATA_ADS", K::Int},
      {165, "DSONGATU", "DEFAULT_SONG_ADS_TARGET_URL", K::Text},
      {166, "ADSBANNER", "AD_NETWORK_BANNER_ID", K::Text},
      {167, "ADSFULLID", "AD_NETWORK_FULL_ID", K::Text},
      {168, "ADSOPENID", "AD_NETWORK_OPEN_ADS_ID", K::Text},
      {169, "ADSREFULL", "AD_NETWORK_REWARD_FULL_ID", K::Text},
      {170, "ADSREWARD", "AD_NETWORK_REWARD_ID", K::Text},
      {171, "EDSONGBTN", "ENABLE_DOWNLOAD_SONG_BUTTON", K::Int},
      {172, "EDCHARBTN", "ENABLE_DOWNLOAD_CHARACTER_BUTTON", K::Int},
      {173, "ERSONGIR", "ENABLE_RECOMMEND_SONG_IN_RESULT", K::Int},
      {174, "DEFQLTLV", "DEFAULT_QUALITY_LEVEL", K::Int},
      {175, "MODESELECT3", "MODE_SELECT_3", K::Int},
      {176, "VOICEBEFORE", "VOICE_BPM_BEFORE", K::Float},
      {177, "VOICEAFTER", "VOICE_BPM_AFTER", K::Float},
      {178, "ANIMTIME", "ANIM_TIME", K::Float},
      {179, "ALACENTYE", "ADJUST_LATENCY_ENABLE", K::Int, F::ADJUST_LACENTY_ENABLE},
      {180, "DLATENCYT", "DEFAULT_LATENCY_TIME", K::Float},
      {181, "DLATENCYBT", "DEFAULT_LATENCY_BLUETOOTH_TIME", K::Float},
      {182, "MLATIME", "MAX_LATENCY_AUDIO_TIME", K::Int},
      {183, "GMCOINBAE", "GET_MORE_COIN_BY_ADS_ENABLE", K::Int},
      {184, "COINBRBA", "COIN_BOOST_RATE_BY_ADS", K::Float},
      {185, "NCOINGMBA", "NUM_COIN_GET_MORE_BY_ADS", K::Int},
      {186, "NTGMCBAPD", "NUM_TIME_GET_MORE_COIN_BY_ADS_PER_DAY", K::Int},
      {187, "GDPRENABLE", "IS_GDPR_ENABLE", K::Float},
      {188, "SLANGUAGEE", "SETTING_LANGUAGE_ENABLE", K::Int, F::SETTING_LANGUAGE_ENABLE},
      {189, "SKILLENABLE", "ENABLE_CHARACTER_SKILL", K::Int},
      {190, "MAXCNTUS", "MAX_COIN_NEED_TO_UNLOCK_SONG", K::Int},
      {191, "MAXCNTUC", "MAX_COIN_NEED_TO_UNLOCK_CHARACTER", K::Int},
      {192, "GACHASE", "GACHA_SYSTEM_ENABLE", K::Int},
      {193, "MAXNIBES", "MAX_NUM_ITEM_BONUS_EACH_SONG", K::Int},
      {194, "EVENT_XMAS", "EVENT_XMAS", K::Int},
      {195, "GAME_RESULT", "GAME_RESULT", K::Int},
      {196, "CREDITURL", "CREDIT_URL", K::Text},
      {197, "DOWNWEEKE", "DOWNLOAD_WEEK_ENABLE", K::Int},
      {198, "LANDCAMZOOM", "LANDSCAPE_CAMERA_ZOOM_OUT", K::Float},
      {199, "NUMBCN", "NUM_BEAT_COMBINE_NOTE", K::Float},
      {200, "NUMBSSC", "NUM_BEAT_SHOW_SUB_CHAR", K::Float},
      {201, "NTPGTSHBR", "NUMBER_TIME_PLAY_GAME_TO_SHOW_BANNER_REWARD", K::Int},
      {202, "TOGACB", "TIME_OUT_GAME_AFTER_CLICK_BANNER", K::Int},
      {203, "PRACMODEE", "PRACTICE_MODE_ENABLE", K::Int, F::PRACTICE_MODE_ENABLE},
      {204, "EBANTF", "ENABLE_BANNER_IN_TWO_DRUMMEL", K::Int, std::nullopt, "EBANTD"},
      {205, "EBANLC2", "ENABLE_BANNER_IN_LANDSCAPE_CONTROL_2", K::Int},
      {206, "EBANLC3", "ENABLE_BANNER_IN_LANDSCAPE_CONTROL_3", K::Int},
      {207, "MNHFEE", "MULTI_NOTE_HIT_FADE_EFFECT_ENABLE", K::Int},
      {208, "MTSMNHFE", "MIN_TIME_SHOW_MULTI_NOTE_HIT_FADE_EFFECT", K::Float},
      {209, "TWLSD", "TIME_WAIT_LOAD_SONG_DATA", K::Int},
      {210, "TOPPPR", "TOP_PLAYER_PP_RANKING", K::Int},
      {211, "TOTALPPR", "TOTAL_PLAYER_PP_RANKING", K::Int},
      {212, "NUMPPPB", "NUM_PLAYER_PP_BEFORE", K::Int},
      {213, "PPRANKINGE", "PP_RANKING_ENABLE", K::Int},
      {214, "PPRANKINGHU", "PP_RANKING_HELP_URL", K::Text},
      {215, "TOPPPCSP", "TOP_PERCENT_PLAYER_CAN_SUBMIT_PP", K::Int},
      {216, "EINTROTEXT", "ENABLE_INTRO_TEXT", K::Int},
      {217, "ISFSUADS", "IS_FORCE_SHOW_ALT_NETWORK_ADS", K::Int},
      {218, "MEDIATIONADS", "MEDIATION_ADS_ID", K::Text},
      {219, "LCOINBRBA", "LIST_COIN_BOOST_RATE_BY_ADS", K::FloatList},
      {220, "RATEAPPTP", "RATE_APP_TOP_PERCENT", K::Int},
      {221, "DEBUGMODEE", "DEBUG_MODE_ENABLE", K::Int},
      {222, "ISSAWDS", "IS_SHOW_ADS_WHEN_DOWNLOAD_SONG", K::Int},
      {223, "CHARBUILDEN", "CHARACTER_BUILDER_ENABLE", K::Int, F::CHARACTER_BUILDER_ENABLE},
      {224, "IDBAKD", "IS_DOWNLOAD_BACKUP_DATA", K::Int},
      {225, "NSNIL", "NUM_SONGS_NEW_IN_LIST", K::Int},
      {226, "MWIMTUFW", "MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK", K::Int},
      {227, "ADJLATIMED", "DEFAULT_LATENCY_TIME", K::LatencyByDevice},
      {228, "ADJLABTIMED", "DEFAULT_LATENCY_BLUETOOTH_TIME", K::LatencyByDevice},
      {229, "NAAPR", "NUM_AD_ACCUMULATE_PER_REWARD", K::Int},
      {230, "NROAAPD", "NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY", K::Int},
      {231, "EVENTSE", "EVENT_SYSTEM_ENABLE", K::Int},
      {232, "SONGUIC", "SONG_UI_CUSTOM", K::Int},
      {233, "MINHTHRA", "MIN_HOUR_TO_SHOW_RATE_APP", K::Int},
      {234, "DFPS", "DEFAULT_FPS", K::Int},
      {235, "CTAPAREAPE", "CUSTOM_TAP_AREA_POSITION_ENABLE", K::Int, F::CUSTOM_TAP_AREA_POSITION_ENABLE},
      {236, "LOCALABE", "LOCAL_ADS_BANNER_ENABLE", K::Int},
      {237, "LMODIS", "LIST_MOD_ID_SORTED", K::Text},
      {238, "MAXPPRE", "MAX_PP_RATIO_EASY", K::Float},
      {239, "MAXPPRN", "MAX_PP_RATIO_NORMAL", K::Float},
      {240, "MAXPPRH", "MAX_PP_RATIO_HARD", K::Float},
      {241, "MAXPPRHE", "MAX_PP_RATIO_HELL", K::Float},
      {242, "UBANRIG", "USE_BANNER_ADS_NO_REFRESH_IN_GAME", K::Int},
      {243, "TIMEWDTCS", "TIME_WAIT_DOWNLOAD_TO_CHANGE_SERVER", K::Int},
      {244, "MTBTT", "MIN_TIME_BETWEEN_TWO_TURN", K::Float},
      {245, "NOTESR", "NOTE_SCALE_RATIO", K::Float},
      {246, "SONGMPE", "SONG_MUSIC_PREVIEW_ENABLE", K::Int},
      {247, "SCOMBOITE", "SHOW_COMBO_IN_TURN_ENABLE", K::Int},
      {248, "CCHARACU", "CUSTOM_CHARACTER_CLOUD_URL", K::Text},
      {249, "PLAYERICE", "PLAYER_INFO_CLOUD_ENABLE", K::Int},
      {250, "NLCSA", "NUM_LOOP_CHARACTER_SHOW_ADS", K::Int},
      {251, "HTML5GU", "HTML5_GAME_URL", K::Text},
  };
  return table;
}

namespace {

// The classes of values the operators send, each with the range its meaning
// allows; a value outside it would break what reads it (a play lost at its
// first frame, notes that never reach their line, a wait of years).
constexpr RemoteRange kSwitch{0, 1};
// Zero is allowed, so a field of this class must not be used as a divisor; counts that divide have
// ranges starting at 1.
constexpr RemoteRange kCount{0, 1000000};       // plays, ads, songs, ranks between events
// Fields in hours and AD_NETWORK_ADS_EXPIRED_MINUTES share this range, so a change made for one
// unit moves the other too. The upper end is about 1,141 years when read as hours and about 19
// years when read as minutes.
constexpr RemoteRange kHours{0, 10000000};      // cache and expiry spans in hours or minutes
// The upper end is one hour. The fields that use it are Int rows, so a text such as "1.5" does not
// parse and leaves the field as it was.
constexpr RemoteRange kWaitSeconds{0, 3600};    // waits and spans between ads, whole seconds
// The lower end is 1 rather than 0 so that a full bar holds some health; a MAX_HEALTH of 0 is
// refused.
constexpr RemoteRange kHealth{1, 100000};       // a full health bar
// Zero is allowed here and means no change. Negative steps are refused, so a setting cannot turn a
// gain into a loss or a loss into a gain.
constexpr RemoteRange kHealthStep{0, 100000};   // health gained or lost at a time
// The lower end stays above zero because a note with no speed would not get to its line, and a
// negative one would move away from it.
constexpr RemoteRange kBoxSpeed{0.5, 50};       // units a second a note travels
// NOTE_SCALE_RATIO shares this range with the box size. A lower end above zero keeps a note from
// shrinking to nothing or being mirrored by a negative scale.
constexpr RemoteRange kBoxSize{0.1, 10};        // a note's size and the scale of its look
// Also bounds MAX_MULTI_TOUCH_AREA. With a range of zero there would be no distance at which a
// touch counts, so the lower end is a small positive one.
constexpr RemoteRange kTouchRange{0.05, 10};    // how far from its line a note is judged
// Offsets such as LINE_POS_Y_OFFSET_LOW use this range as well as the heights themselves. Both
// signs are needed, since a line may lie below the middle and an offset may move it down.
constexpr RemoteRange kLinePosition{-10, 10};   // a line's height on the stage; the view spans about 3 each way
constexpr RemoteRange kPlaySeconds{0, 30};      // short spans inside a play, in seconds
// Starts at 1 so that a timed song has some length; the upper end is one hour.
constexpr RemoteRange kSongSeconds{1, 3600};    // the length of a timed song
// These are Float rows, so half beats such as 1.5 pass. Zero is allowed, which is why fields that
// divide by a beat count use kBeatsEvery instead.
constexpr RemoteRange kBeats{0, 64};            // spans counted in beats
// Must not be widened to include 0: a division by a whole number of zero is undefined.
constexpr RemoteRange kBeatsEvery{1, 1024};     // a change every so many beats (divides)
// Negative values are allowed, so a correction can go either way. The fields for the general
// latency and the rows that pick a latency by device model are held to this same range, because
// they write the same fields.
constexpr RemoteRange kLatencyMs{-2000, 2000};  // a sound's delay, in milliseconds
// NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE uses this range too, so -1 has to stay inside it for
// that field as well as for the unlock weeks.
constexpr RemoteRange kUnlockWeek{-1, 100000};  // -1: never by weeks
// Negative amounts are refused, so a price cannot pay the player and a prize cannot take coins
// away.
constexpr RemoteRange kCoins{0, 1000000};       // a price or a prize
// Holds single rates, the MAX_PP_RATIO fields and the members of LIST_COIN_BOOST_RATE_BY_ADS,
// which are tested one by one. A rate of 0 is allowed and multiplies its amount away.
constexpr RemoteRange kRate{0, 100};            // a multiplier of coins or points
// Percentages are written as whole numbers here: half is 50, while 0.5 does not parse for the Int
// rows that use this range.
constexpr RemoteRange kPercent{0, 100};

// Gives the allowed range by GameConfig field name, not by remote key, so two rows writing one
// field are held to the same limits. A field with no entry is accepted unchecked by InRange; a new
// Int or Float row therefore needs an entry here if its values are to be bounded.
const std::unordered_map<std::string_view, RemoteRange>& Ranges() {
  // The string_view keys point at string literals, which last for the whole run; a name built at
  // run time would leave a dangling key. A field should be listed once, since the map keeps a
  // single entry for each name.
  static const std::unordered_map<std::string_view, RemoteRange> ranges = {
      {"LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY", kSwitch},
      {"NUMBER_ADS_TO_UNLOCK_SONG", {0, 1000}},
      {"NUMBER_STAR_TO_UNLOCK_SONG", {0, 3}},
      {"NUMBER_TIME_PLAY_GAME_CAN_SHOW_ADS", kCount},
      {"TIME_BETWEEN_TWO_ADS_VIDEO", kWaitSeconds},
      {"TIME_BETWEEN_TWO_ADS_VIDEO_2", kWaitSeconds},
      {"TIME_PLAY_GAME_SHOW_RATE", kCount},
      {"MAX_NUM_BOX_GEN", {1, 1000}},
      {"TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS", kCount},
      {"MAX_HEALTH", kHealth},
      {"MAX_HEALTH_LONG_NOTE_CHANGE", kHealthStep},
      {"HEALTH_INCREASE_AMOUNT", kHealthStep},
      {"HEALTH_DESCREASE_AMOUNT", kHealthStep},
      {"IS_SHOW_OP_NOTE_IN_TUTORIAL", kSwitch},
      {"IS_SHOW_MY_ADS_POPUP", kSwitch},
      {"IS_SHOW_CHARACTER", kSwitch},
      {"IS_SHOW_BANNER_IN_GAME", kSwitch},
      {"IS_USE_BACKUP_SERVER", kSwitch},
      {"NUM_BPM_CHANGE_FOCUS_CHARACTER", kBeatsEvery},
      {"MAX_WEEK_SHOW_IN_GAME", kCount},
      {"IS_SHOW_CHARCTER_SELECTION", kSwitch},
      {"IS_CALL_API_REQUEST", kSwitch},
      {"SONG_DATA_WEEK_SORT", {0, 2147483647}},  // digits naming an order
      {"CUSTOM_SONG_BEAT_CHANGE_PLAYER", kBeatsEvery},
      {"NUM_LEVEL_SHOW_BANNER_IN_GAME", kCount},
      {"NUMBER_REVIVAL_TIME", {0, 100}},
      {"REPLAY_DIALOG_TYPE", {0, 1}},
      {"IS_GET_BANNER_FROM_CLOUD_CONFIG", kSwitch},
      {"DEFAULT_GAME_DIFFICULT_MODE", {0, 3}},  // easy to hell
      {"MAX_HEALTH_FOOD_SONG", kHealth},
      {"DEFAULT_HEALTH_INCREASE_FOOD", kHealthStep},
      {"DEFAULT_BOX_SPEED", kBoxSpeed},
      {"DEFAULT_BOX_SIZE", kBoxSize},
      {"DELAY_TIME_PLAY_MUSIC", kPlaySeconds},
      {"DELAY_TIME_CUSTOM_DEFAULT", kPlaySeconds},
      {"MIN_TIME_CHANGE_FOCUS", kPlaySeconds},
      {"MIN_DIS_CHANGE_FOCUS", {0, 100}},
      {"OFFSET_BOX_TOUCHED", kTouchRange},
      {"LINE_POS_Y", kLinePosition},
      {"LINE_POS_Y_HIGH", kLinePosition},
      {"LINE_POS_Y_LOW", kLinePosition},
      {"PERFECT_LINE_POS_Y", kLinePosition},
      {"LINE_POS_Y_OFFSET_LOW", kLinePosition},
      {"LANDSCAPE_LINE_POS_Y_OFFSET", kLinePosition},
      {"LANDSCAPE_LINE_POS_Y", kLinePosition},
      {"LANDSCAPE_HAS_BANNER_LINE_POS_Y", kLinePosition},
      {"MIN_TIME_SHOW_OP_AFTER_MY_NOTE", kPlaySeconds},
      {"MAX_MULTI_TOUCH_AREA", kTouchRange},
      {"TIME_PLAY_GAME_FREE_REVIVAL", kCount},
      {"TIME_PLAY_SONG_FREE_REVIVAL", kCount},
      {"TIME_UNDYING_AFTER_REVIVAL", kPlaySeconds},
      {"TIME_MUSIC_ROLLBACK_AFTER_REVIVAL", kPlaySeconds},
      {"TIME_BETWEEN_NORMAL_ADS_AND_APP_OPEN_ADS", kWaitSeconds},
      {"TIME_WAIT_LOAD_APP_OPEN_ADS", {0, 60}},
      {"TIME_BETWEEN_2_NOTE_CAN_IGNORE", {0, 1}},
      {"CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE", kSwitch},
      {"USE_ALT_ADS_BANNER", kSwitch},
      {"CLOUD_ADS_BANNER_EXPIRED_HOURS", kHours},
      {"CLOUD_ADS_BANNER_FULL_ENABLE", kSwitch},
      {"AD_NETWORK_ADS_EXPIRED_MINUTES", kHours},
      {"TIME_FOOD_SONG", kSongSeconds},
      {"IS_LOGIN_BONUS_ENABLED", kSwitch},
      {"NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS", kCount},
      {"TIME_CHARACTER_TEST_SONG", kSongSeconds},
      {"IS_SHOW_ANIMATION_START_END_IN_FREEPLAY", kSwitch},
      {"IS_REWARD_ACHIEVEMENT_ENABLED", kSwitch},
      {"IS_LOAD_ADS_SINGLE", kSwitch},
      {"IS_LOCK_NOTE_UP", kSwitch},
      {"IS_LOCK_SWAP_CHARACTER", kSwitch},
      {"CAMERA_DEFAULT_WIDTH", {0.5, 100}},
      {"TIME_WAIT_YOUTUBE_LOAD", {0, 60}},
      {"HELL_MODE_ENEMY_DAMAGE", kHealthStep},
      {"HELL_MODE_ENEMY_DAMAGE_MIN_HEALTH", kHealthStep},
      {"HELL_MODE_MIN_SPEED", {1, 10}},  // a multiple of the song's speed
      {"TAP_AREA_POS_SETTING", {0, 3}},
      {"AD_NETWORK_ADS_VOLUME", {0, 1}},
      {"TWO_DRUMMEL_DEFAULT_BOX_SPEED", kBoxSpeed},
      {"TWO_DRUMMEL_LINE_POS_Y", kLinePosition},
      {"TWO_DRUMMEL_HAS_BANNER_LINE_POS_Y", kLinePosition},
      {"TWO_DRUMMEL_MIN_TIME_CHANGE_FOCUS", kPlaySeconds},
      {"TWO_DRUMMEL_MIN_DIS_CHANGE_FOCUS", {0, 100}},
      {"TWO_DRUMMEL_MODE_UNLOCK_WEEK", kUnlockWeek},
      {"NODE_UP_MODE_UNLOCK_WEEk", kUnlockWeek},
      {"CHALLENGE_UNLOCK_WEEK", kUnlockWeek},
      {"IS_GO_TO_SCENE_GAME_IN_FIRST_TIME", kSwitch},
      {"NUMBER_TIME_SHOW_APP_OPEN_ADS", kCount},
      {"IS_ENABLE_SONG_LEADERBOARD", kSwitch},
      {"MIN_TIME_SHOW_MY_NOTE", {0, 1}},
      {"MIN_TIME_MY_NOTE_CHANGE_LANE", {0, 1}},
      {"BOUNCEWAY_MODE_UNLOCK_WEEK", kUnlockWeek},
      {"SHOTTING_GAME_MODE_UNLOCK_WEEK", kUnlockWeek},
      {"OFFSET_MIDI_NOTE_ID_WRONG", {-127, 127}},
      {"CHARACTER_TEST_MODE_UNLOCK_WEEK", kUnlockWeek},
      {"OFFSET_PAUSE_TUTORIAL_POS_Y", kLinePosition},
      {"OFFSET_TIME_MUST_UPDATE_MUSIC_TIME", {0, 10}},
      {"OFFSET_TIME_TURN_OFF_HERO_VOICE", {-10, 10}},
      {"ENABLE_STORE_ASSET_BUNDLE", kSwitch},
      {"STORE_ASSET_BUNDLE_DEBUG_1", kSwitch},
      {"IS_COIN_SYSTEM_ENABLED", kSwitch},
      {"NUM_COIN_BONUS_EACH_SONG", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_EASY", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_HARD", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_HELL", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_EASY", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HARD", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HELL", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_CHALLENGE", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_CHALLENGE_EASY", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HARD", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HELL", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_CHARACTER_TEST", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_EASY", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HARD", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HELL", kCoins},
      {"NUM_COIN_BONUS_EACH_SONG_BOUNCEWAY", kCoins},
      {"NUM_COIN_UNLOCK_EACH_SONG", kCoins},
      {"NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN", kCount},
      {"NUM_COIN_INCREASE_FOR_EACH_SONG_NEED_UNLOCK", kCoins},
      {"NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN", kCount},
      {"NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK", kCoins},
      {"NUM_COIN_UNLOCK_CHARACTER_DEFAULT", kCoins},
      {"CUSTOM_MAP_OR_SONG_ENABLE", {0, 3}},  // none, both, maps, songs
      {"CUSTOM_SONG_OPTION_ENABLE", kSwitch},
      {"CUSTOM_SONG_OPTION_2_ENABLE", kSwitch},
      {"UNLOCK_CUSTOM_SONG_OPTION_DEFAULT", kSwitch},
      {"CUSTOM_HEALTH_BAR_ENABLE", kSwitch},
      {"CUSTOM_TOUCH_EFFECT_ENABLE", kSwitch},
      {"CUSTOM_COMBO_TEXT_ENABLE", kSwitch},
      {"COUNT_DOWN_START_GAME_ENABLE", kSwitch},
      {"IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK", kSwitch},
      {"NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE", kUnlockWeek},
      {"BANNER_IMAGE_CACHE_IN_HOURS", kHours},
      {"NUM_HOUR_EXPIRE_SONGDATA", kHours},
      {"NUM_HOUR_EXPIRE_DOWNLOAD_DATA", kHours},
      {"ENABLE_TO_LOAD_SONG_DATA", kSwitch},
      {"ENABLE_TO_LOAD_SONG_DATA_ADS", kSwitch},
      {"ENABLE_DOWNLOAD_SONG_BUTTON", kSwitch},
      {"ENABLE_DOWNLOAD_CHARACTER_BUTTON", kSwitch},
      {"ENABLE_RECOMMEND_SONG_IN_RESULT", kSwitch},
      {"DEFAULT_QUALITY_LEVEL", {0, 5}},
      {"MODE_SELECT_3", {0, 9}},  // which mode screen the game opens
      {"VOICE_BPM_BEFORE", kBeats},
      {"VOICE_BPM_AFTER", kBeats},
      {"ANIM_TIME", {0, 10}},
      {"ADJUST_LATENCY_ENABLE", kSwitch},
      {"DEFAULT_LATENCY_TIME", kLatencyMs},
      {"DEFAULT_LATENCY_BLUETOOTH_TIME", kLatencyMs},
      {"MAX_LATENCY_AUDIO_TIME", {0, 2000}},
      {"GET_MORE_COIN_BY_ADS_ENABLE", kSwitch},
      {"COIN_BOOST_RATE_BY_ADS", kRate},
      {"LIST_COIN_BOOST_RATE_BY_ADS", kRate},  // every rate of the list
      {"NUM_COIN_GET_MORE_BY_ADS", kCoins},
      {"NUM_TIME_GET_MORE_COIN_BY_ADS_PER_DAY", {0, 1000}},
      {"IS_GDPR_ENABLE", kSwitch},
      {"SETTING_LANGUAGE_ENABLE", kSwitch},
      {"ENABLE_CHARACTER_SKILL", kSwitch},
      {"MAX_COIN_NEED_TO_UNLOCK_SONG", kCoins},
      {"MAX_COIN_NEED_TO_UNLOCK_CHARACTER", kCoins},
      {"GACHA_SYSTEM_ENABLE", kSwitch},
      {"MAX_NUM_ITEM_BONUS_EACH_SONG", {0, 10000}},
      {"EVENT_XMAS", kSwitch},
      {"GAME_RESULT", {0, 9}},  // which result screen the game opens
      {"DOWNLOAD_WEEK_ENABLE", kSwitch},
      {"LANDSCAPE_CAMERA_ZOOM_OUT", {0.1, 10}},
      {"NUM_BEAT_COMBINE_NOTE", kBeats},
      {"NUM_BEAT_SHOW_SUB_CHAR", kBeats},
      {"NUMBER_TIME_PLAY_GAME_TO_SHOW_BANNER_REWARD", kCount},
      {"TIME_OUT_GAME_AFTER_CLICK_BANNER", kWaitSeconds},
      {"PRACTICE_MODE_ENABLE", kSwitch},
      {"ENABLE_BANNER_IN_TWO_DRUMMEL", kSwitch},
      {"ENABLE_BANNER_IN_LANDSCAPE_CONTROL_2", kSwitch},
      {"ENABLE_BANNER_IN_LANDSCAPE_CONTROL_3", kSwitch},
      {"MULTI_NOTE_HIT_FADE_EFFECT_ENABLE", kSwitch},
      {"MIN_TIME_SHOW_MULTI_NOTE_HIT_FADE_EFFECT", {0, 10}},
      {"TIME_WAIT_LOAD_SONG_DATA", {0, 60}},
      {"TOP_PLAYER_PP_RANKING", kCount},
      {"TOTAL_PLAYER_PP_RANKING", kCount},
      {"NUM_PLAYER_PP_BEFORE", kCount},
      {"PP_RANKING_ENABLE", kSwitch},
      {"TOP_PERCENT_PLAYER_CAN_SUBMIT_PP", kPercent},
      {"ENABLE_INTRO_TEXT", kSwitch},
      {"IS_FORCE_SHOW_ALT_NETWORK_ADS", kSwitch},
      {"RATE_APP_TOP_PERCENT", kPercent},
      {"DEBUG_MODE_ENABLE", kSwitch},
      {"IS_SHOW_ADS_WHEN_DOWNLOAD_SONG", kSwitch},
      {"CHARACTER_BUILDER_ENABLE", kSwitch},
      {"IS_DOWNLOAD_BACKUP_DATA", kSwitch},
      {"NUM_SONGS_NEW_IN_LIST", kCount},
      {"MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK", kCount},
      {"NUM_AD_ACCUMULATE_PER_REWARD", {1, 1000}},  // divides the watched count
      {"NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY", {0, 1000}},
      {"EVENT_SYSTEM_ENABLE", kSwitch},
      {"SONG_UI_CUSTOM", kSwitch},
      {"MIN_HOUR_TO_SHOW_RATE_APP", kHours},
      {"DEFAULT_FPS", {15, 1000}},
      {"CUSTOM_TAP_AREA_POSITION_ENABLE", kSwitch},
      {"LOCAL_ADS_BANNER_ENABLE", kSwitch},
      {"MAX_PP_RATIO_EASY", kRate},
      {"MAX_PP_RATIO_NORMAL", kRate},
      {"MAX_PP_RATIO_HARD", kRate},
      {"MAX_PP_RATIO_HELL", kRate},
      {"USE_BANNER_ADS_NO_REFRESH_IN_GAME", kSwitch},
      {"TIME_WAIT_DOWNLOAD_TO_CHANGE_SERVER", kWaitSeconds},
      {"MIN_TIME_BETWEEN_TWO_TURN", {0, 60}},
      {"NOTE_SCALE_RATIO", kBoxSize},
      {"SONG_MUSIC_PREVIEW_ENABLE", kSwitch},
      {"SHOW_COMBO_IN_TURN_ENABLE", kSwitch},
      {"PLAYER_INFO_CLOUD_ENABLE", kSwitch},
      {"NUM_LOOP_CHARACTER_SHOW_ADS", {1, 1000}},
  };
  return ranges;
}

// Writes a range's end for the log line. Whole numbers are printed as integers, so 1000000 appears
// digit by digit, and the rest go through the engine's float formatting.
std::string NumberText(double value) {
  // The limit of 1e15 keeps the cast within long long and also turns away infinities, which equal
  // their own floor; a NaN already fails the equality. This path also prints 2147483647, the end
  // of SONG_DATA_WEEK_SORT, exactly, where a float would round it to 2147483648.
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  // Ends with a fraction, such as 0.05 or 0.5, come here and are narrowed to float, the precision
  // the Float fields have themselves.
  return engine::Number::ToString(static_cast<float>(value));
}

// True when `value` may go into the row's field; otherwise one log line and
// the field keeps what it has.
bool InRange(const RemoteConfigKey& row, double value, const std::string& shown) {
  // The lookup goes by field, so the rows for DEFAULT_LATENCY_TIME meet the same limits whether
  // the value came as one number or by device model.
  const std::optional<RemoteRange> range = RemoteConfigKeys::RangeOf(row.field);
  // A field without a range is let through. The value arrives as a double, which holds each 32-bit
  // integer and each float exactly, so the test sees what would be written.
  if (!range || range->Holds(value)) return true;
  // The caller passes the value's text because the double no longer tells whether it was an int or
  // a float. A MAX_HEALTH of 0 gives a line ending in "= 0 is outside [1, 100000]; MAX_HEALTH is
  // kept".
  engine::Debug::LogWarning("Remote configuration: " + row.Key() + " = " + shown + " is outside [" +
                            NumberText(range->min) + ", " + NumberText(range->max) + "]; " + row.field + " is kept");
  // Nothing is written or clamped here: the field is kept only because the callers skip their
  // setter on false.
  return false;
}

}  // namespace

// Answers with a copy of the range, so a caller cannot alter the shared table. An empty answer
// means that no limit is recorded, which is different from a range that refuses everything.
std::optional<RemoteRange> RemoteConfigKeys::RangeOf(std::string_view field) {
  const auto& ranges = Ranges();
  // The match is exact and sensitive to case. A misspelled name is not reported here: it looks
  // like a field without a range, and InRange would then accept any number for it.
  auto it = ranges.find(field);
  if (it == ranges.end()) return std::nullopt;
  return it->second;
}

// Splits the text at its commas and parses each piece, giving the whole list in its written order
// or nothing at all. "1.5,2,3" gives three rates, while "1.5,x,3" gives none, not a list of two.
std::optional<std::vector<float>> RemoteConfigKeys::ParseRateList(const std::string& text) {
  // Empty text is what ApplyRow passes on when the key has no value. Answering with nothing, not
  // with an empty list, leaves the field's present rates in place.
  if (text.empty()) return std::nullopt;
  std::vector<float> out;
  size_t start = 0;
  // The loop has two ways out: the break after the last piece and the return at a piece that does
  // not parse. Non-empty text therefore yields at least one rate whenever a list is returned.
  while (true) {
    // Commas are consumed here before a piece is parsed, so they can only separate rates. Although
    // the number style used below accepts thousands separators, "1,000" is read as the two rates 1
    // and 0.
    const size_t comma = text.find(',', start);
    // The second argument is a length, not an end position. For "1.5,2" the first round has start
    // 0 and comma 3 and takes "1.5"; the second has start 4 and no comma, and npos takes the rest,
    // "2".
    const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // A rate out of place would pay another day's rate: one bad piece keeps the whole list.
    auto value = engine::Number::TryParseFloat(piece, engine::NumberStyle::FloatThousands, engine::Culture::Current());
    // The finite test is separate because a parser may accept a text and still give an infinity or
    // a NaN, which would spoil each amount it multiplies.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // Pieces are added without sorting or removing duplicates, as a rate's position in the list
    // has a meaning of its own.
    out.push_back(*value);
    // This test has to follow the push, or the last rate, which has no comma after it, would be
    // lost.
    if (comma == std::string::npos) break;
    // When the text ends in a comma, start now equals its size. substr still accepts that position
    // and gives an empty piece, so the next round goes to the parser rather than throwing.
    start = comma + 1;
  }
  return out;
}

// Picks this device's latency out of a JSON object that maps device models to numbers. From
// {"Model A": 120, "Model B": 80} a device reporting "Model B" gets 80, and a model that is not
// listed gets nothing, which leaves the general latency alone. The limits in milliseconds are not
// tested here but by the caller.
std::optional<float> RemoteConfigKeys::LatencyForDevice(const std::string& text, const std::string& deviceModel) {
  // The emptiness test must come first, because front() on an empty string is undefined. Since the
  // first character has to be the brace itself, text with leading spaces is turned down as well.
  if (text.empty() || text.front() != '{') return std::nullopt;
  auto doc = engine::Json::ParseDocument(text);
  // The parse result is tested before it is dereferenced. The brace seen above does not prove that
  // the rest is valid JSON.
  if (!doc || !doc->is_object()) return std::nullopt;
  // The model name must match a member exactly, case included; there is no matching by prefix or
  // family.
  auto member = doc->find(deviceModel);
  // The order of the two tests matters, as the end iterator must not be dereferenced. A quoted
  // number such as "120" is a JSON string and is not accepted.
  if (member == doc->end() || !member->is_number()) return std::nullopt;
  // Reading as double takes integers and fractions alike, and leaves room to test the size before
  // narrowing.
  const double value = member->get<double>();
  // Converting a double beyond the float range to float is undefined, so larger values are refused
  // first. The limit lies just under the largest float, about 3.4028e38.
  if (!std::isfinite(value) || std::fabs(value) > 3.4e38) return std::nullopt;
  return static_cast<float>(value);
}

// Applies one row. For most kinds the field's present value is the fallback, so a missing or
// unreadable text writes back what was there. The getter also acts as a guard: when GameConfig has
// no value of that kind under the name, the row does nothing. A row's kind must therefore agree
// with the type of its field.
void RemoteConfigKeys::ApplyRow(const RemoteConfigKey& row) {
  const std::string key = row.Key();
  // There is no default case, so a row of a kind without a case here would pass silently and leave
  // its field untouched. A new kind needs its own branch.
  switch (row.kind) {
    case RemoteConfigKind::Int:
      // The present value is needed twice below, as the last fallback and to tell a changed value
      // from an unchanged one.
      if (auto current = GameConfig::GetInt(row.field)) {
        // A former key is read first and its result becomes the fallback for the present key. For
        // TWO_DRUMMEL_MODE_UNLOCK_WEEK, if just TDMUW is set to 5, the field gets 5; if TFMUW is
        // set to 7 as well, it gets 7. Only Int rows look at a former key, so one given to a row
        // of another kind has no effect.
        const int former = row.formerKey ? RemoteConfig::GetRemoteInt(row.formerKey, *current) : *current;
        const int value = RemoteConfig::GetRemoteInt(key, former);
        // A value equal to the present one skips the range test. This keeps a missing key from
        // logging a warning when the game's own value lies outside the range. The warning names
        // the row's present key even if the value came through the former one.
        if (value == *current || InRange(row, value, std::to_string(value))) GameConfig::SetInt(row.field, value);
      }
      break;
    case RemoteConfigKind::Float:
      if (auto current = GameConfig::GetFloat(row.field)) {
        // GetRemoteFloat already turns infinities and NaN into the fallback, so only finite remote
        // numbers reach the comparison and the range test.
        const float value = RemoteConfig::GetRemoteFloat(key, *current);
        // Exact comparison of floats is right here: the fallback comes back as the very same value
        // when the key is missing, with no arithmetic in between.
        if (value == *current || InRange(row, value, engine::Number::ToString(value)))
          GameConfig::SetFloat(row.field, value);
      }
      break;
    case RemoteConfigKind::Text:
      // Text is written as it comes, with no range or format test. Empty text counts as a value
      // here: a null member in the bundle reads as empty text and clears the field, whereas a
      // numeric row would keep its present value.
      if (auto current = GameConfig::GetString(row.field))
        GameConfig::SetString(row.field, RemoteConfig::GetRemoteString(key, *current));
      break;
    case RemoteConfigKind::Color:
      // A text that is not a colour falls back to the present one inside GetRemoteColor, and
      // colours have no range to pass.
      if (auto current = GameConfig::GetColor(row.field))
        GameConfig::SetColor(row.field, RemoteConfig::GetRemoteColor(key, *current));
      break;
    case RemoteConfigKind::FloatList:
      // Unlike the kinds above, the list has no present value as fallback: a missing or unreadable
      // text gives no list, and the setter is then not reached.
      if (auto list = ParseRateList(RemoteConfig::GetRemoteString(key, ""))) {
        bool held = true;
        // Once one rate fails, held stays false and InRange is no longer called, so a list logs
        // one warning at most. For "1.5,200,300" against the range 0 to 100, only 200 is reported.
        for (float v : *list) held = held && InRange(row, v, engine::Number::ToString(v));
        // The list is replaced as a whole after the last test, so the field cannot end up with a
        // mix of former and new rates.
        if (held) GameConfig::SetFloatList(row.field, *list);
      }
      break;
    case RemoteConfigKind::LatencyByDevice:
      // The field is written only when this device model is listed, so otherwise the value set by
      // the earlier Float row stands. With 50 as the general latency and 120 listed for this
      // model, the field ends at 120; a listed 5000 is refused and 50 remains.
      if (auto value = LatencyForDevice(RemoteConfig::GetRemoteString(key, ""), engine::SystemInfo::deviceModel))
        if (InRange(row, *value, engine::Number::ToString(*value))) GameConfig::SetFloat(row.field, *value);
      break;
  }
}

// Runs the whole table and is what LoadNewConfig calls on each load. Calling it again is fine for
// fields whose keys are missing, as they keep their present values; they do not go back to an
// initial default.
void RemoteConfigKeys::Apply() {
  // The first row, the load policy, decides how the bundle itself reads: the
  // rows after it share one reading, made again only when that row changed
  // the policy.
  const auto& table = Table();
  // front() on an empty vector is undefined, and the first row is used on its own below.
  if (table.empty()) return;
  // Taken before the first row is applied, since that row may overwrite this very field.
  const int policy = GameConfig::LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY;
  // While the hold lives, each key takes its bundle member from one parsed reading. Without it,
  // GetRemoteString would fetch and parse the bundle again for each key of the table.
  auto hold = std::make_unique<RemoteConfig::BundleHold>();
  // This row is itself read under the policy in force until now; a new value takes effect from the
  // next read onward.
  ApplyRow(table.front());
  // The policy decides whether the service is given the stored text or the caller's fallback as
  // its own fallback. The bundle read under the earlier policy may thus differ from the one the
  // new policy would give, and is read again.
  if (GameConfig::LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY != policy) {
    // The old hold has to go before the new one is made. A hold created while another lives makes
    // no reading of its own; by plain assignment the second would rely on the first one's bundle,
    // which is freed a moment later.
    hold.reset();
    hold = std::make_unique<RemoteConfig::BundleHold>();
  }
  // Starts at 1 because the first row is already applied. Going upward keeps the device latencies
  // after the general ones they replace. The hold is released when the function ends, after the
  // last row has been read.
  for (size_t i = 1; i < table.size(); ++i) ApplyRow(table[i]);
}

}  // namespace game
