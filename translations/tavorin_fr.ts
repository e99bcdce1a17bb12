<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quelbrook Audio Tools</source>
        <translation>Outils audio Quelbrook</translation>
    </message>
    <message>
        <source>Tempo calculators for music production.</source>
        <translation>Calculateurs de tempo pour la production musicale.</translation>
    </message>
    <message>
        <source>Feedback: the Quelbrook support desk</source>
        <translation>Vos retours : le support Quelbrook</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 2 or later; it comes with no warranty.</source>
        <translation>Distribué sous la licence publique générale GNU, version 2 ou ultérieure ; sans aucune garantie.</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>À propos de Tavorin</translation>
    </message>
    <message>
        <source>Tavorin Version %1</source>
        <translation>Tavorin version %1</translation>
    </message>
    <message>
        <source>Tavorin</source>
        <translation>Tavorin</translation>
    </message>
    <message>
        <source>the Centre for Digital Music, Queen Mary University of London</source>
        <translation>Centre for Digital Music, Queen Mary University of London</translation>
    </message>
    <message>
        <source>%1 by %2 (%3)</source>
        <translation>%1 du %2 (%3)</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Utilise %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#x202f;; </translation>
    </message>
</context>
<context>
    <name>CListenDlg</name>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>&amp;Entrée :</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>%v dB</source>
        <translation>%v dB</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Tempo details</source>
        <translation>Détails du tempo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>No beat</source>
        <translation>Aucune pulsation</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Écoute…</translation>
    </message>
    <message>
        <source>Last tempo %1 BPM, %2 s ago</source>
        <translation>Dernier tempo %1 BPM, il y a %2 s</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>The input was lost: %1. Listening again when it returns.</source>
        <translation>L&apos;entrée est perdue : %1. L&apos;écoute reprendra à son retour.</translation>
    </message>
    <message>
        <source>The input cannot be heard: %1. Trying again every second.</source>
        <translation>L&apos;entrée est inaudible : %1. Nouvel essai chaque seconde.</translation>
    </message>
    <message>
        <source>Dri&amp;ve the session</source>
        <translation>&amp;Mener la session</translation>
    </message>
    <message>
        <source>Drive the session</source>
        <translation>Mener la session</translation>
    </message>
    <message>
        <source>Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that the estimates of the last %1 seconds give it, averaged, an estimate of another tempo counting 0.</source>
        <translation>La confiance, de 0 à 1, dit à quel point le tempo affiché est sûr : la probabilité d&apos;être juste que lui donnent les estimations des %1 dernières secondes, en moyenne, une estimation d&apos;un autre tempo comptant pour 0.</translation>
    </message>
    <message>
        <source>Confidence %1, steady for %2 s</source>
        <translation>Confiance %1, stable depuis %2 s</translation>
    </message>
</context>
<context>
    <name>CNoteTableDlg</name>
    <message>
        <source>Note lengths</source>
        <translation>Durées des notes</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copier tout</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Blanche</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Croche</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Double croche</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Triple croche</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Quadruple croche</translation>
    </message>
    <message>
        <source>Hundred-twenty-eighth note</source>
        <translation>Quintuple croche</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointée</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Triolet</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>aucun résultat</translation>
    </message>
    <message>
        <source>not applicable</source>
        <translation>sans objet</translation>
    </message>
    <message numerus="yes">
        <source>%n measure</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measures</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Note Lengths at %1 BPM</source>
        <translation>Durées des notes à %1 BPM</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>échantillons</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Samples at %1 Hz; rates in hertz</source>
        <translation>Échantillons à %1 Hz ; fréquences en hertz</translation>
    </message>
    <message>
        <source>Milliseconds; rates in hertz</source>
        <translation>Millisecondes ; fréquences en hertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondes</translation>
    </message>
</context>
<context>
    <name>CSettingsKey</name>
    <message>
        <source>its folder %1 is a file, not a folder</source>
        <translation>son dossier %1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>its folder %1 could not be created</source>
        <translation>son dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>le système de fichiers qui le contient est en lecture seule</translation>
    </message>
    <message>
        <source>the file is not readable, so the values it holds could not be kept</source>
        <translation>le fichier n&apos;est pas lisible, ses valeurs n&apos;ont donc pas pu être conservées</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>son dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the settings file is a link that leads round in a loop</source>
        <translation>le fichier de réglages est un lien qui tourne en boucle</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is a folder, not a file</source>
        <translation>le fichier de réglages est un lien vers %1, qui est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is not a regular file</source>
        <translation>le fichier de réglages est un lien vers %1, qui n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the settings file is a folder, not a file</source>
        <translation>le fichier de réglages est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>le fichier de réglages n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the settings file is damaged and could not be replaced (%1)</source>
        <translation>le fichier de réglages est endommagé et n&apos;a pas pu être remplacé (%1)</translation>
    </message>
