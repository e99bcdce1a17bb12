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
        <translation> ; </translation>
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
        <source>Confidence %1 %, steady for %2 s</source>
        <translation>Confiance %1 %, stable depuis %2 s</translation>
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
        <source>the tempo analyser&apos;s answer could not be read: it ran past 64 KiB</source>
        <translation>la réponse de l&apos;analyseur de tempo est illisible : elle dépasse 64 Kio</translation>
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
        <source>&amp;Write to File</source>
        <translation>Écrire dans le &amp;fichier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
</context>
</TS>
