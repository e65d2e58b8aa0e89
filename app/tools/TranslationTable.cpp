/*
 * Holds the interface texts in English and French and turns them into one JSON file.
 * TranslationRows owns the table and TranslationFiles walks it, writing each row as an object with
 * an "en" and an "fr" text under the row's key. A key is either a text id or the text itself,
 * which T uses for both the key and the "en" column. A new language would need a further value in
 * the rows, in T and in the object TranslationFiles builds.
 */
#include "app/tools/TranslationTable.h"

#include <string>

#include "engine/json/JsonNode.h"

namespace content {

namespace {

// English texts keyed by themselves.
constexpr TranslationRow T(const char* en, const char* fr) { return {en, en, fr}; }

}  // namespace

// The table is built on the first call and kept until the program ends. Keys are case-sensitive
// and the case can change the meaning: "START" is "JOUER" but "Start" is "Démarrer", and "PLAY" is
// "JOUER" but "Play" is "Lire". Rows with a text id repeat texts that also have a row of their
// own, so a changed translation has to be made in both. The marks in a text, such as {0}, {5:0.#},
// the color tags and the line breaks, must survive in the French, as must a trailing space like
// the one after "Output latency: ".
const std::vector<TranslationRow>& TranslationRows() {
  static const std::vector<TranslationRow> rows = {
      // Text ids: the verifying lookup checks the English text against the caller's.
      {"text_3000", "HighScore", "Meilleur score"},
      {"text_3001", "No ads or network is not available, please try again later",
       "Aucune publicité ou réseau indisponible, veuillez réessayer plus tard"},
      {"text_3005", "Downloaded successfully", "Téléchargement réussi"},
      {"text_3006", "Download failed", "Échec du téléchargement"},
      {"text_3007", "Successfully", "Réussi"},
      {"text_3008", "Failed", "Échec"},
      {"text_3009", "No practice song", "Aucune chanson d'entraînement"},
      {"text_3014", "OK", "OK"},
      {"text_3015", "Contact Us", "Nous contacter"},

      // Answers and notices of the popups and toasts.
      T("Yes", "Oui"),
      T("HighScore", "Meilleur score"),
      T("No", "Non"),
      T("OK", "OK"),
      T("Error", "Erreur"),
      T("Contact Us", "Nous contacter"),
      T("Successfully", "Réussi"),
      T("Failed", "Échec"),
      T("No practice song", "Aucune chanson d'entraînement"),
      T("No ads or network is not available, please try again later",
        "Aucune publicité ou réseau indisponible, veuillez réessayer plus tard"),
      T("This ad is skipped", "Cette publicité a été passée"),
      T("Downloaded successfully", "Téléchargement réussi"),
      T("Download failed", "Échec du téléchargement"),
      T("Loading failed, please try again.", "Échec du chargement, veuillez réessayer."),
      T("Unlocked successfully", "Débloqué avec succès"),
      T("Not enough coin!", "Pas assez de pièces !"),
      T("Loading...", "Chargement..."),
      T("Loading song from cached", "Chargement de la chanson depuis le cache"),
      T("Downloading map", "Téléchargement de la carte"),
      T("You have just changed audio device output, please wait a moment to continue",
        "Vous venez de changer de sortie audio, veuillez patienter un instant"),
      T("Please rate 5 star and add your mod name in review. We will try to add as soon as possible!",
        "Donnez-nous 5 étoiles et indiquez le nom de votre mod dans l'avis. Nous l'ajouterons dès que possible !"),
      T("Do you want to quit the game?", "Voulez-vous quitter le jeu ?"),

      // Song options.
      T("Watch an ads to unlock all feature", "Regardez une publicité pour tout débloquer"),
      T("Watch an ads to download song and play it offline? Thank for support us!",
        "Regarder une publicité pour télécharger la chanson et la jouer hors ligne ? Merci de votre soutien !"),
      T("Use VPN", "Utiliser un VPN"),
      T("The server is too slow, do you want to change to another server?",
        "Le serveur est trop lent, voulez-vous changer de serveur ?"),
      T("ONE", "UNE"),
      T("ALL", "TOUTES"),
      T("DOWNLOAD SONG", "TÉLÉCHARGER"),

      // The play's score line and the result screen.
      T("BOT PLAY", "JEU AUTOMATIQUE"),
      T("PRACTICE MODE", "MODE ENTRAÎNEMENT"),
      T("BOT PLAY\n{3} | {4} | Speed:x{5:0.#}", "JEU AUTOMATIQUE\n{3} | {4} | Vitesse:x{5:0.#}"),
      T("PRACTICE MODE\n{3} | {4} | Speed:x{5:0.#}", "MODE ENTRAÎNEMENT\n{3} | {4} | Vitesse:x{5:0.#}"),
      T("{3} | {4} | Speed:x{5:0.#}{6}Score:{0} | Misses:{1} | Accuracy:{2}% | Rating:{7}",
        "{3} | {4} | Vitesse:x{5:0.#}{6}Score:{0} | Ratés:{1} | Précision:{2}% | Note:{7}"),
      T("VICTORY", "VICTOIRE"),
      T("LOSE", "DÉFAITE"),
      T("COMPLETE", "TERMINÉ"),
      T("TOTAL NOTES  {7}\n<color=#53A562>SICK!!            {0}</color> \n<color=#5DBAE7>GOOD!            {1}</color> "
        "\n<color=#E3BD54>BAD               {2}</color> \n<color=#CA4B44>SHIT              {3}</color> "
        "\n<color=#8B4BBB>MISSED          {4}</color> \nACCURACY:    {5}% \nRATING:         {6}",
        "TOTAL DES NOTES  {7}\n<color=#53A562>GÉNIAL !!         {0}</color> \n<color=#5DBAE7>BIEN !            "
        "{1}</color> "
        "\n<color=#E3BD54>MOYEN             {2}</color> \n<color=#CA4B44>RATÉ              {3}</color> "
        "\n<color=#8B4BBB>MANQUÉES        {4}</color> \nPRÉCISION:   {5}% \nNOTE:           {6}"),
      T("\n<color=#4BCEFF>Top {0}% player</color>", "\n<color=#4BCEFF>Top {0}% des joueurs</color>"),

      // Settings rows.
      T("LOW", "BAS"),
      T("MEDIUM", "MOYEN"),
      T("HIGH", "HAUT"),

      // Character screens.
      T("This character is received from event only!", "Ce personnage s'obtient uniquement par un événement !"),
      T("This character is PARTNER only", "Ce personnage est uniquement PARTENAIRE"),
      T("This item is received from event only!", "Cet objet s'obtient uniquement par un événement !"),
      T("EFFECTS", "EFFETS"),
      T("BARS", "BARRES"),

      // The messages screen.
      T("Messages", "Messages"),
      T("Credits", "Crédits"),
      T("Show a question", "Poser une question"),
      T("Show a toast", "Afficher une notice"),
      T("Language", "Langue"),
      T("Show a warning", "Afficher un avertissement"),
      T("Privacy policy", "Politique de confidentialité"),
      T("The song list could not be loaded.", "La liste des chansons n'a pas pu être chargée."),
      T("Play the next song?", "Jouer la chanson suivante ?"),
      T("Later", "Plus tard"),
      T("Settings saved", "Réglages enregistrés"),
      T("Press Escape to quit", "Appuyez sur Échap pour quitter"),

      // Home and the mode hub.
      T("RHYTHM BATTLE", "COMBAT RYTHMIQUE"),
      T("hero vs rival", "héros contre rival"),
      T("ENTER", "ENTRER"),
      T("CHOOSE A MODE", "CHOISIS UN MODE"),
      T("STORY MODE", "MODE HISTOIRE"),
      T("FREE PLAY", "JEU LIBRE"),
      T("HOME", "ACCUEIL"),
      T("BACK", "RETOUR"),
      T("SKIP", "PASSER"),
      T("MODS", "MODS"),
      T("MUSIC", "MUSIQUE"),
      T("COLLECTION", "COLLECTION"),
      T("ACHIEVEMENTS", "SUCCÈS"),
      T("CHALLENGE", "DÉFI"),
      T("GOALS", "OBJECTIFS"),
      T("BOUNCE", "REBOND"),
      T("SHOOT", "TIR"),
      T("This challenge mode is not in this version yet", "Ce mode de défi n'est pas encore dans cette version"),
      // The rewards: the received-reward popup and the login bonus.
      T("REWARD", "RÉCOMPENSE"),
      T("LOGIN BONUS", "BONUS DE CONNEXION"),
      T("BONUS", "BONUS"),
      T("CLAIM", "RÉCUPÉRER"),
      T("CLAIMED", "RÉCUPÉRÉ"),
      T("DAY", "JOUR"),
      T("Login Day: {0}", "Jour de connexion : {0}"),
      T("You are unlocked the background of song: {0}", "Vous avez débloqué le décor de la chanson : {0}"),
      T("You are unlocked the custom music of song: {0}", "Vous avez débloqué la musique de la chanson : {0}"),
      T("You are unlocked the week {0}", "Vous avez débloqué la semaine {0}"),
      // The testers' row of the hub (debug mode).
      T("KIT", "KIT"),
      T("TEXTS", "TEXTES"),
      T("BENCH", "BANC"),
      T("TABS", "ONGLETS"),
      T("Builder", "Atelier"),
      // The latency offer after a song.
      T("YES", "OUI"),
      T("NO", "NON"),
      T("CONTINUE", "CONTINUER"),
      T("BEST", "MEILLEUR"),
      T("TRACKS", "MORCEAUX"),
      T("START", "JOUER"),
      T("UNLOCK", "DÉBLOQUER"),
      T("DOWNLOAD WEEK", "TÉLÉCHARGER"),
      T("EASY", "FACILE"),
      T("NORMAL", "NORMAL"),
      T("HARD", "DIFFICILE"),
      T("HELL", "ENFER"),
      T("Loading Config", "Chargement de la configuration"),
      T("Loading Song Data", "Chargement des chansons"),

      // The selection hub, its lists and the character test.
      T("PICK YOUR LOOK", "CHOISIS TON STYLE"),
      T("HEROES", "HÉROS"),
      T("SONGS", "CHANSONS"),
      T("TEST", "ESSAI"),
      T("USE", "UTILISER"),
      T("FREE", "GRATUIT"),
      T("EVENT", "ÉVÉNEMENT"),
      T("BUY", "ACHETER"),
      T("CHARACTER TEST", "ESSAI DES PERSONNAGES"),
      T("CLOSE", "FERMER"),
      T("CHARACTERS", "PERSONNAGES"),
      T("Use", "Utiliser"),
      T("Custom", "Personnalisé"),
      T("Role", "Rôle"),
      T("Downloading data", "Téléchargement des données"),
      T("Use default song!", "Utiliser la chanson par défaut !"),
      T("Update", "Mettre à jour"),
      T("Save", "Enregistrer"),
      T("Load", "Charger"),
      T("Remove", "Supprimer"),
      T("Reset", "Réinitialiser"),
      T("Form", "Formulaire"),
      T("JSON", "JSON"),

      // The free-play screen.
      T("LIKED", "AIMÉES"),
      T("NEW", "NOUV."),
      T("PLAY", "JOUER"),
      T("GET", "OBTENIR"),
      T("RANDOM", "AU HASARD"),
      T("TOP", "HAUT"),
      T("Search songs and singers", "Chercher chansons et chanteurs"),
      // The free-play tab strip.
      T("PLAYER", "JOUEUR"),
      T("FAVORITE", "FAVORIS"),
      T("SEARCH", "CHERCHER"),
      T("search", "chercher"),
      T("No song found", "Aucune chanson trouvée"),
      T("Clear the song before with 3 stars to unlock the next",
        "Termine la chanson précédente avec 3 étoiles pour débloquer la suivante"),
      T("Cần mạng để chơi bài hát trong khu vực này !!!",
        "Il faut le réseau pour jouer les chansons de cette zone !!!"),
      T("New song data is downloaded, do you want to refresh list song now?",
        "De nouvelles chansons ont été téléchargées, voulez-vous actualiser la liste maintenant ?"),

      // The settings panel.
      T("SETTINGS", "RÉGLAGES"),
      T("Sound effects", "Effets sonores"),
      T("Music", "Musique"),
      T("Vibration", "Vibration"),
      T("Opponent notes", "Notes adverses"),
      T("Show rating", "Afficher la note"),
      T("Show combo", "Afficher le combo"),
      T("Note splash", "Éclats des notes"),
      T("Flashing lights", "Lumières clignotantes"),
      T("Camera effects", "Effets de caméra"),
      T("Show FPS", "Afficher les IPS"),
      T("Song length", "Durée de la chanson"),
      T("Show HUD", "Afficher l'interface"),
      T("Gun sounds", "Sons des tirs"),
      T("Combine notes", "Combiner les notes"),
      T("Clear tap areas", "Zones de frappe claires"),
      T("Multi-note effect", "Effet multi-notes"),
      T("Repeat touch effect", "Répéter l'effet de toucher"),
      T("Note direction", "Sens des notes"),
      T("Flip", "Inverser"),
      T("Server", "Serveur"),
      T("Frame rate", "Images par seconde"),
      T("Quality", "Qualité"),
      T("Tap area", "Zone de frappe"),
      T("Custom tap area", "Zone de frappe perso"),
      T("Lane-hop sensitivity", "Sensibilité (sauts)"),
      T("Volume", "Volume"),
      T("Output", "Sortie"),
      T("Speaker", "Interne"),
      T("Bluetooth", "Bluetooth"),
      T("Note delay", "Décalage des notes"),
      T("Tap test", "Test au toucher"),
      T("Listen test", "Test à l'écoute"),
      T("APPLY", "APPLIQUER"),
      T("Map zoom", "Zoom de la carte"),
      T("Song zoom", "Zoom de la chanson"),
      T("Clear cached data", "Vider le cache"),
      T("Clear all data", "Effacer toutes les données"),
      T("Restart", "Redémarrer"),
      T("Remote config", "Configuration distante"),
      T("Remote song data", "Chansons distantes"),
      T("Remote characters", "Personnages distants"),
      T("Song data address", "Adresse des chansons"),
      T("Auto", "Auto"),
      T("All your progress and settings will be deleted. Continue?",
        "Toute votre progression et vos réglages seront supprimés. Continuer ?"),
      T("Some cached data could not be cleared", "Une partie du cache n'a pas pu être vidée"),
      T("Very Low", "Très bas"),
      T("Low", "Bas"),
      T("Medium", "Moyen"),
      T("High", "Haut"),
      T("Very High", "Très haut"),
      T("Ultra", "Ultra"),

      // The play's panels: pause, game over, the revival offers and the score line.
      T("PAUSED", "PAUSE"),
      T("Resume", "Reprendre"),
      T("Replay", "Rejouer"),
      T("Settings", "Réglages"),
      T("Exit", "Quitter"),
      T("Skip", "Passer"),
      T("GAME OVER", "PERDU !"),
      T("Next", "Suivant"),
      T("Retry", "Réessayer"),
      T("Home", "Accueil"),
      T("SECOND CHANCE", "SECONDE CHANCE"),
      T("An advert revives you in", "Une publicité vous relance dans"),
      T("Revive and play on", "Revivez et continuez"),
      T("Revive free", "Revivre gratis"),
      T("Watch ad to revive", "Pub pour revivre"),
      T("No thanks", "Non merci"),
      T("AUTO PLAY", "JEU AUTO"),

      // The result screen and the week's end.
      T("NEW BEST", "RECORD"),
      T("MORE SONGS", "AUTRES CHANSONS"),
      T("Practice", "Pratique"),
      T("PP", "PP"),
      T("WEEK CLEAR!", "SEMAINE FINIE !"),
      T("Continue", "Continuer"),

      // The song options and count-in panels.
      T("SONG OPTIONS", "OPTIONS DU MORCEAU"),
      T("Play as", "Jouer en tant que"),
      T("Player", "Joueur"),
      T("Opponent", "Adversaire"),
      T("Notes", "Notes"),
      T("DOWN", "BAS"),
      T("UP", "HAUT"),
      T("start (s)", "début (s)"),
      T("end (s)", "fin (s)"),
      T("WATCH AD & PLAY", "PUB ET JOUER"),
      T("RESET", "RÉINIT."),
      T("STORY", "HISTOIRE"),
      T("DOWNLOAD", "TÉLÉCHARGER"),
      T("COUNT-IN", "DÉCOMPTE"),

      // The note-delay and latency screens, and the song previews.
      T("Audio latency", "Latence audio"),
      T("Output latency: ", "Latence de sortie : "),
      T("OffsetTime: ", "Décalage : "),
      T("Start", "Démarrer"),
      T("Apply", "Appliquer"),
      T("Close", "Fermer"),
      T("TAP", "TAPE"),
      T("Done", "Terminé"),
      T("Song previews", "Extraits des chansons"),
      T("Preview", "Écouter"),
      T("no preview", "pas d'extrait"),
      T("Play", "Lire"),
      T("Pause", "Pause"),
      T("Shuffle", "Aléatoire"),
      T("Repeat", "Répéter"),
      T("Hide", "Masquer"),
      T("IN USE", "UTILISÉ"),
      T("LOCKED", "VERROUILLÉ"),
  };
  // Each call hands back the same table by reference, so callers may hold on to it without copying
  // the rows.
  return rows;
}

// Gives the whole table as a single file, with its name and bytes, and leaves writing it to the
// caller.
std::vector<ContentFile> TranslationFiles() {
  // An ordered object keeps its entries as they were inserted, so the file follows the grouping of
  // the rows and a new row shows up as one local change.
  engine::OrderedJson table = engine::OrderedJson::object();
  // T("Yes", "Oui") becomes "Yes": {"en": "Yes", "fr": "Oui"}, while the row text_3000 keeps its
  // id as the key and "HighScore" as its "en". Assigning by key means that a key listed twice
  // would leave one entry holding the later row's texts, without any error, so look for an
  // existing row before adding one. French texts may repeat freely, as "BAS" does for both "LOW"
  // and "DOWN", because nothing is looked up by them here.
  for (const TranslationRow& row : TranslationRows()) table[row.key] = {{"en", row.en}, {"fr", row.fr}};
  // Indents by one tab per level, which puts each language on its own line, and ends the text with
  // a newline.
  const std::string text = table.dump(1, '\t') + "\n";
  return {ContentFile("TextTranslator.json", std::vector<uint8_t>(text.begin(), text.end()))};
}

}  // namespace content