</context>
<context>
    <name>CTavorinDlg</name>
    <message>
        <source>Original BPM</source>
        <translation>BPM d&apos;origine</translation>
    </message>
    <message>
        <source>Target BPM</source>
        <translation>BPM cible</translation>
    </message>
    <message>
        <source>Stretch %</source>
        <translation>Étirement %</translation>
    </message>
    <message>
        <source>Timestretch Calculator</source>
        <translation>Calcul d&apos;étirement temporel</translation>
    </message>
    <message>
        <source>Tap Tempo</source>
        <translation>Tap tempo</translation>
    </message>
    <message>
        <source>Tapped BPM </source>
        <translation>BPM tapé </translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Pour note / mesure</translation>
    </message>
    <message>
        <source>BPM Calculator</source>
        <translation>Calcul du BPM</translation>
    </message>
    <message>
        <source>Round to whole BPM</source>
        <translation>Arrondir au BPM entier</translation>
    </message>
    <message>
        <source>Round to half BPM</source>
        <translation>Arrondir au demi-BPM</translation>
    </message>
    <message>
        <source>Round to tenth BPM</source>
        <translation>Arrondir au dixième de BPM</translation>
    </message>
    <message>
        <source>BPM Rounding</source>
        <translation>Arrondi BPM</translation>
    </message>
    <message>
        <source>Sample rate 44100</source>
        <translation>Fréquence d&apos;échantillonnage 44100</translation>
    </message>
    <message>
        <source>Sample rate 48000</source>
        <translation>Fréquence d&apos;échantillonnage 48000</translation>
    </message>
    <message>
        <source>Sample rate 96000</source>
        <translation>Fréquence d&apos;échantillonnage 96000</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <source>Note and measure BPM</source>
        <translation>BPM des notes et mesures</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Blanche</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Croche</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Double croche</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Triple croche</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Quadruple croche</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Triolet</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointée</translation>
    </message>
    <message>
        <source>Note length</source>
        <translation>Durée de note</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Measure length</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Number of measures</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>Number of measures arrows</source>
        <translation>Flèches du nombre de mesures</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Note and Measures Length Calculator</source>
        <translation>Calcul des durées de notes et de mesures</translation>
    </message>
    <message>
        <source>Number of notes</source>
        <translation>Nombre de notes</translation>
    </message>
    <message>
        <source>Number of notes arrows</source>
        <translation>Flèches du nombre de notes</translation>
    </message>
    <message>
        <source>&amp;Open Audio File…</source>
        <translation>&amp;Ouvrir un fichier audio…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Enregistrer les réglages</translation>
    </message>
    <message>
        <source>&amp;Note Length Table</source>
        <translation>Table des durées de &amp;notes</translation>
    </message>
    <message>
        <source>&amp;About Tavorin...</source>
        <translation>À &amp;propos de Tavorin…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Quelbrook Tavorin</source>
        <translation>Quelbrook Tavorin</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Fichiers audio (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH</source>
        <translation>l&apos;analyseur de tempo tavorin-bpm n&apos;est ni à côté de Tavorin ni dans le PATH</translation>
    </message>
    <message>
        <source>The tempo of %1 could not be detected: %2</source>
        <translation>Le tempo de %1 n&apos;a pas pu être détecté : %2</translation>
    </message>
    <message>
        <source>Detect Tempo</source>
        <translation>Détecter le tempo</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 : %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Synchronisation</translation>
    </message>
    <message>
        <source>Tavorin &amp;Manual</source>
        <translation>&amp;Manuel de Tavorin</translation>
    </message>
    <message>
        <source>The manual could not be found: it is not installed beside Tavorin.</source>
        <translation>Le manuel est introuvable : il n&apos;est pas installé à côté de Tavorin.</translation>
    </message>
    <message>
        <source>Tavorin Manual</source>
        <translation>Manuel de Tavorin</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no program to show web pages was found.</source>
        <translation>Le manuel %1 n&apos;a pas pu être ouvert : aucun programme pour afficher les pages web n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Réglages enregistrés</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>&amp;58–115 BPM</source>
        <translation>&amp;58–115 BPM</translation>
    </message>
    <message>
        <source>&amp;68–135 BPM</source>
        <translation>&amp;68–135 BPM</translation>
    </message>
    <message>
        <source>&amp;78–155 BPM</source>
        <translation>&amp;78–155 BPM</translation>
    </message>
    <message>
        <source>&amp;88–175 BPM</source>
        <translation>&amp;88–175 BPM</translation>
    </message>
    <message>
        <source>&amp;98–195 BPM</source>
        <translation>&amp;98–195 BPM</translation>
    </message>
    <message>
        <source>Tempo &amp;Range</source>
        <translation>&amp;Plage de tempo</translation>
    </message>
</context>
<context>
    <name>CTempoAnalysis</name>
    <message>
        <source>the tempo analyser %1 could not be started (%2)</source>
        <translation>l&apos;analyseur de tempo %1 n&apos;a pas pu être lancé (%2)</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read: it ran past 768 KiB</source>
        <translation>la réponse de l&apos;analyseur de tempo est illisible : elle dépasse 768 Kio</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s messages could not be read: a line was too long</source>
        <translation>les messages de l&apos;analyseur de tempo sont illisibles : une ligne était trop longue</translation>
    </message>
    <message>
        <source>the tempo analyser crashed (signal %1)</source>
        <translation>l&apos;analyseur de tempo a planté (signal %1)</translation>
    </message>
    <message>
        <source>the tempo analyser crashed</source>
        <translation>l&apos;analyseur de tempo a planté</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read</source>
        <translation>la réponse de l&apos;analyseur de tempo est illisible</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1: %2</source>
        <translation>l&apos;analyseur de tempo s&apos;est terminé avec le code %1 : %2</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1 and gave no reason</source>
        <translation>l&apos;analyseur de tempo s&apos;est terminé avec le code %1 sans donner de raison</translation>
    </message>
    <message>
        <source>Detecting Tempo</source>
        <translation>Détection du tempo</translation>
    </message>
    <message>
        <source>Detecting the tempo of %1…</source>
        <translation>Détection du tempo de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>CTempoMapPanel</name>
    <message>
        <source>Save Tempo &amp;Map…</source>
        <translation>Enregistrer la carte de &amp;tempo…</translation>
    </message>
    <message>
        <source>Save Tempo Map…</source>
        <translation>Enregistrer la carte de tempo…</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>Fichier MIDI (*.mid)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Tempo Map</source>
        <translation>Enregistrer la carte de tempo</translation>
    </message>
    <message>
        <source>The tempo map could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer la carte de tempo : %1</translation>
    </message>
</context>
<context>
    <name>CTempoPlot</name>
    <message>
        <source>Tempo steady at %1 BPM</source>
        <translation>Tempo constant à %1 BPM</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, rising</source>
        <translation>Tempo de %1 à %2 BPM, en hausse</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, falling</source>
        <translation>Tempo de %1 à %2 BPM, en baisse</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, varying</source>
        <translation>Tempo de %1 à %2 BPM, variable</translation>
    </message>
</context>
<context>
    <name>CTempoReadout</name>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Halve</source>
        <translation>Diviser par deux</translation>
    </message>
    <message>
        <source>Times three halves</source>
        <translation>Fois trois demis</translation>
    </message>
    <message>
        <source>Times two thirds</source>
        <translation>Fois deux tiers</translation>
    </message>
    <message>
        <source>Times four thirds</source>
        <translation>Fois quatre tiers</translation>
    </message>
    <message>
        <source>Times three quarters</source>
        <translation>Fois trois quarts</translation>
    </message>
    <message>
        <source>Use as Original BPM</source>
        <translation>Comme BPM d&apos;origine</translation>
    </message>
    <message>
        <source>Use as Target BPM</source>
        <translation>Comme BPM cible</translation>
    </message>
    <message>
        <source>Use for Note / Measure</source>
        <translation>Pour note / mesure</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Detected BPM %1, varies from %2 to %3</source>
        <translation>BPM détecté %1, varie de %2 à %3</translation>
    </message>
    <message>
        <source>Detected BPM %1</source>
        <translation>BPM détecté %1</translation>
    </message>
    <message>
        <source>Not sure of this tempo</source>
        <translation>Tempo incertain</translation>
    </message>
    <message>
        <source>Not sure: it may also be %1</source>
        <translation>Tempo incertain : peut-être aussi %1</translation>
    </message>
    <message>
        <source>Use %1 instead</source>
        <translation>Utiliser %1 à la place</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2, varies from %3 to %4</source>
        <translation>BPM %1, déplacé depuis le BPM détecté %2, varie de %3 à %4</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2</source>
        <translation>BPM %1, déplacé depuis le BPM détecté %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Doubler</translation>
    </message>
    <message>
        <source>&amp;Halve</source>
        <translation>Di&amp;viser par deux</translation>
    </message>
    <message>
        <source>Use as &amp;Original BPM</source>
        <translation>Comme BPM d&apos;&amp;origine</translation>
    </message>
    <message>
        <source>Use as &amp;Target BPM</source>
        <translation>Comme BPM &amp;cible</translation>
    </message>
    <message>
        <source>Use for &amp;Note / Measure</source>
        <translation>Pour &amp;note / mesure</translation>
    </message>
    <message>
        <source>Detected within %1–%2 BPM</source>
        <translation>Détecté dans la plage %1–%2 BPM</translation>
    </message>
</context>
<context>
    <name>CTempoResultDlg</name>
    <message>
        <source>Tempo of %1</source>
        <translation>Tempo de %1</translation>
    </message>
    <message>
        <source>Write to File</source>
        <translation>Écrire dans le fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>the tempo analyser did not say whether a tempo can be written into this file</source>
        <translation>l&apos;analyseur de tempo n&apos;a pas indiqué si un tempo peut être écrit dans ce fichier</translation>
    </message>
    <message>
        <source>Cannot write to the file: %1</source>
        <translation>Impossible d&apos;écrire dans le fichier : %1</translation>
    </message>
    <message>
        <source>Tagged BPM %1</source>
        <translation>BPM du tag : %1</translation>
    </message>
    <message>
        <source>%1 already holds BPM %2. Replace it with BPM %3?</source>
        <translation>%1 contient déjà le BPM %2. Le remplacer par le BPM %3 ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Writing BPM %1 to the file…</source>
        <translation>Écriture du BPM %1 dans le fichier…</translation>
    </message>
    <message>
        <source>Wrote BPM %1 to the file.</source>
        <translation>BPM %1 écrit dans le fichier.</translation>
    </message>
    <message>
        <source>Not written: the file keeps BPM %1.</source>
        <translation>Non écrit : le fichier garde le BPM %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non écrit : %1</translation>
    </message>
    <message>
        <source>Not written: the file already holds BPM %1.</source>
        <translation>Non écrit : le fichier contient déjà le BPM %1.</translation>
    </message>
    <message>
        <source>Send to &amp;Link</source>
        <translation>Envoyer à &amp;Link</translation>
    </message>
    <message>
        <source>Send to Link</source>
        <translation>Envoyer à Link</translation>
    </message>
    <message>
        <source>Sent BPM %1 to the Link session.</source>
        <translation>BPM %1 envoyé à la session Link.</translation>
    </message>
    <message>
        <source>No beat detected: the file is silent</source>
        <translation>Aucune pulsation détectée : le fichier est silencieux</translation>
    </message>
    <message>
        <source>No beat detected</source>
        <translation>Aucune pulsation détectée</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>Écrire dans le &amp;fichier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>not an audio file this program can read</source>
        <translation>ce n&apos;est pas un fichier audio que ce programme sait lire</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>the audio changes its format midway</source>
        <translation>le format audio change en cours de route</translation>
    </message>
    <message>
        <source>the audio has no sample rate or channels</source>
        <translation>l&apos;audio n&apos;a ni fréquence d&apos;échantillonnage ni canaux</translation>
    </message>
    <message>
        <source>the audio&apos;s sample format cannot be converted</source>
        <translation>le format d&apos;échantillon de l&apos;audio ne peut pas être converti</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too low to analyse</source>
        <translation>une fréquence d&apos;échantillonnage de %1 Hz est trop basse pour l&apos;analyse</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too high to analyse</source>
        <translation>une fréquence d&apos;échantillonnage de %1 Hz est trop élevée pour l&apos;analyse</translation>
    </message>
    <message>
        <source>holds no audio</source>
        <translation>il ne contient pas d&apos;audio</translation>
    </message>
    <message>
        <source>cannot decode the audio: %1</source>
        <translation>l&apos;audio ne peut pas être décodé : %1</translation>
    </message>
    <message>
        <source>too short to hold two beats</source>
        <translation>trop court pour contenir deux temps</translation>
    </message>
    <message>
        <source>only %1 s of %2 s could be decoded; the rest is damaged (%3)</source>
        <translation>seules %1 s sur %2 s ont pu être décodées, le reste est endommagé (%3)</translation>
    </message>
    <message>
        <source>only %1 s could be decoded; the rest is damaged (%2)</source>
        <translation>seules %1 s ont pu être décodées, le reste est endommagé (%2)</translation>
    </message>
    <message>
        <source>it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio or WMA audio</source>
        <translation>son audio n&apos;est ni du MP3, ni du FLAC, ni de l&apos;Ogg Vorbis, de l&apos;Opus, du WAV, de l&apos;AIFF, du M4A, du WavPack, du Monkey&apos;s Audio ou du WMA</translation>
    </message>
    <message>
        <source>it could not be opened for reading</source>
        <translation>il n&apos;a pas pu être ouvert en lecture</translation>
    </message>
    <message>
        <source>its %1 structure or tags are damaged, so its tags cannot be read</source>
        <translation>sa structure %1 ou ses tags sont endommagés, ses tags ne peuvent donc pas être lus</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>c&apos;est un lien qui tourne en boucle</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its ID3v2 tag is of a version other than 2.3 and 2.4, which cannot be written back as it is</source>
        <translation>son tag ID3v2 est d&apos;une version autre que 2.3 et 2.4, qui ne peut pas être réécrite telle quelle</translation>
    </message>
    <message>
        <source>its ID3v2 tag&apos;s header holds flags the ID3 standard does not define, which a change could make untrue</source>
        <translation>l&apos;en-tête de son tag ID3v2 porte des drapeaux que la norme ID3 ne définit pas et qu&apos;une modification pourrait rendre faux</translation>
    </message>
    <message>
        <source>its ID3v2 tag is damaged: its frames do not run one after the other to its padding or its end</source>
        <translation>son tag ID3v2 est endommagé : ses trames ne se suivent pas jusqu&apos;à son remplissage ou à sa fin</translation>
    </message>
    <message>
        <source>its ID3v2 extended header holds a checksum of the frames or restrictions on them, which a new tempo would make untrue</source>
        <translation>l&apos;en-tête étendu de son tag ID3v2 contient une somme de contrôle des trames ou des restrictions sur elles, qu&apos;un nouveau tempo rendrait fausses</translation>
    </message>
    <message>
        <source>its ID3v2 tag holds a frame marked to be discarded once the tag changes (a signature or the like)</source>
        <translation>son tag ID3v2 contient une trame à supprimer dès que le tag change (une signature ou autre)</translation>
    </message>
    <message>
        <source>its ID3v2 tempo frame is encrypted or compressed past reading, so the tempo it holds is not known</source>
        <translation>sa trame de tempo ID3v2 est chiffrée ou compressée au point d&apos;être illisible, le tempo qu&apos;elle contient est donc inconnu</translation>
    </message>
    <message>
        <source>its ID3v2 tag does not start the file, where a tag belongs</source>
        <translation>son tag ID3v2 n&apos;est pas au début du fichier, où un tag doit se trouver</translation>
    </message>
    <message>
        <source>it holds two ID3 chunks, and players differ on which one they read</source>
        <translation>il contient deux blocs ID3, et les lecteurs ne lisent pas tous le même</translation>
    </message>
    <message>
        <source>its Vorbis comment is damaged: its fields run past its end</source>
        <translation>son commentaire Vorbis est endommagé : ses champs dépassent sa fin</translation>
    </message>
    <message>
        <source>it holds two Vorbis comment blocks where FLAC allows one, and players differ on which one they read</source>
        <translation>il contient deux blocs de commentaire Vorbis là où FLAC n&apos;en permet qu&apos;un, et les lecteurs ne lisent pas tous le même</translation>
    </message>
    <message>
        <source>its FLAC metadata blocks are damaged: they do not start the stream, or run past its end</source>
        <translation>ses blocs de métadonnées FLAC sont endommagés : ils ne commencent pas le flux ou dépassent sa fin</translation>
    </message>
    <message>
        <source>its MP4 atoms are damaged: they do not run one after the other to the end of the file or of the atom holding them</source>
        <translation>ses atomes MP4 sont endommagés : ils ne se suivent pas jusqu&apos;à la fin du fichier ou de l&apos;atome qui les contient</translation>
    </message>
    <message>
        <source>it holds two moov, udta, meta or ilst atoms where MP4 has one, and players differ on which one they read</source>
        <translation>il contient deux atomes moov, udta, meta ou ilst là où le MP4 n&apos;en a qu&apos;un, et les lecteurs ne lisent pas tous le même</translation>
    </message>
    <message>
        <source>its MP4 metadata is not of the iTunes kind (a meta atom with the mdir handler), where players look for the tempo</source>
        <translation>ses métadonnées MP4 ne sont pas du type iTunes (un atome meta avec le gestionnaire mdir), où les lecteurs cherchent le tempo</translation>
    </message>
    <message>
        <source>its MP4 tempo item (tmpo) holds no whole number, so the tempo it holds is not known</source>
        <translation>son élément de tempo MP4 (tmpo) ne contient pas de nombre entier, le tempo qu&apos;il contient est donc inconnu</translation>
    </message>
    <message>
        <source>its MP4 audio comes in fragments after the moov atom, which a tag that grows would move</source>
        <translation>son audio MP4 est en fragments après l&apos;atome moov, qu&apos;un tag qui grandit déplacerait</translation>
    </message>
    <message>
        <source>its audio lies so near 4 GiB into the file that the 32-bit chunk offsets would not reach it once the tag grows</source>
        <translation>son audio se trouve si près de 4 Gio dans le fichier que les décalages de blocs sur 32 bits ne l&apos;atteindraient plus une fois le tag agrandi</translation>
    </message>
    <message>
        <source>its APE tag is damaged: its items run past it, or its header and footer disagree</source>
        <translation>son tag APE est endommagé : ses éléments le dépassent, ou son en-tête et son pied ne concordent pas</translation>
    </message>
    <message>
        <source>its APE tag is of a version other than 1.0 and 2.0, whose items cannot be told</source>
        <translation>son tag APE est d&apos;une version autre que 1.0 et 2.0, dont les éléments ne peuvent pas être distingués</translation>
    </message>
    <message>
        <source>its APE tag or its tempo item is marked read-only</source>
        <translation>son tag APE ou son élément de tempo est en lecture seule</translation>
    </message>
    <message>
        <source>its APE tempo item holds no text, so the tempo it holds is not known</source>
        <translation>son élément de tempo APE ne contient pas de texte, le tempo qu&apos;il contient est donc inconnu</translation>
    </message>
    <message>
        <source>its ASF header is damaged: its objects or attributes do not run one after the other to the end of the object holding them</source>
        <translation>son en-tête ASF est endommagé : ses objets ou attributs ne se suivent pas jusqu&apos;à la fin de l&apos;objet qui les contient</translation>
    </message>
    <message>
        <source>it holds two extended content descriptions where ASF has one, and players differ on which one they read</source>
        <translation>il contient deux descriptions de contenu étendues là où l&apos;ASF n&apos;en a qu&apos;une, et les lecteurs ne lisent pas tous la même</translation>
    </message>
    <message>
        <source>its ASF header extension holds a WM/BeatsPerMinute attribute, which a tempo in the extended content description would stand beside</source>
        <translation>l&apos;extension de son en-tête ASF contient un attribut WM/BeatsPerMinute, à côté duquel se trouverait un tempo écrit dans la description de contenu étendue</translation>
    </message>
    <message>
        <source>its WM/BeatsPerMinute attribute holds neither text nor a whole number, so the tempo it holds is not known</source>
        <translation>son attribut WM/BeatsPerMinute ne contient ni texte ni nombre entier, le tempo qu&apos;il contient est donc inconnu</translation>
    </message>
    <message>
        <source>its tag is too near the largest size its format allows to take a tempo more</source>
        <translation>son tag est trop près de la plus grande taille que permet son format pour recevoir encore un tempo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>le système de fichiers qui le contient est en lecture seule</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>son dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>un autre programme l&apos;a ouvert</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>erreur Windows %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>le fichier est immuable (immutable)</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>le fichier n&apos;accepte que les ajouts (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is immutable</source>
        <translation>son dossier %1 est immuable (immutable)</translation>
    </message>
    <message>
        <source>its folder %1 is append-only</source>
        <translation>son dossier %1 n&apos;accepte que les ajouts (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>son dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>its folder %1 is sticky, and only the file&apos;s owner (%2) may replace it</source>
        <translation>son dossier %1 a le sticky bit, et seul le propriétaire du fichier (%2) peut le remplacer</translation>
    </message>
    <message>
        <source>its owner (%1) and group (%2) could not be kept</source>
        <translation>son propriétaire (%1) et son groupe (%2) n&apos;ont pas pu être conservés</translation>
    </message>
    <message>
        <source>its owner (%1) could not be kept</source>
        <translation>son propriétaire (%1) n&apos;a pas pu être conservé</translation>
    </message>
    <message>
        <source>its group (%1) could not be kept</source>
        <translation>son groupe (%1) n&apos;a pas pu être conservé</translation>
    </message>
    <message>
        <source>its extended attributes could not be read: %1</source>
        <translation>ses attributs étendus n&apos;ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be read: %2</source>
        <translation>son attribut étendu %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be carried over: %2</source>
        <translation>son attribut étendu %1 n&apos;a pas pu être reporté : %2</translation>
    </message>
    <message>
        <source>its access control list could not be read: %1</source>
        <translation>sa liste de contrôle d&apos;accès n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>its access control list could not be kept: %1</source>
        <translation>sa liste de contrôle d&apos;accès n&apos;a pas pu être conservée : %1</translation>
    </message>
    <message>
        <source>the copy&apos;s owner could not be set: %1</source>
        <translation>le propriétaire de la copie n&apos;a pas pu être défini : %1</translation>
    </message>
    <message>
        <source>the copy&apos;s group could not be set: %1</source>
        <translation>le groupe de la copie n&apos;a pas pu être défini : %1</translation>
    </message>
    <message>
        <source>the copy could not be read: %1</source>
        <translation>la copie n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>the copy&apos;s permissions could not be set: %1</source>
        <translation>les permissions de la copie n&apos;ont pas pu être définies : %1</translation>
    </message>
    <message>
        <source>the copy&apos;s modification time could not be set: %1</source>
        <translation>la date de modification de la copie n&apos;a pas pu être définie : %1</translation>
    </message>
    <message>
        <source>the copy&apos;s times and attributes could not be set: %1</source>
        <translation>les dates et attributs de la copie n&apos;ont pas pu être définis : %1</translation>
    </message>
    <message>
        <source>it was replaced by another file</source>
        <translation>il a été remplacé par un autre fichier</translation>
    </message>
    <message>
        <source>its size changed</source>
        <translation>sa taille a changé</translation>
    </message>
    <message>
        <source>its modification time changed</source>
        <translation>sa date de modification a changé</translation>
    </message>
    <message>
        <source>its audio could not be decoded to check the copy (%1)</source>
        <translation>son audio n&apos;a pas pu être décodé pour vérifier la copie (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio could not be decoded (%1)</source>
        <translation>l&apos;audio de la copie taguée n&apos;a pas pu être décodé (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio stream differs from the original&apos;s</source>
        <translation>le flux audio de la copie taguée diffère de celui de l&apos;original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio differs from the original&apos;s</source>
        <translation>l&apos;audio de la copie taguée diffère de celui de l&apos;original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio is not as long as the original&apos;s</source>
        <translation>l&apos;audio de la copie taguée est plus court que celui de l&apos;original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio decodes otherwise than the original&apos;s</source>
        <translation>l&apos;audio de la copie taguée se décode autrement que celui de l&apos;original</translation>
    </message>
    <message>
        <source>the tagged copy lacks the original&apos;s %1</source>
        <translation>il manque à la copie taguée un élément de l&apos;original : %1</translation>
    </message>
    <message>
        <source>the tagged copy holds a part the original did not: its %1</source>
        <translation>la copie taguée contient un élément que l&apos;original n&apos;avait pas : %1</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 stands where the original&apos;s %2 was</source>
        <translation>dans la copie taguée, %1 se trouve là où l&apos;original avait %2</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 differs from the original&apos;s</source>
        <translation>dans la copie taguée, %1 diffère de celui de l&apos;original</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>un autre programme l&apos;a ouvert en écriture</translation>
    </message>
    <message>
        <source>the file is not readable</source>
        <translation>le fichier n&apos;est pas lisible</translation>
    </message>
    <message>
        <source>the file changed since it was analysed (%1)</source>
        <translation>le fichier a changé depuis son analyse (%1)</translation>
    </message>
    <message>
        <source>it holds %1 audio, not the %2 its name says</source>
        <translation>il contient de l&apos;audio %1, et non le %2 qu&apos;annonce son nom</translation>
    </message>
    <message>
        <source>it has %1 hard links, which replacing it would part from it</source>
        <translation>il a %1 liens physiques, dont le remplacer le séparerait</translation>
    </message>
    <message>
        <source>no copy could be made beside it: %1</source>
        <translation>aucune copie n&apos;a pu être créée à côté de lui : %1</translation>
    </message>
    <message>
        <source>the copy could not be opened to write its tag</source>
        <translation>la copie n&apos;a pas pu être ouverte pour y écrire son tag</translation>
    </message>
    <message>
        <source>the tag could not be written: %1</source>
        <translation>le tag n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>the tag could not be written</source>
        <translation>le tag n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the tagged copy cannot be read back</source>
        <translation>la copie taguée ne peut pas être relue</translation>
    </message>
    <message>
        <source>the tagged copy does not read back as written</source>
        <translation>la copie taguée ne se relit pas telle qu&apos;elle a été écrite</translation>
    </message>
    <message>
        <source>the tagged copy could not be opened again: %1</source>
        <translation>la copie taguée n&apos;a pas pu être rouverte : %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be written: %1</source>
        <translation>la copie taguée n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be read: %1</source>
        <translation>la copie taguée n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>another program opened it for writing while it was being tagged</source>
        <translation>un autre programme l&apos;a ouvert en écriture pendant son étiquetage</translation>
    </message>
    <message>
        <source>the file was moved or replaced while it was being tagged</source>
        <translation>le fichier a été déplacé ou remplacé pendant son étiquetage</translation>
    </message>
    <message>
        <source>the file changed while it was being tagged (%1)</source>
        <translation>le fichier a changé pendant son étiquetage (%1)</translation>
    </message>
    <message>
        <source>the tagged copy could not replace it: %1</source>
        <translation>la copie taguée n&apos;a pas pu le remplacer : %1</translation>
    </message>
    <message>
        <source>it already holds BPM %1</source>
        <translation>il contient déjà le BPM %1</translation>
    </message>
    <message>
        <source>it holds BPM %1 (--overwrite replaces it)</source>
        <translation>il contient le BPM %1 (--overwrite le remplace)</translation>
    </message>
    <message>
        <source>confidence %1 is below %2</source>
        <translation>la confiance %1 est inférieure à %2</translation>
    </message>
    <message>
        <source>there is no tempo to write</source>
        <translation>il n&apos;y a pas de tempo à écrire</translation>
    </message>
    <message>
        <source>%1 (--allow-owner-change allows it)</source>
        <translation>%1 (--allow-owner-change le permet)</translation>
    </message>
</context>
<context>
    <name>CSyncDlg</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>&amp;Join Link session</source>
        <translation>&amp;Rejoindre la session Link</translation>
    </message>
    <message>
        <source>Join Link session</source>
        <translation>Rejoindre la session Link</translation>
    </message>
    <message>
        <source>Beat in the bar</source>
        <translation>Temps dans la mesure</translation>
    </message>
    <message>
        <source>&amp;Use for note / measure</source>
        <translation>&amp;Pour note / mesure</translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Pour note / mesure</translation>
    </message>
    <message>
        <source>Link cannot be loaded: %1</source>
        <translation>Link ne peut pas être chargé : %1</translation>
    </message>
    <message>
        <source>The choice could not be remembered: %1</source>
        <translation>Le choix n&apos;a pas pu être mémorisé : %1</translation>
    </message>
    <message>
        <source>Not in a Link session</source>
        <translation>Hors session Link</translation>
    </message>
    <message>
        <source>Peers: %1</source>
        <translation>Pairs : %1</translation>
    </message>
    <message>
        <source>Session tempo: %1 BPM</source>
        <translation>Tempo de la session : %1 BPM</translation>
    </message>
    <message>
        <source>Beat %1 of %2</source>
        <translation>Temps %1 sur %2</translation>
    </message>
    <message>
        <source>MIDI clock</source>
        <translation>Horloge MIDI</translation>
    </message>
    <message>
        <source>Clock &amp;output:</source>
        <translation>S&amp;ortie de l&apos;horloge :</translation>
    </message>
    <message>
        <source>Clock output</source>
        <translation>Sortie de l&apos;horloge</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>A port of Tavorin&apos;s own</source>
        <translation>Un port propre à Tavorin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>MIDI clock cannot be sent: %1</source>
        <translation>L&apos;horloge MIDI ne peut pas être envoyée : %1</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, playing</source>
        <translation>Horloge à %1 BPM, en lecture</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, stopped</source>
        <translation>Horloge à %1 BPM, arrêtée</translation>
    </message>
</context>
</TS>
